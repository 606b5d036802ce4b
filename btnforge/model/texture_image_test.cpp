#include "btnforge/model/texture_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "btnforge/model/test_blocks.h"

using namespace btnforge;

namespace {

// Maps whose byte at (group, tile, row, column) encodes the column (and the row, group, tile
// in the rows of the table below).
std::vector<uint8_t> CountingMaps() {
  std::vector<uint8_t> m(kTextureMapsBytes);
  for (size_t i = 0; i < m.size(); ++i) m[i] = static_cast<uint8_t>(i % 64 + (i / 4096) * 3 + ((i / 64) % 64 == 5 ? 100 : 0));
  return m;
}

}  // namespace

TEST(TextureMaps, BuiltInMapsHaveTheirSizeAndRange) {
  auto maps = BuiltInTextureMaps();
  EXPECT_EQ(maps.size(), 163840u);
  // Every tile uses a broad range of grey levels.
  for (int t = 0; t < 40; ++t) {
    auto [lo, hi] = std::minmax_element(maps.begin() + t * 4096, maps.begin() + (t + 1) * 4096);
    EXPECT_LT(*lo, 60) << t;
    EXPECT_GT(*hi, 240) << t;
  }
}

TEST(TextureImage, OffsetsWrapAndOutOfRangeSelectionsBecomeZero) {
  const auto maps = CountingMaps();
  TextureImage tex;
  tex.SetMaps(std::span<const uint8_t, kTextureMapsBytes>(maps.data(), kTextureMapsBytes));
  ButtonParams p = btnforge::testing::PlainBlock(1, 100, 8);
  p.textureColumn = 10;
  p.textureRow = 70;  // used as 0
  p.textureGroup = 1;
  p.textureTile = 2;
  tex.Build(p, 100, 8);
  ASSERT_EQ(tex.Width(), 100);
  auto at = [&](int c, int r) { return tex.Texels()[r * 100 + c]; };
  const int base = (1 * 10 + 2) * 3;
  EXPECT_EQ(at(54, 0), (0 + base) % 256);   // column 54 reads texture column 0
  EXPECT_EQ(at(64, 0), (10 + base) % 256);  // column 64 reads column 10 again
  EXPECT_EQ(at(0, 5), (10 + base + 100) % 256);  // row offset 70 was taken as 0: row 5 is map row 5

  for (auto [g, t, c, r] : {std::array{4, 0, 0, 0}, std::array{-1, 0, 0, 0}, std::array{0, 10, 0, 0},
                            std::array{0, -3, 0, 0}, std::array{0, 0, 64, -1}}) {
    p.textureGroup = g;
    p.textureTile = t;
    p.textureColumn = c;
    p.textureRow = r;
    tex.Build(p, 100, 8);
    EXPECT_EQ(at(0, 0), 0) << g << " " << t << " " << c << " " << r;
  }
}

TEST(TextureImage, UpsampleRepeatsEveryTexel) {
  TextureImage tex;
  ButtonParams p = btnforge::testing::PlainBlock(1, 7, 3);
  tex.Build(p, 7, 3);
  const std::vector<uint8_t> small = tex.Texels();
  tex.Upsample();
  ASSERT_EQ(tex.Width(), 28);
  ASSERT_EQ(tex.Height(), 12);
  for (int y = 0; y < 12; ++y)
    for (int x = 0; x < 28; ++x) ASSERT_EQ(tex.Texels()[y * 28 + x], small[(y / 4) * 7 + x / 4]);
}

TEST(TextureImage, BlendModes) {
  struct Case { int mode; float opacity; uint32_t ch, texel, expected; } cases[] = {
      {2, 0.0f, 200, 77, 77},     // opacity 0 replaces by the texel
      {1, 1.0f, 200, 10, 200},    // opacity 1 leaves the colour
      {1, 0.0f, 200, 128, 100},   // 200 * 128 / 255
      {1, 0.2f, 200, 128, 140},   // O = 51: 200 * 179 / 255
      {2, 0.5f, 200, 100, 149},   // O = 127: (128 * 100 + 127 * 200) / 255
      {3, 0.0f, 200, 100, 255},   // saturates
      {3, 0.5f, 20, 100, 70},     // k = 128 * 100 / 255 = 50
      {4, 0.5f, 20, 100, 0},      // floors at 0
      {4, 0.0f, 200, 100, 100},
      {0, 0.0f, 200, 100, 200},   // no blend
      {7, 0.0f, 200, 100, 200},
  };
  for (auto c : cases) {
    EXPECT_EQ(BlendTexelChannel(c.mode, c.ch, c.texel, static_cast<uint32_t>(c.opacity * 255)), c.expected)
        << c.mode << " " << c.opacity;
    for (int mode = 1; mode <= 4; ++mode) EXPECT_EQ(BlendTexelChannel(mode, c.ch, c.texel, 255), c.ch);
  }
  // Through Blend: channels independent, top byte cleared, opacity clamped.
  TextureImage tex;
  ButtonParams p = btnforge::testing::PlainBlock(1, 2, 1);
  p.textureBlend = 2;
  p.textureOpacity = -3.0f;  // taken as 0
  tex.Build(p, 2, 1);
  std::vector<wg::PackedPixel> colour = {0xFF102030u, 0x00FFFFFFu};
  ASSERT_TRUE(tex.Blend(p, colour));
  EXPECT_EQ(colour[0], tex.Texels()[0] * 0x010101u);
  EXPECT_EQ(colour[1], tex.Texels()[1] * 0x010101u);
  std::vector<wg::PackedPixel> wrong(3);
  EXPECT_FALSE(tex.Blend(p, wrong));
}
