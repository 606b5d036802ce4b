/*
 * Turns a caption into a premultiplied ARGB bitmap. RenderTextBitmap decodes the text and draws it
 * centred, at four times the size, into a coverage buffer; TextBitmapFromCoverage then averages
 * each 4 x 4 block into one pixel's alpha. The font engine is shared, so the drawing runs under
 * engineMutex.
 */
#include "barsmith/movie/text_bitmap.h"

#include <algorithm>
#include <mutex>
#include <string>

#include "barsmith/movie/color_index.h"
#include "common/freetype_text_engine.h"
#include "common/text_encoding.h"

namespace barsmith {

namespace {

// Captions are drawn in greyscale; bold and italic that a family lacks are made up as
// fontconfig says. The engine is shared by every caller, one at a time.
std::mutex engineMutex;

// Built on the first call and then reused; call it with engineMutex held.
wg::TextEngine& CaptionEngine() {
  static wg::FreeTypeTextEngine engine(wg::GlyphOptions{true});
  return engine;
}

}  // namespace

TextBitmap TextBitmapFromCoverage(const uint8_t* coverage, int w4, int h4, const wg::HslColor& color) {
  TextBitmap b;
  b.width = w4 / 4;
  b.height = h4 / 4;
  b.pixels.assign(static_cast<size_t>(b.width) * b.height * 4, 0);
  Rgb255 c = HSL2RGB255(color);
  const int r = static_cast<int>(c.r), g = static_cast<int>(c.g), bl = static_cast<int>(c.b);
  for (int y = 0; y < b.height; ++y) {
    for (int x = 0; x < b.width; ++x) {
      int sum = 0;
      for (int j = 0; j < 4; ++j) {
        const uint8_t* row = coverage + static_cast<size_t>(4 * y + j) * w4 + 4 * x;
        sum += row[0] + row[1] + row[2] + row[3];
      }
      // Sixteen samples of at most 255 add up to 4080, and 4080 >> 4 is 255, so alpha fits a byte.
      int a = sum >> 4;
      uint8_t* p = &b.pixels[(static_cast<size_t>(y) * b.width + x) * 4];
      p[0] = static_cast<uint8_t>(a);
      // Each colour channel is scaled by alpha: 200 at alpha 128 gives 100.
      p[1] = static_cast<uint8_t>(r * a / 255);
      p[2] = static_cast<uint8_t>(g * a / 255);
      p[3] = static_cast<uint8_t>(a * bl / 255);
    }
  }
  return b;
}

TextBitmap RenderTextBitmap(std::string_view text, std::string_view face, int size, int style,
                            const wg::HslColor& color) {
  const std::u32string cps = wg::Utf8OrCp1252CodePoints(text);
  // Held until the return; f is declared later, so the face is destroyed before the lock is
  // released.
  std::lock_guard<std::mutex> lock(engineMutex);
  const std::unique_ptr<wg::TextFace> f = CaptionEngine().OpenFace(
      wg::FontRequestForStyle(face, style, wg::PixelSizeForPoints(size * 4)));
  // Without a face both sizes are 0, nothing is drawn and the bitmap stays fully transparent.
  const int cx = f ? f->LineWidth(cps) : 0;
  const int cy = f ? f->LineHeight() : 0;
  const int w4 = std::min(TextCanvasSide(cx), 4 * kMaxTextBitmapWidth);
  const int h4 = TextCanvasSide(cy);
  std::vector<uint8_t> coverage(static_cast<size_t>(w4) * h4, 0);
  if (f) {
    // Characters whose pen starts at or past the right edge are left out.
    const int left = (w4 - cx) / 2;
    // With w4 100, left 0 and widths of 40, the pens are 0, 40 and 80: three characters are kept,
    // although the third runs past the edge.
    size_t n = 0;
    for (int pen = left; n < cps.size() && pen < w4; ++n)
      pen += f->LineWidth(std::u32string_view(cps).substr(n, 1));
    f->DrawLine(std::u32string_view(cps).substr(0, n), left, (h4 - cy) / 2, coverage.data(), w4,
                h4);
  }
  return TextBitmapFromCoverage(coverage.data(), w4, h4, color);
}

}  // namespace barsmith
