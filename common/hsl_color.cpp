/*
 * Converts colours between HSL and RGB. Going to RGB, Terms clamps the input and derives the
 * levels m1 and m2 that bound the channels, and HueToChannel reads one hue curve at three points
 * 120 degrees apart for red, green and blue. RGB2HSL works back from the largest and smallest
 * channel.
 */
#include "common/hsl_color.h"

#include <cmath>

namespace wg {

namespace {

constexpr float kInv240 = 0.004166667f;  // 1/240
constexpr float kInv60 = 0.016666668f;   // 1/60
constexpr float kLightnessScale = 0.47058824f;  // 240/510

// Clamps v to lo..hi; NaN becomes lo.
float Clamp(float v, float lo, float hi) {
  // Written as a negation because a comparison with NaN is false.
  if (!(v >= lo)) {
    return lo;
  }
  return v > hi ? hi : v;
}

struct HslTerms {
  float h;   // clamped hue
  float s1;  // saturation 0..1
  float l1;  // lightness 0..1
  float m1;
  float m2;
};

HslTerms Terms(float h, float s, float l) {
  HslTerms t{};
  t.h = Clamp(h, 0.0f, 239.0f);
  s = Clamp(s, 0.0f, 240.0f);
  l = Clamp(l, 0.0f, 240.0f);
  t.s1 = s * kInv240;
  t.l1 = l * kInv240;
  // Full saturation at lightness 120 gives l1 = 0.5, so m2 = 1 and m1 = 0.
  t.m2 = l <= 120.0f ? t.l1 * (1.0f + t.s1) : t.l1 + t.s1 - t.l1 * t.s1;
  t.m1 = 2.0f * t.l1 - t.m2;
  return t;
}

int ToByte(float v) { return static_cast<int>(v * 255.0f + 0.5f); }

}  // namespace

float HueToChannel(float m1, float m2, float x) {
  // Wraps once only, which is enough for the callers here: they pass -120 to 478.5 degrees.
  if (x > 360.0f) {
    x -= 360.0f;
  } else if (x < 0.0f) {
    x += 360.0f;
  }
  // The curve rises from m1 to m2 over 60 degrees, stays there until 180 and falls back by 240.
  if (x < 60.0f) {
    return m1 + (m2 - m1) * x * kInv60;
  }
  if (x < 180.0f) {
    return m2;
  }
  if (x < 240.0f) {
    return m1 + (m2 - m1) * (240.0f - x) * kInv60;
  }
  return m1;
}

int HueToChannelByte(float m1, float m2, float hueDegrees) {
  return ToByte(HueToChannel(m1, m2, hueDegrees));
}

Vector3 HslColor::HSL2RGB() const {
  const HslTerms t = Terms(h, s, l);
  // Nearly grey counts as grey here, while HslToPackedRgb requires a saturation of exactly 0.
  if (std::fabs(t.s1) <= 0.0001f) {
    return {t.l1, t.l1, t.l1};
  }
  const float d = t.h * 1.5f;
  return {HueToChannel(t.m1, t.m2, d + 120.0f), HueToChannel(t.m1, t.m2, d),
          HueToChannel(t.m1, t.m2, d - 120.0f)};
}

PackedPixel HslToPackedRgb(float h, float s, float l) {
  const HslTerms t = Terms(h, s, l);
  if (t.s1 == 0.0f) {
    // The multiplication copies the byte into all three channels: 0x80 becomes 0x808080.
    return static_cast<PackedPixel>(ToByte(t.l1)) * 0x010101u;
  }
  const float d = t.h * 1.5f;
  return PackRgbBytes(HueToChannelByte(t.m1, t.m2, d + 120.0f), HueToChannelByte(t.m1, t.m2, d),
                      HueToChannelByte(t.m1, t.m2, d - 120.0f));
}

HslColor RGB2HSL(Vector3& rgb) {
  rgb.x = Clamp(rgb.x, 0.0f, 255.0f);
  rgb.y = Clamp(rgb.y, 0.0f, 255.0f);
  rgb.z = Clamp(rgb.z, 0.0f, 255.0f);
  const float r = rgb.x;
  const float g = rgb.y;
  const float b = rgb.z;
  const float mx = std::fmax(r, std::fmax(g, b));
  const float mn = std::fmin(r, std::fmin(g, b));
  const float l = (mx + mn) * kLightnessScale;
  // Handled first because the divisions below need a real difference between the channels.
  if (std::fabs(mx - mn) < 0.1f) {
    return {160.0f, 0.0f, l};
  }
  const float d = mx - mn;
  const float sum = mx + mn;
  // In the lighter half the possible spread shrinks: 255, 155, 155 has d = 100 and 510 - 410 =
  // 100, so s is 240.
  const float s = d / (sum <= 255.0f ? sum : 510.0f - sum) * 240.0f;
  float h;
  // A tie goes to red first. Magenta therefore gives -40, which the wrap below turns into 199.
  if (r == mx) {
    h = (g - b) / d * 40.0f;
  } else if (g == mx) {
    h = ((b - r) / d + 2.0f) * 40.0f;
  } else {
    h = ((r - g) / d + 4.0f) * 40.0f;
  }
  if (h > 240.0f) {
    h -= kHuePeriod;
  }
  if (h < 0.0f) {
    h += kHuePeriod;
  }
  return {h, s, l};
}

HslColor ColorRefToHsl(ColorRef c) {
  Vector3 rgb(static_cast<float>(ColorRefRed(c)), static_cast<float>(ColorRefGreen(c)),
              static_cast<float>(ColorRefBlue(c)));
  return RGB2HSL(rgb);
}

}  // namespace wg
