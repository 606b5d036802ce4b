// OctreeQuantizer: chooses at most maxColors representative colours for a picture.
//
// The tree is reduced after every pixel, always merging the most recently created inner
// node of the deepest level that has one, so the palette (its colours and their order)
// is fully determined by the pixels and their order.
#pragma once

#include <cstdint>
#include <vector>

#include "btnforge/images/raster_image.h"

namespace bf {

struct OctreeNode {
  bool leaf = false;
  uint64_t count = 0;
  uint64_t redSum = 0, greenSum = 0, blueSum = 0;
  uint32_t children[8] = {};  // pool index + 1; 0 = none
  uint32_t next = 0;          // next inner node of the same level's reducible list (+1)
};

class OctreeQuantizer {
 public:
  // colorBits is taken as unsigned and limited to 8 (so -1 or 12 give 8); a maximum below
  // 1 is taken as 1.
  OctreeQuantizer(uint32_t maxColors, int colorBits);
  virtual ~OctreeQuantizer() = default;

  // Adds every pixel, rows in storage order (bottom first), left to right. False for an
  // empty image or a bit count other than 1, 4, 8, 24 (nothing added), or when memory ran
  // out (the tree is then left as it was before the failing pixel).
  bool AddImage(const RasterImage& image);
  // One colour, then the reductions it calls for. False when memory ran out.
  bool AddColor(uint8_t red, uint8_t green, uint8_t blue);
  void ReduceOnce();
  // Writes LeafCount() 4-byte entries (blue, green, red, 0) in tree order.
  void GetPalette(uint8_t* out) const;

  uint32_t LeafCount() const { return leafCount_; }
  uint32_t MaxColors() const { return maxColors_; }
  int ColorBits() const { return colorBits_; }

 private:
  uint32_t NewNode(int level);
  void FreeNode(uint32_t id);
  OctreeNode& N(uint32_t id) { return pool_[id - 1]; }
  const OctreeNode& N(uint32_t id) const { return pool_[id - 1]; }
  // Walks to the leaf of the colour, creating nodes; returns 0 when memory ran out.
  uint32_t LeafFor(uint8_t r, uint8_t g, uint8_t b);
  void AddRun(uint8_t r, uint8_t g, uint8_t b, uint64_t n, bool& ok);
  void Palette(uint32_t id, uint8_t*& out) const;

  std::vector<OctreeNode> pool_;
  std::vector<uint32_t> free_;
  uint32_t root_ = 0;
  uint32_t leafCount_ = 0;
  uint32_t reducible_[9] = {};
  uint32_t maxColors_;
  int colorBits_;
};

}  // namespace bf
