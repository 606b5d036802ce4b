#pragma once
// HSL colours on the 0..239 / 0..240 scales both programs use, and their RGB conversions.
// Hue: one unit is 1.5 degrees (0 red, 40 yellow, 80 green, 120 cyan, 160 blue, 200 magenta);
// hue arithmetic wraps with period 239. Saturation and lightness: 0..240.

#include <cstdint>

#include "common/pixel.h"
#include "common/vector3.h"

namespace wg {

// The hue period: a hue that leaves 0..239 is brought back by adding or subtracting this.
inline constexpr float kHuePeriod = 239.0f;

struct HslColor {
  float h = 0.0f;
  float s = 0.0f;
  float l = 0.0f;

  constexpr HslColor() = default;
  // Stores the values unchanged; conversions clamp what they read.
  constexpr HslColor(float h_, float s_, float l_) : h(h_), s(s_), l(l_) {}

  // RGB as floats 0..1, unrounded.
  Vector3 HSL2RGB() const;
};
static_assert(sizeof(HslColor) == 12);

// One channel (0..1) for a hue in degrees between the two HSL helper values.
float HueToChannel(float m1, float m2, float hueDegrees);
// The same as a byte: trunc(value * 255 + 0.5).
int HueToChannelByte(float m1, float m2, float hueDegrees);
// HSL straight to a packed pixel 0x00RRGGBB, each channel trunc(value * 255 + 0.5).
PackedPixel HslToPackedRgb(float h, float s, float l);
inline PackedPixel HslToPackedRgb(const HslColor& c) { return HslToPackedRgb(c.h, c.s, c.l); }
// RGB as floats 0..255 to HSL. The input is clamped to 0..255 in place.
HslColor RGB2HSL(Vector3& rgb);
// Convenience: a COLORREF (0x00BBGGRR) through RGB2HSL.
HslColor ColorRefToHsl(ColorRef c);

}  // namespace wg
