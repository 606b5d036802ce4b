/*
 * Blends one colour into packed pixels with integer arithmetic: the mask routine clips its
 * rectangle to the destination first, then passes each covered pixel and its mask byte to
 * BlendRgb.
 */
#include "common/pixel.h"

#include <algorithm>
#include <cstdint>

namespace wg {

PackedPixel BlendRgb(PackedPixel base, PackedPixel colour, uint32_t alpha) {
  // Held to 255 so that 255 - a cannot wrap below zero.
  const uint32_t a = std::min<uint32_t>(alpha, 255);
  // Exact shortcuts for the values most masks are made of.
  if (a == 0) return base & 0xFFFFFF;
  if (a == 255) return colour & 0xFFFFFF;
  const uint32_t na = 255 - a;
  const uint32_t r = (PackedRed(colour) * a + PackedRed(base) * na) / 255;
  const uint32_t g = (PackedGreen(colour) * a + PackedGreen(base) * na) / 255;
  const uint32_t b = (PackedBlue(colour) * a + PackedBlue(base) * na) / 255;
  return PackRgbBytes(r, g, b);
}

void BlendColorThroughMask(PackedPixel* dest, int dw, int dh, const uint8_t* mask, int mw, int mh,
                           int x, int y, PackedPixel colour) {
  if (dest == nullptr || mask == nullptr || dw <= 0 || dh <= 0 || mw <= 0 || mh <= 0) {
    return;
  }
  if (x >= dw || y >= dh) {
    return;
  }
  // 64-bit, so that negating x or y and multiplying rows by widths cannot overflow int.
  int64_t visW = mw;
  int64_t visH = mh;
  int64_t col0 = 0;
  int64_t row0 = 0;
  int64_t dx = x;
  int64_t dy = y;
  // A negative x cuts columns off the mask's left: x = -1 with mw = 2 leaves visW = 1, from mask
  // column 1 to dest column 0.
  if (dx < 0) {
    visW += dx;
    col0 = -dx;
    dx = 0;
  }
  if (dy < 0) {
    visH += dy;
    row0 = -dy;
    dy = 0;
  }
  visW = std::min<int64_t>(visW, dw - dx);
  visH = std::min<int64_t>(visH, dh - dy);
  if (visW <= 0 || visH <= 0) {
    return;
  }
  for (int64_t row = 0; row < visH; ++row) {
    PackedPixel* out = dest + (dy + row) * dw + dx;
    const uint8_t* m = mask + (row0 + row) * mw + col0;
    for (int64_t i = 0; i < visW; ++i) {
      out[i] = BlendRgb(out[i], colour, m[i]);
    }
  }
}

}  // namespace wg
