/*
 * Converts a block's light and material settings into a Lighting value. Angles become positions
 * around the picture's centre, and only lights that are switched on get their colour converted;
 * the others keep the default.
 */
#include "btnforge/model/lighting.h"

#include <cmath>

namespace btnforge {

namespace {

constexpr float kTwoPi = 6.2831855f;
constexpr float kPi = 3.1415927f;

wg::Vector3 LightPosition(float rotate, float frontBack, float W, float H) {
  // Settings of 0..1 map to -pi..pi. A frontBack of 0.5 gives angle 0, which puts the light 10000
  // in front of the centre whatever rotate is.
  const float rot = rotate * kTwoPi - kPi;
  const float fb = frontBack * kTwoPi - kPi;
  return {W / 2 + std::cos(rot) * std::sin(fb) * 10000.0f, H / 2 + std::sin(rot) * std::sin(fb) * 10000.0f,
          std::cos(fb) * 10000.0f};
}

}  // namespace

Lighting Lighting::From(const ButtonParams& block, int width, int height) {
  Lighting l;
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  l.position[0] = LightPosition(block.light1Rotate, block.light1FrontBack, W, H);
  l.position[1] = LightPosition(block.light2Rotate, block.light2FrontBack, W, H);
  l.on[0] = block.light1On != 0;
  l.on[1] = block.light2On != 0;
  if (l.on[0]) l.colour[0] = block.light1Color.HSL2RGB();
  if (l.on[1]) l.colour[1] = block.light2Color.HSL2RGB();
  if (block.selfIllumOn) l.self = block.selfIllumColor.HSL2RGB();
  const wg::Vector3 white(1.1f, 1.1f, 1.1f);
  // The floor keeps the divisions below away from zero.
  const float lum = std::fmax(white.Luminance(), 0.01f);
  const float strength = static_cast<float>(block.highlight) * 0.1f;
  l.specular = wg::Vector3(white.x / lum * strength, white.y / lum * strength, white.z / lum * strength);
  l.exponent = block.shininess + 2;
  return l;
}

}  // namespace btnforge
