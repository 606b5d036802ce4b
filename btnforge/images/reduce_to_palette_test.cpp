/*
 * Checks ReduceToPalette against results obtained in other ways: a brute-force nearest search, a
 * plain per-pixel version of mapping and diffusion, and small images worked out by hand. The
 * larger inputs are noise from a generator with fixed seeds, with palettes from an octree
 * quantiser, so a failure repeats from run to run. ReduceToPalette changes the image it is called
 * on, which is why the noise tests reduce a copy and keep the original to compare with.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "btnforge/images/octree_quantizer.h"
#include "btnforge/images/raster_image.h"

namespace bf {
namespace {

RasterImage Noise(int w, int h, uint32_t seed, uint32_t colours = 0) {
  RasterImage im(w, h, 24, ImageType::Bmp);
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      uint32_t c = rng() & 0xFFFFFF;
      // The factor gives distinct numbers distinct colours, so there are at most that many: with
      // 5, the values 0 to 4 run from 0 to 0x040C14.
      if (colours) c = (c % colours) * 0x010305;
      im.PutColor(x, y, c);
    }
  return im;
}

std::vector<uint8_t> PaletteFor(const RasterImage& im, uint32_t max) {
  OctreeQuantizer q(max, 8);
  // EXPECT rather than ASSERT, since a fatal assertion can stand only in a function returning
  // void.
  EXPECT_TRUE(q.AddImage(im));
  std::vector<uint8_t> pal(1024, 0);
  q.GetPalette(pal.data());
  return pal;
}

// Mapping and diffusion written as plainly as they are described, on ColorAt / PutColor.
RasterImage PlainReduce(RasterImage src, int n, bool dither, const uint8_t* palette) {
  // src is taken by value, so the diffusion below writes into a private copy and the caller's
  // image stays usable for comparison.
  RasterImage out(src.Width(), src.Height(), 8, ImageType::Bmp);
  out.SetEntriesUsed(n);
  out.SetPalette(palette, n);
  for (int y = 0; y < src.Height(); ++y) {
    for (int x = 0; x < src.Width(); ++x) {
      const uint32_t c = src.ColorAt(x, y);
      // Storing a colour in an 8-bit image picks the nearest palette entry, and ColorAt then reads
      // back the colour that was really chosen.
      out.PutColor(x, y, c);
      if (!dither) continue;
      const uint32_t q = out.ColorAt(x, y);
      int e[3];
      for (int ch = 0; ch < 3; ++ch) e[ch] = int(c >> (8 * ch) & 0xFF) - int(q >> (8 * ch) & 0xFF);
      const int dx[4] = {1, -1, 0, 1}, dy[4] = {0, 1, 1, 1}, wt[4] = {7, 2, 4, 1};
      for (int k = 0; k < 4; ++k) {
        const int nx = x + dx[k], ny = y + dy[k];
        if (nx < 0 || nx >= src.Width() || ny >= src.Height()) continue;
        const uint32_t v = src.ColorAt(nx, ny);
        uint32_t r = 0;
        for (int ch = 0; ch < 3; ++ch) {
          r |= uint32_t(std::clamp(int(v >> (8 * ch) & 0xFF) + e[ch] * wt[k] / 16, 0, 255)) << (8 * ch);
        }
        src.PutColor(nx, ny, r);
      }
    }
  }
  return out;
}

void ExpectSameIndices(const RasterImage& a, const RasterImage& b) {
  // A failed ASSERT returns from this helper alone; the calling test goes on.
  ASSERT_EQ(a.Width(), b.Width());
  ASSERT_EQ(a.Height(), b.Height());
  for (int y = 0; y < a.Height(); ++y)
    for (int x = 0; x < a.Width(); ++x) ASSERT_EQ(a.IndexAt(x, y), b.IndexAt(x, y)) << x << "," << y;
}

TEST(ReduceToPalette, FewColoursMapBackExactly) {
  RasterImage im = Noise(64, 40, 3, 200);
  const RasterImage before = im;
  OctreeQuantizer q(256, 8);
  ASSERT_TRUE(q.AddImage(im));
  std::vector<uint8_t> pal(1024, 0);
  q.GetPalette(pal.data());
  for (bool dither : {false, true}) {
    RasterImage r = im;
    // With at most 200 colours and 256 leaves allowed, each colour can have an entry of its own;
    // the error is then 0 and dithering changes nothing.
    ASSERT_TRUE(r.ReduceToPalette(8, int(q.LeafCount()), dither, pal.data()));
    EXPECT_EQ(r.Bits(), 8);
    EXPECT_EQ(r.EntriesUsed(), int(q.LeafCount()));
    EXPECT_EQ(r.TransparentIndex(), -1);
    for (int y = 0; y < im.Height(); ++y)
      for (int x = 0; x < im.Width(); ++x) ASSERT_EQ(r.ColorAt(x, y), before.ColorAt(x, y));
  }
}

TEST(ReduceToPalette, NearestEntryLowestIndexOnTies) {
  const RasterImage im = Noise(50, 30, 11);
  std::vector<uint8_t> pal = PaletteFor(im, 16);
  // The 16 bytes are entries 0 to 3, copied behind the first 64 bytes; as exact duplicates with
  // higher indices they must not be chosen.
  std::copy_n(pal.begin(), 16, pal.begin() + 16 * 4);  // entries 16..19 repeat 0..3
  RasterImage r = im;
  ASSERT_TRUE(r.ReduceToPalette(8, 20, false, pal.data()));
  for (int y = 0; y < im.Height(); ++y) {
    for (int x = 0; x < im.Width(); ++x) {
      const uint32_t c = im.ColorAt(x, y);
      // Starts above the largest possible distance, 3 * 255 * 255 = 195075. The strict comparison
      // below keeps the lowest index when distances are equal.
      int best = 1 << 30, bestIndex = -1;
      for (int i = 0; i < 20; ++i) {
        int d = 0;
        for (int ch = 0; ch < 3; ++ch) {
          const int diff = int(c >> (8 * ch) & 0xFF) - pal[4 * i + ch];
          d += diff * diff;
        }
        if (d < best) best = d, bestIndex = i;
      }
      ASSERT_EQ(r.IndexAt(x, y), bestIndex);
    }
  }
}

TEST(ReduceToPalette, SameAsThePlainMappingAndDiffusion) {
  struct Case {
    int w, h;
    uint32_t colours;
    // The images one pixel wide or high leave out neighbours at the edges, and five colours mapped
    // to three entries produce runs of equal pixels.
    int n;
  } cases[] = {{1, 9, 0, 4}, {9, 1, 0, 4}, {37, 23, 0, 2}, {37, 23, 0, 255}, {80, 50, 0, 31},
               {40, 40, 5, 3}};
  uint32_t seed = 0;
  for (const auto& c : cases) {
    for (bool dither : {false, true}) {
      const RasterImage im = Noise(c.w, c.h, ++seed, c.colours);
      const std::vector<uint8_t> pal = PaletteFor(im, uint32_t(c.n));
      RasterImage fast = im;
      ASSERT_TRUE(fast.ReduceToPalette(8, c.n, dither, pal.data()));
      ExpectSameIndices(fast, PlainReduce(im, c.n, dither, pal.data()));
    }
  }
}

// Hand-checked diffusion: a one-pixel-wide image passes errors only upwards (y + 1), and
// each addition is clamped before the next one arrives.
TEST(ReduceToPalette, DiffusionWeightsAndClamping) {
  const uint8_t pal[8] = {0, 0, 0, 0, 255, 255, 255, 0};  // black, white
  RasterImage col(1, 3, 24, ImageType::Bmp);
  col.PutColor(0, 0, 0x646464);  // 100 -> black, error 100, 100*4/16 = 25 upwards
  col.PutColor(0, 1, 0x6E6E6E);  // 110 + 25 = 135 -> white, error -120 -> -30
  col.PutColor(0, 2, 0x7D7D7D);  // 125 - 30 = 95 -> black
  ASSERT_TRUE(col.ReduceToPalette(8, 2, true, pal));
  EXPECT_EQ(col.IndexAt(0, 0), 0);
  EXPECT_EQ(col.IndexAt(0, 1), 1);
  EXPECT_EQ(col.IndexAt(0, 2), 0);

  // (0,1) first receives +25 from (0,0), which overflows and is clamped to 255, then -6
  // from (1,0): 249 maps to 248. Clamping only at the end would give 259 -> 255 -> white.
  const uint8_t grey[12] = {0, 0, 0, 0, 248, 248, 248, 0, 255, 255, 255, 0};
  RasterImage im(2, 2, 24, ImageType::Bmp);
  im.PutColor(0, 0, 0x646464);  // 100 -> black, error 100: (1,0) +43, (0,1) +25, (1,1) +6
  im.PutColor(1, 0, 0x969696);  // 150 + 43 = 193 -> 248, error -55: (0,1) -6, (1,1) -13
  im.PutColor(0, 1, 0xF0F0F0);  // 240 + 25 -> 255, - 6 -> 249
  ASSERT_TRUE(im.ReduceToPalette(8, 3, true, grey));
  EXPECT_EQ(im.IndexAt(0, 0), 0);
  // 193 is 55 from 248 and 62 from 255.
  EXPECT_EQ(im.IndexAt(1, 0), 1);
  EXPECT_EQ(im.IndexAt(0, 1), 1);
}

TEST(ReduceToPalette, RefusalsAndEqualDepth) {
  RasterImage empty;
  EXPECT_FALSE(empty.ReduceToPalette(8, 2, false, nullptr));
  RasterImage eight(4, 4, 8, ImageType::Gif);
  eight.PutIndex(1, 1, 9);
  // Equal depth returns before the palette is read, so the null pointer and the count of 2 have no
  // effect.
  EXPECT_TRUE(eight.ReduceToPalette(8, 2, false, nullptr));
  EXPECT_EQ(eight.IndexAt(1, 1), 9) << "unchanged";
  EXPECT_EQ(eight.Type(), ImageType::Gif);
  RasterImage four(4, 4, 4, ImageType::Gif);
  EXPECT_FALSE(four.ReduceToPalette(8, 2, false, nullptr));
  // 5 bits give 8-bit storage; the alpha plane follows.
  RasterImage rgb(3, 3, 24, ImageType::Png);
  ASSERT_TRUE(rgb.AddAlpha());
  rgb.PutAlpha(2, 2, 77);
  const uint8_t pal[4] = {1, 2, 3, 0};
  ASSERT_TRUE(rgb.ReduceToPalette(5, 1, true, pal));
  EXPECT_EQ(rgb.Bits(), 8);
  EXPECT_EQ(rgb.Type(), ImageType::Bmp);
  EXPECT_EQ(rgb.AlphaAt(2, 2), 77);
  // Palette bytes run blue, green, red, so 1, 2, 3 reads back as 0x030201.
  EXPECT_EQ(rgb.GetPaletteEntry(0), 0x030201u);
}

}  // namespace
}  // namespace bf
