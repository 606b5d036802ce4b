#pragma once
// The two 32-bit pixel forms and the integer blends on packed pixels.
//   packed pixel: 0x00RRGGBB (blue in the low byte), every render buffer and the view.
//   COLORREF:     0x00BBGGRR (red in the low byte), the image background field, old documents.

#include <cstdint>

namespace wg {

using PackedPixel = uint32_t;
using ColorRef = uint32_t;

constexpr PackedPixel PackRgbBytes(uint32_t r, uint32_t g, uint32_t b) {
  return ((r & 0xFF) << 16) | ((g & 0xFF) << 8) | (b & 0xFF);
}
constexpr ColorRef MakeColorRef(uint32_t r, uint32_t g, uint32_t b) {
  return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
constexpr uint32_t ColorRefRed(ColorRef c) { return c & 0xFF; }
constexpr uint32_t ColorRefGreen(ColorRef c) { return (c >> 8) & 0xFF; }
constexpr uint32_t ColorRefBlue(ColorRef c) { return (c >> 16) & 0xFF; }
constexpr uint32_t PackedRed(PackedPixel p) { return (p >> 16) & 0xFF; }
constexpr uint32_t PackedGreen(PackedPixel p) { return (p >> 8) & 0xFF; }
constexpr uint32_t PackedBlue(PackedPixel p) { return p & 0xFF; }
// Swaps red and blue and clears the top byte; converts either form into the other.
constexpr uint32_t SwapRedBlue(uint32_t c) { return ((c & 0xFF) << 16) | (c & 0xFF00) | ((c >> 16) & 0xFF); }
constexpr PackedPixel ColorRefToPacked(ColorRef c) { return SwapRedBlue(c); }
constexpr ColorRef PackedToColorRef(PackedPixel p) { return SwapRedBlue(p); }

// Per channel (colour * a + base * (255 - a)) / 255, truncating; the top byte is 0.
PackedPixel BlendRgb(PackedPixel base, PackedPixel colour, uint32_t alpha);

// Lays `colour` over `dest` (dw x dh packed pixels, rows of dw) through the 8-bit `mask`
// (mw x mh, rows of mw) placed with its top-left corner at (x, y) in dest, clipped to dest.
// Every covered pixel becomes BlendRgb(pixel, colour, mask byte).
void BlendColorThroughMask(PackedPixel* dest, int dw, int dh, const uint8_t* mask, int mw, int mh,
                           int x, int y, PackedPixel colour);

}  // namespace wg
