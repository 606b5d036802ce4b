/*
 * Checks the blend, the channel swaps and the clipping of a mask, the last against whole expected
 * buffers.
 */
#include "common/pixel.h"

#include <gtest/gtest.h>

#include <vector>

namespace wg {
namespace {

TEST(Pixel, BlendRgb) {
  // 255 * 128 / 255 is 128 (0x80); with the colours exchanged, 255 * 127 / 255 leaves 127 (0x7F).
  EXPECT_EQ(BlendRgb(0x000000, 0xFFFFFF, 128), 0x808080u);
  EXPECT_EQ(BlendRgb(0xFFFFFF, 0x000000, 128), 0x7F7F7Fu);
  EXPECT_EQ(BlendRgb(0xFF123456, 0x00ABCDEF, 255), 0xABCDEFu);
  EXPECT_EQ(BlendRgb(0xFF123456, 0x00ABCDEF, 0), 0x123456u);  // top byte cleared
  EXPECT_EQ(BlendRgb(0x000000, 0xFFFFFF, 999), 0xFFFFFFu);
}

TEST(Pixel, FormsSwap) {
  EXPECT_EQ(ColorRefToPacked(0x0000FF), 0xFF0000u);
  EXPECT_EQ(PackedToColorRef(0x123456), 0x563412u);
  EXPECT_EQ(MakeColorRef(1, 2, 3), 0x030201u);
  EXPECT_EQ(PackRgbBytes(1, 2, 3), 0x010203u);
}

// A 4x3 destination of 0xFF000001 and a 2x2 mask {255, 0; 128, 255} at various places.
TEST(Pixel, BlendColorThroughMaskClips) {
  const uint8_t mask[] = {255, 0, 128, 255};
  constexpr PackedPixel kBase = 0xFF000001;
  constexpr PackedPixel kWhite = 0xFFFFFF;
  // Blue is (255 * 128 + 1 * 127) / 255 = 128 after truncation, so half is 0x808080.
  const PackedPixel half = BlendRgb(kBase, kWhite, 128);
  struct Case {
    int x, y;
    std::vector<std::pair<int, PackedPixel>> changed;  // index -> value
  } cases[] = {
      {-2, 0, {}},
      {0, -2, {}},
      {4, 0, {}},
      {0, 3, {}},
      {-5, -5, {}},
      {0, 0, {{0, kWhite}, {1, 0x000001}, {4, half}, {5, kWhite}}},
      {-1, -1, {{0, kWhite}}},
      {3, 2, {{11, kWhite}}},
      {-1, 1, {{4, 0x000001}, {8, kWhite}}},
  };
  // Indexes are y * 4 + x. A mask byte of 0 still changes the pixel, since BlendRgb clears the top
  // byte: at (-1, 1) mask column 1 puts 0 on index 4 and 255 on index 8.
  for (const Case& c : cases) {
    std::vector<PackedPixel> dest(12, kBase);
    BlendColorThroughMask(dest.data(), 4, 3, mask, 2, 2, c.x, c.y, kWhite);
    std::vector<PackedPixel> want(12, kBase);
    for (auto [i, v] : c.changed) {
      want[i] = v;
    }
    EXPECT_EQ(dest, want) << "at " << c.x << "," << c.y;
  }
}

}  // namespace
}  // namespace wg
