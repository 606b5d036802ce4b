#include "btnforge/model/shape_spans.h"

namespace btnforge {

ShapeSpec ShapeSpecOf(const ButtonParams& block) {
  return ShapeSpec{block.shapeType, block.mirrorH != 0, block.mirrorV != 0, block.sharpness};
}

void ShapeSpans::Build(const ButtonParams& block) { Build(ShapeSpecOf(block), block.width, block.height); }

void ShapeSpans::Build(const ShapeSpec& spec, int width, int height) {
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  outline_.Build(spec, width_, height_);
  rows_.resize(static_cast<size_t>(height_));
  columns_.resize(static_cast<size_t>(width_));
  for (int y = 0; y < height_; ++y) rows_[static_cast<size_t>(y)] = outline_.RowSpan(y);
  for (int x = 0; x < width_; ++x) columns_[static_cast<size_t>(x)] = outline_.ColumnSpan(x);
}

}  // namespace btnforge
