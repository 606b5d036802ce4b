#pragma once
// The vertical pass of the height field over a block of adjacent columns, walked row by row:
// each column draws its jitter from its own generator state, one draw per pixel of its span.

#include <cstdint>

namespace btnforge {

struct ColumnBlock {
  static constexpr int kColumns = 64;
  int count = 0;        // columns in the block
  int x0 = 0;           // picture column of the block's first column
  int top = 0;          // rows top..bottom hold the block's spans
  int bottom = -1;
  int first[kColumns];  // span of each column; last < first is empty
  int last[kColumns];
  uint32_t state[kColumns];  // generator state of each column, advanced by the pass
  float dScale[kColumns];
  // Vertical extrusion: the column profile at row y of column k is profile[(y - top) * 64 + k].
  const float* profile = nullptr;
};

struct ColumnPassConstants {
  bool extrudeV = false;
  float M = 0;  // the larger depth
  float A = 0;  // jitter amplitude
};

void JitterColumns(ColumnBlock& block, float* field, int width, const ColumnPassConstants& k);

}  // namespace btnforge
