#pragma once
// The lighting set-up shared by every shading loop: light positions, colours and the specular
// term, from the lighting and material groups, for a picture of width x height.

#include "btnforge/model/button_params.h"
#include "common/vector3.h"

namespace btnforge {

struct Lighting {
  wg::Vector3 position[2];  // far above or around the centre of the picture
  wg::Vector3 colour[2];    // black when the light is off
  bool on[2] = {false, false};
  wg::Vector3 self;         // self-illumination, black when off
  wg::Vector3 specular;     // strength * 0.1 in every channel
  int exponent = 2;         // shininess + 2

  static Lighting From(const ButtonParams& block, int width, int height);
};

// base^e by repeated squaring (the exponent is a small integer; e < 0 gives 1 / base^-e).
inline float IntegerPower(float base, int e) {
  bool invert = e < 0;
  unsigned n = invert ? 0u - static_cast<unsigned>(e) : static_cast<unsigned>(e);
  float result = 1.0f;
  while (n != 0) {
    if (n & 1u) result *= base;
    base *= base;
    n >>= 1;
  }
  return invert ? 1.0f / result : result;
}

// The dither's scale: a draw 0..32767 becomes up to 7/255 of a channel.
inline constexpr float kRandomUnit = 0.00003051851f;
inline constexpr float kDitherScale = 0.02745098f;

}  // namespace btnforge
