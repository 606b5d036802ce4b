#pragma once
// One span per pixel row and per pixel column of the outline, at the size being rendered.

#include <vector>

#include "btnforge/model/button_params.h"
#include "btnforge/model/shape_outline.h"

namespace btnforge {

// The shape group of a block.
ShapeStyle ShapeOf(const ButtonParams& block);

class ShapeSpans {
 public:
  void Build(const ShapeStyle& style, int width, int height);
  // For the block's shape group, width and height (the supersampled size while rendering).
  void Build(const ButtonParams& block);

  const std::vector<SpanRecord>& Rows() const { return rows_; }
  const std::vector<SpanRecord>& Columns() const { return columns_; }
  const ShapeOutline& Outline() const { return outline_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  std::vector<SpanRecord> rows_;
  std::vector<SpanRecord> columns_;
  ShapeOutline outline_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace btnforge
