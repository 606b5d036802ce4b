// Captions of the navigation bar as bitmaps: the label is drawn white on black at four times
// its size (FreeType, with the face fontconfig finds for the family, weight and slant, at
// 96 dpi), reduced by 4 x 4 averaging to an alpha plane and coloured, premultiplied, in the
// byte order of SWF bitmaps (alpha, red, green, blue).
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "common/hsl_color.h"

namespace barsmith {

// Widest bitmap a label makes (pixels); a longer label is cut at the right.
inline constexpr int kMaxTextBitmapWidth = 8192;

// One side of the canvas at four times the size for a text extent: down to a multiple of 4,
// plus 4 (37 gives 40, 18 gives 20).
inline int TextCanvasSide(int extent) { return (extent / 4) * 4 + 4; }

struct TextBitmap {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> pixels;  // width x height x 4: A, R, G, B, colour premultiplied
};

// The bitmap from white-on-black coverage at four times the size (w4 x h4, multiples of 4):
// alpha is the 4 x 4 average, the colour HSL2RGB255 of `color`, truncated, times alpha / 255.
TextBitmap TextBitmapFromCoverage(const uint8_t* coverage, int w4, int h4, const wg::HslColor& color);

// Renders `text` (UTF-8; bytes that are not UTF-8 read as Windows-1252) in the family `face`
// at `size` points, style 0 regular, 1 italic, 2 bold, 3 bold italic. The size at four times:
// the sum of the advances and the line height, each taken down to a multiple of 4 plus 4; the
// text is centred in it.
TextBitmap RenderTextBitmap(std::string_view text, std::string_view face, int size, int style,
                            const wg::HslColor& color);

}  // namespace barsmith
