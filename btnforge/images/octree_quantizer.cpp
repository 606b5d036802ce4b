/*
 * Builds a limited palette with an octree. Each colour follows one bit of red, green and blue per
 * level down to a leaf that sums its pixels; when leaves exceed the limit, interior nodes are
 * folded into leaves. Nodes live in a pool under ids that start at one, zero meaning none, and
 * freed ids are reused. Colours are added first, and the palette is then read as leaf averages
 * without changing the tree.
 */
#include "btnforge/images/octree_quantizer.h"

#include <algorithm>
#include <new>

namespace bf {

// A limit of zero becomes one. Depths outside 0..7 become 8; the unsigned cast sends negative
// values there too.
OctreeQuantizer::OctreeQuantizer(uint32_t maxColors, int colorBits)
    : maxColors_(maxColors < 1 ? 1 : maxColors),
      colorBits_(static_cast<unsigned>(colorBits) < 8u ? colorBits : 8) {}

uint32_t OctreeQuantizer::NewNode(int level) {
  uint32_t id;
  if (!free_.empty()) {
    id = free_.back();
    free_.pop_back();
    N(id) = OctreeNode{};
  } else {
    pool_.emplace_back();
    id = static_cast<uint32_t>(pool_.size());
  }
  // Nodes at full depth are leaves; others join the front of their level's reducible list.
  if (level == colorBits_) {
    N(id).leaf = true;
    ++leafCount_;
  } else {
    N(id).next = reducible_[level];
    reducible_[level] = id;
  }
  return id;
}

void OctreeQuantizer::FreeNode(uint32_t id) { free_.push_back(id); }

uint32_t OctreeQuantizer::LeafFor(uint8_t r, uint8_t g, uint8_t b) {
  // Reserve room for a whole path (and for the free list to take back every node) first,
  // so a failed allocation leaves the tree whole.
  try {
    // A path has at most nine nodes, levels 0 to 8.
    if (free_.size() < 9 && pool_.capacity() < pool_.size() + 9) {
      pool_.reserve(std::max<size_t>(2 * pool_.capacity(), pool_.size() + 64));
    }
    if (free_.capacity() < pool_.capacity()) free_.reserve(pool_.capacity());
  } catch (const std::bad_alloc&) {
    return 0;
  }
  if (!root_) root_ = NewNode(0);
  uint32_t id = root_;
  // A node folded earlier is a leaf, so later colours stop there instead of growing its branch
  // again.
  for (int level = 0; !N(id).leaf; ++level) {
    const int shift = 7 - level;
    // For colour (200, 100, 50) the top bits 1, 0, 0 select child 4, and the next bits 1, 1, 0
    // child 6.
    const int child = (((r >> shift) & 1) << 2) | (((g >> shift) & 1) << 1) | ((b >> shift) & 1);
    uint32_t next = N(id).children[child];
    if (!next) {
      next = NewNode(level + 1);
      N(id).children[child] = next;
    }
    id = next;
  }
  return id;
}

void OctreeQuantizer::AddRun(uint8_t r, uint8_t g, uint8_t b, uint64_t n, bool& ok) {
  const uint32_t id = LeafFor(r, g, b);
  if (!id) {
    ok = false;
    return;
  }
  OctreeNode& leaf = N(id);
  leaf.count += n;
  leaf.redSum += n * r;
  leaf.greenSum += n * g;
  leaf.blueSum += n * b;
  while (leafCount_ > maxColors_) ReduceOnce();
}

bool OctreeQuantizer::AddColor(uint8_t red, uint8_t green, uint8_t blue) {
  bool ok = true;
  AddRun(red, green, blue, 1, ok);
  return ok;
}

void OctreeQuantizer::ReduceOnce() {
  // The deepest level with an interior node is taken, so all children of the chosen node are
  // leaves.
  int level = colorBits_ - 1;
  while (level > 0 && !reducible_[level]) --level;
  const uint32_t id = reducible_[level];
  if (!id) return;
  OctreeNode& node = N(id);
  reducible_[level] = node.next;
  node.next = 0;
  uint32_t merged = 0;
  for (uint32_t& c : node.children) {
    if (!c) continue;
    const OctreeNode& child = N(c);
    node.count += child.count;
    node.redSum += child.redSum;
    node.greenSum += child.greenSum;
    node.blueSum += child.blueSum;
    FreeNode(c);
    c = 0;
    ++merged;
  }
  node.leaf = true;
  // Folding three leaves turns a count of 10 into 8; folding a single one leaves it unchanged, so
  // the caller repeats until the limit holds.
  leafCount_ = leafCount_ + 1 - merged;
}

bool OctreeQuantizer::AddImage(const RasterImage& image) {
  if (!image.HasDib()) return false;
  const int bits = image.Bits();
  if (bits != 1 && bits != 4 && bits != 8 && bits != 24) return false;
  const int w = image.Width(), h = image.Height();
  // If memory runs out, the colours added so far stay in the tree.
  bool ok = true;
  if (bits == 24) {
    // A run of one colour after its first pixel creates no node and so triggers no
    // reduction: it is added in one step, with the same result as pixel by pixel.
    for (int y = 0; y < h && ok; ++y) {
      const uint8_t* p = image.Row(y);
      int x = 0;
      while (x < w && ok) {
        const uint8_t b = p[3 * x], g = p[3 * x + 1], r = p[3 * x + 2];
        int run = 1;
        while (x + run < w && p[3 * (x + run)] == b && p[3 * (x + run) + 1] == g &&
               p[3 * (x + run) + 2] == r) {
          ++run;
        }
        AddRun(r, g, b, 1, ok);
        if (run > 1 && ok) AddRun(r, g, b, static_cast<uint64_t>(run - 1), ok);
        x += run;
      }
    }
    return ok;
  }
  for (int y = 0; y < h && ok; ++y) {
    for (int x = 0; x < w && ok; ++x) {
      const uint32_t c = image.GetPaletteEntry(image.IndexAt(x, y));
      AddRun(static_cast<uint8_t>(c >> 16), static_cast<uint8_t>(c >> 8), static_cast<uint8_t>(c), 1,
             ok);
    }
  }
  return ok;
}

void OctreeQuantizer::Palette(uint32_t id, uint8_t*& out) const {
  const OctreeNode& node = N(id);
  if (node.leaf) {
    // Averages are truncated: red values 10, 11 and 11 give 32 / 3 = 10.
    const uint64_t n = node.count ? node.count : 1;
    out[0] = static_cast<uint8_t>(node.blueSum / n);
    out[1] = static_cast<uint8_t>(node.greenSum / n);
    out[2] = static_cast<uint8_t>(node.redSum / n);
    out[3] = 0;
    // The pointer is shared by reference, so each leaf writes after the previous one.
    out += 4;
    return;
  }
  for (uint32_t c : node.children) {
    if (c) Palette(c, out);
  }
}

// The buffer needs four bytes per leaf, at most four times the colour limit. An empty tree writes
// nothing.
void OctreeQuantizer::GetPalette(uint8_t* out) const {
  if (root_ && out) Palette(root_, out);
}

}  // namespace bf
