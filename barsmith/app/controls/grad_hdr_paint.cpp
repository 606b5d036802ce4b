/*
 * Paints the section header in one pass over the pixels and then draws the etched lines over the
 * outer rows. Each pixel takes one random draw, row by row from the top, so a canvas of dx by dy
 * moves the generator on by dx * dy draws, covered rows included.
 */
#include "barsmith/app/controls/grad_hdr_paint.h"

#include <algorithm>

namespace barsmith {

namespace {
constexpr int kLeftGrey = 250;

int Channel(wg::PackedPixel p, int shift) { return static_cast<int>((p >> shift) & 0xFF); }
}  // namespace

bool PaintGradHdr(wg::PixelCanvas& c, const wg::ControlPalette& pal, wg::Random15& random) {
  const int dx = c.Width();
  const int dy = c.Height();
  if (dx < 10 || dy < 10) return false;
  const int fr = Channel(pal.btnFace, 16), fg = Channel(pal.btnFace, 8), fb = Channel(pal.btnFace, 0);
  for (int y = 0; y < dy; ++y) {
    wg::PackedPixel* row = c.Row(y);
    for (int x = 0; x < dx; ++x) {
      // Column 0 is exactly 250 before noise. With a width of 200 and a face of 240, column 100
      // gives 245.
      const int r = ((dx - x) * kLeftGrey + x * fr) / dx;
      const int g = ((dx - x) * kLeftGrey + x * fg) / dx;
      const int b = ((dx - x) * kLeftGrey + x * fb) / dx;
      // One n serves all three channels, so the noise changes brightness and not hue.
      const int n = random.Next() * 5 / wg::Random15::kMax;
      // Without the limit, 255 + 5 would spill into the neighbouring channel's bits.
      row[x] = static_cast<wg::PackedPixel>(std::min(255, r + n) << 16 | std::min(255, g + n) << 8 |
                                            std::min(255, b + n));
    }
  }
  // Etched: a shadow line with a highlight line below it, at the top and at the bottom.
  c.FillRect(0, 0, dx, 1, pal.btnShadow);
  // The right and bottom edges are exclusive: rows 1 to 2 fill row 1 alone.
  c.FillRect(0, 1, dx, 2, pal.btnHighlight);
  c.FillRect(0, dy - 2, dx, dy - 1, pal.btnShadow);
  c.FillRect(0, dy - 1, dx, dy, pal.btnHighlight);
  return true;
}

}  // namespace barsmith
