/*
 * Scales vectors to unit length and packs colour channels into 32-bit words in either byte order.
 */
#include "common/vector3.h"

#include <cmath>

namespace wg {

void Vector3::Normalize() {
  const float len2 = LengthSquared();
  if (len2 == 0.0f) {
    return;
  }
  const float len = std::sqrt(len2);
  x /= len;
  y /= len;
  z /= len;
}

namespace {
uint32_t ChannelByte(float c) {
  // The range is settled before the cast because converting a NaN or out-of-range float to an
  // unsigned integer is undefined.
  if (c > 1.0f) {
    return 255;
  }
  if (c >= 0.0f) {
    return static_cast<uint32_t>(c * 255.0f);
  }
  return 0;  // negative or NaN
}
}  // namespace

uint32_t Vector3::ToPackedRgb() const {
  return (ChannelByte(x) << 16) | (ChannelByte(y) << 8) | ChannelByte(z);
}

uint32_t Vector3::ToColorRef() const {
  return ChannelByte(x) | (ChannelByte(y) << 8) | (ChannelByte(z) << 16);
}

}  // namespace wg
