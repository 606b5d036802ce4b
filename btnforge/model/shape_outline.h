#pragma once
// The button's silhouette: a closed outline of cubic segments built from the shape type,
// mirroring and sharpness for a given width and height, and the scanline crossings of it.

#include <optional>
#include <vector>

namespace btnforge {

struct OutlineNode {
  float x = 0, y = 0;
  float inX = 0, inY = 0;    // direction the outline arrives in; (0, 0) is a corner
  float outX = 0, outY = 0;  // direction the outline leaves in; (0, 0) is a corner
  // Power form of the segment from this node to the next: x(t) = ax0 + ax1 t + ax2 t^2 + ax3 t^3.
  float ax0 = 0, ay0 = 0, ax1 = 0, ay1 = 0, ax2 = 0, ay2 = 0, ax3 = 0, ay3 = 0;
};

// The shape group's values that the outline depends on.
struct ShapeStyle {
  int type = 0;  // 0..10; other values give the ellipse
  bool mirrorH = false;
  bool mirrorV = false;
  int sharpness = 0;  // 0 smooth curves .. 100 straight segments
};

// The two crossings of one pixel row or column with the outline, and the pixels between them.
struct SpanRecord {
  int index = 0;      // row or column number
  float start = 0;    // smaller crossing along the line
  float end = 0;      // larger crossing along the line
  int first = 0;      // first pixel inside
  int last = -1;      // last pixel inside; last < first is an empty span
  bool Empty() const { return last < first; }
};

class ShapeOutline {
 public:
  static constexpr int kShapeTypes = 11;

  // Builds the outline for a width x height box (sizes in pixels of the picture being built).
  void Build(const ShapeStyle& style, int width, int height);

  const std::vector<OutlineNode>& Nodes() const { return nodes_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The span of pixel row y (crossings of the line at that y) and of pixel column x.
  SpanRecord RowSpan(int y) const;
  SpanRecord ColumnSpan(int x) const;

 private:
  SpanRecord LineSpan(int index, bool row) const;

  std::vector<OutlineNode> nodes_;
  int width_ = 0;
  int height_ = 0;
};

// The first root t with 0 <= t < 1 of a3 t^3 + a2 t^2 + a1 t + a0, by the quadratic, linear or
// cubic (Cardano or trigonometric) form; nothing when no candidate lies in range.
std::optional<float> SolveCubic(float a3, float a2, float a1, float a0);

}  // namespace btnforge
