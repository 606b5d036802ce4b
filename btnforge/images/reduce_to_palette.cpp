// RasterImage::ReduceToPalette: maps every pixel to the nearest of n palette colours,
// optionally diffusing 14/16 of the error to the pixels not yet visited.
#include <algorithm>
#include <cstring>

#include "btnforge/images/raster_image.h"

namespace bf {

bool RasterImage::ReduceToPalette(int bits, int n, bool dither, const uint8_t* palette) {
  if (!HasDib() || Bits() < bits) return false;
  if (Bits() == bits) return true;
  RasterImage out(ImageType::Bmp);
  out.SetDpiX(dpiX_);
  out.SetDpiY(dpiY_);
  if (!out.Create(Width(), Height(), bits, ImageType::Bmp)) return false;
  n = std::clamp(n, 0, out.PaletteEntries());
  out.SetEntriesUsed(n);
  if (palette && n > 0) std::memcpy(out.Palette(), palette, 4 * static_cast<size_t>(n));
  if (HasAlpha() && !out.CopyAlpha(*this)) return false;

  const int w = Width(), h = Height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const uint32_t c = ColorAt(x, y);
      const int index = out.NearestIndex(c);
      out.PutIndex(x, y, index);
      if (!dither) continue;
      const uint32_t q = out.GetPaletteEntry(index);
      const int e[3] = {int(c & 0xFF) - int(q & 0xFF), int((c >> 8) & 0xFF) - int((q >> 8) & 0xFF),
                        int((c >> 16) & 0xFF) - int((q >> 16) & 0xFF)};
      if (e[0] == 0 && e[1] == 0 && e[2] == 0) continue;
      auto spread = [&](int nx, int ny, int weight) {
        if (nx < 0 || nx >= w || ny >= h) return;
        const uint32_t v = ColorAt(nx, ny);
        uint32_t r = 0;
        for (int ch = 0; ch < 3; ++ch) {
          const int s = std::clamp(int((v >> (8 * ch)) & 0xFF) + e[ch] * weight / 16, 0, 255);
          r |= uint32_t(s) << (8 * ch);
        }
        PutColor(nx, ny, r);
      };
      spread(x + 1, y, 7);
      spread(x - 1, y + 1, 2);
      spread(x, y + 1, 4);
      spread(x + 1, y + 1, 1);
    }
  }
  TakeBuffers(out);
  return true;
}

}  // namespace bf
