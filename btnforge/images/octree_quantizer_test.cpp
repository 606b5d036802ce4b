#include "btnforge/images/octree_quantizer.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "btnforge/images/raster_image.h"

namespace bf {
namespace {

// The quantiser written as plainly as it is described: pointer nodes, one pixel at a time,
// reduction after every pixel. The real one must give the same palette.
class PlainOctree {
 public:
  PlainOctree(unsigned maxColors, int bits) : max_(maxColors), bits_(unsigned(bits) < 8u ? bits : 8) {}
  void Add(int r, int g, int b) {
    Node** at = &root_;
    for (int level = 0;; ++level) {
      if (!*at) {
        nodes_.push_back(std::make_unique<Node>());
        *at = nodes_.back().get();
        if (level == bits_) {
          (*at)->leaf = true;
          ++leaves_;
        } else {
          (*at)->next = lists_[level];
          lists_[level] = *at;
        }
      }
      if ((*at)->leaf) break;
      const int s = 7 - level;
      at = &(*at)->child[((r >> s) & 1) * 4 + ((g >> s) & 1) * 2 + ((b >> s) & 1)];
    }
    (*at)->n += 1;
    (*at)->r += r;
    (*at)->g += g;
    (*at)->b += b;
    while (leaves_ > max_) Reduce();
  }
  void Reduce() {
    int level = bits_ - 1;
    while (level > 0 && !lists_[level]) --level;
    Node* node = lists_[level];
    lists_[level] = node->next;
    unsigned merged = 0;
    for (Node*& c : node->child) {
      if (!c) continue;
      node->n += c->n;
      node->r += c->r;
      node->g += c->g;
      node->b += c->b;
      c = nullptr;
      ++merged;
    }
    node->leaf = true;
    leaves_ = leaves_ + 1 - merged;
  }
  std::vector<uint32_t> Palette() const {
    std::vector<uint32_t> out;
    Walk(root_, out);
    return out;
  }

 private:
  struct Node {
    bool leaf = false;
    uint64_t n = 0, r = 0, g = 0, b = 0;
    Node* child[8] = {};
    Node* next = nullptr;
  };
  static void Walk(const Node* n, std::vector<uint32_t>& out) {
    if (!n) return;
    if (n->leaf) {
      out.push_back(uint32_t(n->b / n->n) | uint32_t(n->g / n->n) << 8 | uint32_t(n->r / n->n) << 16);
      return;
    }
    for (const Node* c : n->child) Walk(c, out);
  }
  std::vector<std::unique_ptr<Node>> nodes_;
  Node* root_ = nullptr;
  Node* lists_[9] = {};
  unsigned leaves_ = 0, max_;
  int bits_;
};

std::vector<uint32_t> PaletteOf(const OctreeQuantizer& q) {
  std::vector<uint8_t> raw(4 * size_t(q.LeafCount()) + 4, 0xEE);
  q.GetPalette(raw.data());
  EXPECT_EQ(raw[4 * q.LeafCount()], 0xEE) << "writes exactly LeafCount entries";
  std::vector<uint32_t> out;
  for (uint32_t i = 0; i < q.LeafCount(); ++i) {
    EXPECT_EQ(raw[4 * i + 3], 0);
    out.push_back(raw[4 * i] | raw[4 * i + 1] << 8 | raw[4 * i + 2] << 16);
  }
  return out;
}

// A picture with smooth areas, runs and noise; rows bottom first as stored.
RasterImage TestPicture(int w, int h, uint32_t seed) {
  RasterImage im(w, h, 24, ImageType::Bmp);
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      uint32_t c;
      if (y % 7 == 0) {
        c = 0x2050A0;  // runs of one colour
      } else if (x < w / 2) {
        c = uint32_t(x * 255 / w) << 16 | uint32_t(y * 255 / h) << 8 | uint32_t((x + y) & 0xFF);
      } else {
        c = rng() & 0xFFFFFF;
      }
      im.PutColor(x, y, c);
    }
  }
  return im;
}

TEST(OctreeQuantizer, PaletteInBitPatternOrder) {
  RasterImage im(3, 1, 24, ImageType::Bmp);
  im.PutColor(0, 0, 0xFF0000);  // red, child 4
  im.PutColor(1, 0, 0x00FF00);  // green, child 2
  im.PutColor(2, 0, 0x0000FF);  // blue, child 1
  OctreeQuantizer q(256, 8);
  ASSERT_TRUE(q.AddImage(im));
  EXPECT_EQ(PaletteOf(q), (std::vector<uint32_t>{0x0000FF, 0x00FF00, 0xFF0000}));
}

TEST(OctreeQuantizer, ColourBitsAndMaximum) {
  EXPECT_EQ(OctreeQuantizer(256, 12).ColorBits(), 8);
  EXPECT_EQ(OctreeQuantizer(256, -1).ColorBits(), 8);
  EXPECT_EQ(OctreeQuantizer(256, 5).ColorBits(), 5);
  OctreeQuantizer one(0, 8);  // taken as 1: everything merges into the root
  for (int i = 0; i < 50; ++i) ASSERT_TRUE(one.AddColor(uint8_t(i * 5), uint8_t(i), 0));
  EXPECT_EQ(one.LeafCount(), 1u);
  RasterImage im;
  EXPECT_FALSE(one.AddImage(im));
}

// The most recently created inner node of the deepest level is merged first, and a merged
// leaf is the pixel-weighted average of its children, truncated.
TEST(OctreeQuantizer, ReductionOrderAndAverages) {
  OctreeQuantizer q(2, 8);
  q.AddColor(2, 0, 0);
  for (int i = 0; i < 3; ++i) q.AddColor(3, 0, 0);  // same parent at level 7 as (2,0,0)
  EXPECT_EQ(q.LeafCount(), 2u);
  q.AddColor(255, 255, 255);
  // Its own fresh parent (one child) merges first, which frees nothing; then the older one.
  EXPECT_EQ(q.LeafCount(), 2u);
  EXPECT_EQ(PaletteOf(q), (std::vector<uint32_t>{0x020000, 0xFFFFFF})) << "(2+9)/4 = 2";
}

TEST(OctreeQuantizer, SameAsThePlainTreeOnManyColours) {
  for (uint32_t max : {1u, 7u, 31u, 255u, 256u}) {
    for (int bits : {8, 5}) {
      const RasterImage im = TestPicture(97, 61, max + bits);
      OctreeQuantizer q(max, bits);
      ASSERT_TRUE(q.AddImage(im));
      PlainOctree plain(max, bits);
      for (int y = 0; y < im.Height(); ++y) {
        for (int x = 0; x < im.Width(); ++x) {
          const uint32_t c = im.ColorAt(x, y);
          plain.Add(c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF);
        }
      }
      EXPECT_EQ(PaletteOf(q), plain.Palette()) << max << " colours, " << bits << " bits";
      EXPECT_LE(q.LeafCount(), max);
    }
  }
}

TEST(OctreeQuantizer, IndexedSourcesGoThroughThePalette) {
  for (int bits : {1, 4, 8}) {
    RasterImage im(13, 3, bits, ImageType::Gif);
    const int n = 1 << bits;
    for (int i = 0; i < n; ++i) im.SetPaletteEntry(i, uint8_t(i * 40), uint8_t(255 - i), uint8_t(i));
    for (int x = 0; x < 13; ++x) im.PutIndex(x, 1, x % n);
    OctreeQuantizer q(256, 8);
    ASSERT_TRUE(q.AddImage(im));
    EXPECT_EQ(q.LeafCount(), uint32_t(std::min(n, 13))) << bits;
  }
}

}  // namespace
}  // namespace bf
