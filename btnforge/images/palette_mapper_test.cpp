#include "btnforge/images/palette_mapper.h"

#include <gtest/gtest.h>

#include <random>

#include "btnforge/images/raster_image.h"

namespace bf {
namespace {

// Same answer as the linear scan of RasterImage::NearestIndex, for palettes with repeated
// entries, clustered entries and a single entry.
TEST(PaletteMapper, SameAsTheLinearScan) {
  std::mt19937 rng(17);
  for (int n : {1, 2, 3, 16, 100, 255, 256}) {
    for (int kind = 0; kind < 3; ++kind) {
      RasterImage im(1, 1, 8, ImageType::Bmp);
      im.SetEntriesUsed(n);
      for (int i = 0; i < n; ++i) {
        uint32_t c = rng() & 0xFFFFFF;
        if (kind == 1) c &= 0x1F3F1F;                                     // clustered
        if (kind == 2 && i > 0 && i % 3 == 0) c = im.GetPaletteEntry(i / 2);  // repeats
        im.SetPaletteEntry(i, uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c));
      }
      PaletteMapper mapper(im.Palette(), n);
      for (int k = 0; k < 4000; ++k) {
        uint32_t c = rng() & 0xFFFFFF;
        if (k % 4 == 0) c &= 0x3F3F3F;
        if (k < 8) c = (k & 1 ? 0xFF0000 : 0) | (k & 2 ? 0xFF00 : 0) | (k & 4 ? 0xFF : 0);
        ASSERT_EQ(mapper.Nearest(uint8_t(c >> 16), uint8_t(c >> 8), uint8_t(c)), im.NearestIndex(c))
            << "n " << n << " kind " << kind << " colour " << std::hex << c;
      }
    }
  }
}

}  // namespace
}  // namespace bf
