#pragma once
// The button's relief: one float per pixel of the supersampled picture, 0 outside the button
// and positive inside, built in three passes: bevel ramps along the enabled edges, then the
// rows (border profile and horizontal extrusion), then the columns (vertical extrusion and
// one jitter draw per pixel).

#include <vector>

#include "btnforge/model/button_params.h"
#include "btnforge/model/shape_spans.h"

namespace wg {
class Random15;
}

namespace btnforge {

class HeightField {
 public:
  // Builds for the block's width and height (already supersampled), drawing one jitter value
  // per pixel of every column span from `random` (the process generator by default).
  bool Build(const ButtonParams& block, const ShapeSpans& spans);
  bool Build(const ButtonParams& block, const ShapeSpans& spans, wg::Random15& random);

  // Takes a prepared field (width x height values); false when the sizes do not match.
  bool Assign(int width, int height, std::vector<float> values);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<float>& Values() const { return values_; }
  float At(int x, int y) const { return values_[static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x)]; }

 private:
  std::vector<float> values_;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace btnforge
