// RasterImage::ReduceToPalette: maps every pixel to the nearest of n palette colours,
// optionally diffusing 14/16 of the error to the pixels not yet visited.
#include <algorithm>
#include <cstring>

#include "btnforge/images/palette_mapper.h"
#include "btnforge/images/raster_image.h"

namespace bf {

namespace {

inline uint8_t AddClamped(uint8_t v, int delta) {
  const int s = v + delta;
  return static_cast<uint8_t>(s < 0 ? 0 : (s > 255 ? 255 : s));
}

// The common case, a 24-bit picture into 8-bit indices, on the raw rows. Same result as the
// general loop below: the nearest entry is found through PaletteMapper, and the diffusion
// adds to the source rows in the same order with the same clamping.
void MapRgbRows(RasterImage& src, RasterImage& out, int n, bool dither) {
  PaletteMapper mapper(out.Palette(), n);
  const uint8_t* pal = out.Palette();
  const int w = src.Width(), h = src.Height();
  for (int y = 0; y < h; ++y) {
    uint8_t* row = src.Row(y);
    // Rows run from the bottom of the picture, so row y + 1 lies above; the last row has no such
    // neighbour to receive error.
    uint8_t* above = y + 1 < h ? src.Row(y + 1) : nullptr;
    uint8_t* dst = out.Row(y);
    if (!dither) {
      // -1 cannot equal a 24-bit key, so the first pixel of a row is looked up; a run of equal
      // pixels then reuses the index without another search.
      int lastKey = -1, lastIndex = 0;
      for (int x = 0; x < w; ++x) {
        const uint8_t* p = row + 3 * x;
        const int key = p[0] | p[1] << 8 | p[2] << 16;
        if (key != lastKey) {
          lastKey = key;
          lastIndex = mapper.Nearest(p[2], p[1], p[0]);
        }
        dst[x] = static_cast<uint8_t>(lastIndex);
      }
      continue;
    }
    for (int x = 0; x < w; ++x) {
      uint8_t* p = row + 3 * x;
      const int index = mapper.Nearest(p[2], p[1], p[0]);
      dst[x] = static_cast<uint8_t>(index);
      const uint8_t* q = pal + 4 * index;
      const int e0 = p[0] - q[0], e1 = p[1] - q[1], e2 = p[2] - q[2];
      if ((e0 | e1 | e2) == 0) continue;
      // Division drops the fraction toward zero: an error of 100 at weight 7 adds 43, and -55 at
      // weight 2 adds -6. Clamping after each addition makes the order of the calls matter.
      auto spread = [&](uint8_t* t, int weight) {
        t[0] = AddClamped(t[0], e0 * weight / 16);
        t[1] = AddClamped(t[1], e1 * weight / 16);
        t[2] = AddClamped(t[2], e2 * weight / 16);
      };
      if (x + 1 < w) spread(p + 3, 7);
      if (above) {
        if (x > 0) spread(above + 3 * (x - 1), 2);
        spread(above + 3 * x, 4);
        if (x + 1 < w) spread(above + 3 * (x + 1), 1);
      }
    }
  }
}

}  // namespace

// Builds the result in a separate image and takes over its buffers at the end, so a refusal leaves
// this image as it was. The palette, when given, must hold at least n entries of 4 bytes, blue
// first. After a real reduction the type is Bmp.
bool RasterImage::ReduceToPalette(int bits, int n, bool dither, const uint8_t* palette) {
  if (!HasDib() || Bits() < bits) return false;
  if (Bits() == bits) return true;
  RasterImage out(ImageType::Bmp);
  out.SetDpiX(info_.dpiX);
  out.SetDpiY(info_.dpiY);
  if (!out.Create(Width(), Height(), bits, ImageType::Bmp)) return false;
  // Create may round the depth up, say 5 bits to 8, so n is limited by the entries really there;
  // the copy below relies on it.
  n = std::clamp(n, 0, out.PaletteEntries());
  out.SetEntriesUsed(n);
  if (palette && n > 0) std::memcpy(out.Palette(), palette, 4 * static_cast<size_t>(n));
  // The alpha plane has to be copied before TakeBuffers replaces this image's own.
  if (HasAlpha() && !out.CopyAlpha(*this)) return false;

  if (Bits() == 24 && out.Bits() == 8) {
    MapRgbRows(*this, out, n, dither);
    TakeBuffers(out);
    return true;
  }

  const int w = Width(), h = Height();
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Read at the moment of the visit, so the colour includes the errors earlier pixels passed
      // on.
      const uint32_t c = ColorAt(x, y);
      const int index = out.NearestIndex(c);
      out.PutIndex(x, y, index);
      if (!dither) continue;
      const uint32_t q = out.GetPaletteEntry(index);
      const int e[3] = {int(c & 0xFF) - int(q & 0xFF), int((c >> 8) & 0xFF) - int((q >> 8) & 0xFF),
                        int((c >> 16) & 0xFF) - int((q >> 16) & 0xFF)};
      if (e[0] == 0 && e[1] == 0 && e[2] == 0) continue;
      auto spread = [&](int nx, int ny, int weight) {
        // ny needs no lower bound, as it is y or y + 1.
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
