#pragma once
// Lighting of one row of the height field. The vector form computes, lane by lane, exactly the
// operations of the scalar form in the same order, so both give the same bytes.

#include "btnforge/model/lighting.h"
#include "common/pixel.h"

namespace btnforge {

struct ShadeRowInput {
  const float* row = nullptr;   // heights of this row
  const float* up = nullptr;    // the row above (this row on the first row)
  const float* down = nullptr;  // the row below (this row on the last row)
  int width = 0;
  int y = 0;
  const Lighting* light = nullptr;
  wg::PackedPixel background = 0;
  // Low colour: three additions (red, green, blue) per pixel of the row, used for pixels of
  // non-zero height only; null when off.
  const float* dither = nullptr;
};

// One pixel; neighbours outside the picture are passed as the pixel's own height.
wg::PackedPixel ShadePixel(float h, float left, float right, float up, float down, float x, float y,
                           const Lighting& light, const float* dither);

// A whole row into out[0..width).
void ShadeRow(const ShadeRowInput& in, wg::PackedPixel* out);

}  // namespace btnforge
