/*
 * Works out the outline's span for every pixel row and column at one size, so later lookups are
 * plain vector reads; the outline is built before the loops because both query it.
 */
#include "btnforge/model/shape_spans.h"

#include "btnforge/model/parallel_rows.h"

namespace btnforge {

ShapeSpec ShapeSpecOf(const ButtonParams& block) {
  return ShapeSpec{block.shapeType, block.mirrorH != 0, block.mirrorV != 0, block.sharpness};
}

void ShapeSpans::Build(const ButtonParams& block) { Build(ShapeSpecOf(block), block.width, block.height); }

void ShapeSpans::Build(const ShapeSpec& spec, int width, int height) {
  // A negative size becomes 0, otherwise the cast to size_t would ask resize for a huge count.
  width_ = width > 0 ? width : 0;
  height_ = height > 0 ? height : 0;
  outline_.Build(spec, width_, height_);
  rows_.resize(static_cast<size_t>(height_));
  columns_.resize(static_cast<size_t>(width_));
  // Each line costs a few cubic solutions; a slice of 512 lines is worth a thread.
  ParallelFor(height_, 512, [&](int begin, int end) {
    // Each slice writes only its own elements of a vector sized beforehand, so the slices share no
    // written data.
    for (int y = begin; y < end; ++y) rows_[static_cast<size_t>(y)] = outline_.RowSpan(y);
  });
  ParallelFor(width_, 512, [&](int begin, int end) {
    for (int x = begin; x < end; ++x) columns_[static_cast<size_t>(x)] = outline_.ColumnSpan(x);
  });
}

}  // namespace btnforge
