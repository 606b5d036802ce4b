/*
 * Turns a shape type, mirroring and sharpness into a closed ring of cubic segments and finds where
 * pixel rows and columns cross it. Build takes nodes from NodeTable, mirrors and shifts them, then
 * has Hermite fit the segment from each node to the next. RowSpan and ColumnSpan share LineSpan,
 * which asks SolveCubic for a crossing on each segment and turns the first two into a pixel range.
 * Build has to run first, since the spans read its nodes and sizes.
 */
#include "btnforge/model/shape_outline.h"

#include <cmath>

namespace btnforge {

namespace {

struct NodeEntry {
  float x, y, inX, inY, outX, outY;
};

// A node whose in- and out-tangent are the same.
NodeEntry Smooth(float x, float y, float tx, float ty) { return {x, y, tx, ty, tx, ty}; }
// A node where the outline changes direction at once, such as a square corner next to rounded
// ones.
NodeEntry Turn(float x, float y, float inX, float inY, float outX, float outY) {
  return {x, y, inX, inY, outX, outY};
}

// Nodes follow the outline in order: up the x = 0 side from y = H to y = 0, across to x = W and
// back down. Build joins each node to the next and the last to the first, so reordering entries
// would make the outline cross itself.
std::vector<NodeEntry> NodeTable(int type, float W, float H) {
  // The shorter side sets the corner size: 40 x 20 gives R = 9. As 0.45 is below a half, the two
  // corners on one side never meet.
  const float R = std::fmin(0.45f * W, 0.45f * H);
  const float r = std::fmin(0.25f * W, 0.25f * H);
  const float halfW = W * 0.5f, halfH = H * 0.5f;
  const float fifthW = 0.2f * W, lowH = 0.8f * H;
  const float fifteenthW = 0.2f * W * 0.33333334f;
  switch (type) {
    case 1:
      // Zero tangents make Build use the chord direction, so these sides are straight at every
      // sharpness.
      return {Smooth(0, H, 0, 0), Smooth(0, 0, 0, 0), Smooth(W, 0, 0, 0), Smooth(W, H, 0, 0)};
    case 2:
      return {Smooth(R, H, -1, 0), Smooth(0, H - R, 0, -1), Smooth(0, R, 0, -1), Smooth(R, 0, 1, 0),
              Smooth(W - R, 0, 1, 0), Smooth(W, R, 0, 1), Smooth(W, H - R, 0, 1), Smooth(W - R, H, -1, 0)};
    case 3:
      return {Smooth(R, H, -1, 0), Smooth(0, H - R, 0, -1), Smooth(0, R, 0, -1), Smooth(R, 0, 1, 0),
              Turn(W, 0, 1, 0, 0, 1), Turn(W, H, 0, 1, -1, 0)};
    case 4:
      return {Smooth(R, H, -1, 0), Smooth(0, H - R, 0, -1), Smooth(0, R, 0, -1), Smooth(R, 0, 1, 0),
              Smooth(W - r, 0, 1, 0), Smooth(W, halfH, 0, 1), Smooth(W - r, H, -1, 0)};
    case 5:
      return {Turn(0, H, -1, 0, 0, -1), Smooth(0, lowH, 0, -1), Smooth(fifthW, 0, 1, 0),
              Smooth(W - fifthW, 0, 1, 0), Smooth(W, lowH, 0, 1), Turn(W, H, 0, 1, -1, 0)};
    case 6:
      return {Turn(0, H, -1, 0, 0, -1), Smooth(0, lowH, 0, -1), Smooth(fifthW, 0, 1, 0),
              Turn(W, 0, 1, 0, 0, 1), Turn(W, H, 0, 1, -1, 0)};
    case 7:
      return {Turn(0, H, -1, 0, 0, -1), Smooth(0, lowH, 0, -1), Smooth(fifthW, 0, 1, 0),
              Smooth(W - fifteenthW, 0, 1, 0), Smooth(W, halfH, 0, 1), Smooth(W - fifteenthW, H, -1, 0)};
    case 8:
      return {Turn(0, H, -1, 0, 0, -1), Smooth(0, lowH, 0, -1), Smooth(fifthW, 0, 1, 0),
              Smooth(W, 0, 1, 0), Smooth(W, halfH, 0, 1), Smooth(W - fifteenthW, H, -1, 0)};
    case 9:
      return {Turn(0, H, -1, 0, 0, -1), Smooth(0, lowH, 0, -1), Smooth(fifthW, 0, 1, 0),
              Smooth(W, 0, 1, 0), Smooth(W, H - lowH, 0, 1), Smooth(W - fifthW, H, -1, 0)};
    case 10:
      return {Smooth(r, H, -1, 0), Smooth(0, halfH, 0, -1), Smooth(r, 0, 1, 0),
              Smooth(W - r, 0, 1, 0), Smooth(W, halfH, 0, 1), Smooth(W - r, H, -1, 0)};
    default:  // 0 and any other value: the ellipse
      return {Smooth(0, halfH, 0, -1), Smooth(halfW, 0, 1, 0), Smooth(W, halfH, 0, 1), Smooth(halfW, H, -1, 0)};
  }
}

void Normalise(float& x, float& y) {
  float len = std::sqrt(x * x + y * y);
  if (len > 0) {
    x /= len;
    y /= len;
  }
}

// Hermite cubic of one coordinate, with the tangents rescaled to the coordinate's travel.
void Hermite(float p0, float p1, float d0, float d1, float& a0, float& a1, float& a2, float& a3) {
  const float sum = std::fabs(d0) + std::fabs(d1);
  a0 = p0;
  if (sum >= 0.0001f) {
    // The scale makes the two tangents' sizes average the distance travelled. From 0 to 10 with d0
    // = d1 = 1, k is 10 and the curve is the straight 10t; with d0 = 1 and d1 = 0, k is 20 and it
    // is 20t - 10t^2, which still ends at 10.
    const float k = 2.0f * std::fabs(p1 - p0) / sum;
    a1 = k * d0;
    a2 = 3.0f * (p1 - p0) - k * (2.0f * d0 + d1);
    a3 = 2.0f * (p0 - p1) + k * (d0 + d1);
  } else {
    // With no direction in this coordinate the curve eases from p0 to p1 with zero slope at both
    // ends, and stays constant when they are equal.
    a1 = 0;
    a2 = 3.0f * (p1 - p0);
    a3 = 2.0f * (p0 - p1);
  }
}

// The end t = 1 is left out because it is the next segment's t = 0; a shared node would otherwise
// count twice.
bool InUnitRange(double t) { return t >= 0.0 && t < 1.0; }

}  // namespace

std::optional<float> SolveCubic(float a3f, float a2f, float a1f, float a0f) {
  const double a3 = a3f, a2 = a2f, a1 = a1f, a0 = a0f;
  // A leading coefficient is judged against the size of the lower ones, so a nearly straight
  // segment drops to a simpler form instead of dividing by almost nothing. The separate tests for
  // exact zero cover a tolerance of zero.
  const double tol = 0.00001 * (std::fabs(a2) + std::fabs(a1) + std::fabs(a0));
  auto accept = [](double t) -> std::optional<float> {
    if (InUnitRange(t)) return static_cast<float>(t);
    return std::nullopt;
  };
  if (std::fabs(a3) < tol || a3 == 0.0) {
    if (std::fabs(a2) >= tol && a2 != 0.0) {
      const double D = a1 * a1 - 4.0 * a2 * a0;
      // A double root only touches the line without crossing it, so it is not reported.
      if (D <= 0) return std::nullopt;
      const double s = std::sqrt(D);
      if (auto t = accept((s - a1) / (2.0 * a2))) return t;
      return accept((-s - a1) / (2.0 * a2));
    }
    if (std::fabs(a1) >= tol && a1 != 0.0) return accept(-a0 / a1);
    return std::nullopt;
  }
  const double third = 0.33333334f;
  const double a = a2 / a3, b = a1 / a3, c = a0 / a3;
  const double Q = (a * a - 3.0 * b) * 0.11111111f;
  const double R = (a * (2.0 * a * a - 9.0 * b) + 27.0 * c) * 0.018518519f;
  const double Q3 = Q * Q * Q;
  const double aThird = a * third;
  // Here there is one real root, or a repeated one. For t^3 - 0.125, Q is 0 and R is -0.0625, so A
  // is the cube root of 0.125 and the answer is 0.5.
  if (R * R >= Q3) {
    const double root = std::sqrt(R * R - Q3);
    // The branch on the sign of R keeps the base of pow from going negative, which would give NaN
    // for a fractional exponent.
    const double A = R <= 0 ? std::pow(root - R, third) : -std::pow(R + root, third);
    const double B = std::fabs(A) > 0.0001 ? Q / A : 0.0;
    if (auto t = accept(A + B - aThird)) return t;
    // When A and B agree the other two roots coincide and are real, so that value is tried as
    // well.
    if (std::fabs(A - B) < 0.0001) return accept(-(A + B) / 2.0 - aThird);
    return std::nullopt;
  }
  if (Q3 < 0.0001 || Q < 0) return std::nullopt;
  const double ratio = R / std::sqrt(Q3);
  if (ratio < -1.0 || ratio > 1.0) return std::nullopt;
  const double theta = std::acos(ratio);
  const double twoPi = 6.2831855f;
  const double m = -2.0 * std::sqrt(Q);
  // Three real roots, tried in a fixed order, and the first in range wins. For roots 0.25, 2 and
  // 3, theta is about 1.10 and m about -1.607, so this first candidate is -1.5 + 1.75 = 0.25.
  if (auto t = accept(m * std::cos(theta * third) - aThird)) return t;
  if (auto t = accept(m * std::cos((theta + twoPi) * third) - aThird)) return t;
  return accept(m * std::cos((theta - twoPi) * third) - aThird);
}

void ShapeOutline::Build(const ShapeStyle& style, int width, int height) {
  width_ = width;
  height_ = height;
  const float W = static_cast<float>(width), H = static_cast<float>(height);
  std::vector<NodeEntry> table = NodeTable(style.type, W, H);
  nodes_.assign(table.size(), OutlineNode{});
  // All nodes are placed before any segment is fitted, because each segment needs the final
  // position of the node after it.
  for (size_t i = 0; i < table.size(); ++i) {
    NodeEntry s = table[i];
    if (style.mirrorV) {
      s.y = H - s.y;
      s.inY = -s.inY;
      s.outY = -s.outY;
    }
    if (style.mirrorH) {
      s.x = W - s.x;
      s.inX = -s.inX;
      s.outX = -s.outX;
    }
    // Reach half a pixel beyond the box, and keep every node off whole pixel coordinates so no
    // line passes exactly through one.
    if (s.x == 0) s.x = -0.5f;
    if (s.y == 0) s.y = -0.5f;
    if (s.x == W) s.x = W + 0.5f;
    if (s.y == H) s.y = H + 0.5f;
    // In a box 40 wide, x = 0 ends up at -0.62345 and x = 40 at 40.37655.
    s.x -= 0.12345f;
    s.y -= 0.12345f;
    OutlineNode& n = nodes_[i];
    n.x = s.x;
    n.y = s.y;
    n.inX = s.inX;
    n.inY = s.inY;
    n.outX = s.outX;
    n.outY = s.outY;
  }

  // F weighs the curve's own direction and G the straight chord. Sharpness 25 gives 0.75 and 0.25;
  // at 100 only the chord is left and each segment is a straight line.
  const float F = static_cast<float>(100 - style.sharpness) * 0.01f;
  const float G = 1.0f - F;
  const size_t count = nodes_.size();
  for (size_t i = 0; i < count; ++i) {
    OutlineNode& P = nodes_[i];
    const OutlineNode& N = nodes_[(i + 1) % count];
    float cx = N.x - P.x, cy = N.y - P.y;
    float t0x = P.outX, t0y = P.outY, t1x = N.inX, t1y = N.inY;
    if (t0x == 0 && t0y == 0) {
      t0x = cx;
      t0y = cy;
    }
    if (t1x == 0 && t1y == 0) {
      t1x = cx;
      t1y = cy;
    }
    // Directions are brought to unit length first, so the blend depends on the sharpness and not
    // on how far apart the nodes are.
    Normalise(t0x, t0y);
    Normalise(t1x, t1y);
    Normalise(cx, cy);
    const float T0x = F * t0x + G * cx, T0y = F * t0y + G * cy;
    const float T1x = F * t1x + G * cx, T1y = F * t1y + G * cy;
    Hermite(P.x, N.x, T0x, T1x, P.ax0, P.ax1, P.ax2, P.ax3);
    Hermite(P.y, N.y, T0y, T1y, P.ay0, P.ay1, P.ay2, P.ay3);
  }
}

SpanRecord ShapeOutline::RowSpan(int y) const { return LineSpan(y, true); }
SpanRecord ShapeOutline::ColumnSpan(int x) const { return LineSpan(x, false); }

SpanRecord ShapeOutline::LineSpan(int index, bool row) const {
  // A row runs along the width and a column along the height, so size is the pixel count along the
  // line.
  const int size = row ? width_ : height_;
  const float line = static_cast<float>(index);
  float crossing[2];
  int found = 0;
  for (const OutlineNode& n : nodes_) {
    // Solve along the coordinate the line fixes, read the crossing on the other one.
    std::optional<float> t = row ? SolveCubic(n.ay3, n.ay2, n.ay1, n.ay0 - line)
                                 : SolveCubic(n.ax3, n.ax2, n.ax1, n.ax0 - line);
    if (!t) continue;
    const float u = *t;
    crossing[found++] = row ? n.ax0 + n.ax1 * u + n.ax2 * u * u + n.ax3 * u * u * u
                            : n.ay0 + n.ay1 * u + n.ay2 * u * u + n.ay3 * u * u * u;
    // The array holds two crossings, so the search has to stop here.
    if (found == 2) break;
  }
  SpanRecord s;
  s.index = index;
  if (found < 2 || !std::isfinite(crossing[0]) || !std::isfinite(crossing[1])) {
    // The outline misses the line: the whole line counts as inside.
    s.start = 0;
    s.end = static_cast<float>(size - 1);
    s.first = 0;
    s.last = size - 1;
    return s;
  }
  // Crossings come in node order, which mirroring reverses, so they are sorted here.
  s.start = std::fmin(crossing[0], crossing[1]);
  s.end = std::fmax(crossing[0], crossing[1]);
  // Only pixel centres between the crossings count: 11.10 and 28.65 give pixels 12..28.
  const float first = std::ceil(s.start), last = std::floor(s.end);
  // Crossings at 14.78 and 14.97 round to 15 and 14, an empty span. Spans wholly outside the box
  // end here too.
  if (first >= static_cast<float>(size) || last < 0 || last < first) {
    // Both crossings fall between the same two pixel centres (a pointed tip): no pixel inside.
    s.first = 0;
    s.last = -1;
    return s;
  }
  // The outline reaches past the box, so both ends are clamped: 40.37655 in a width of 40 gives
  // last = 39. Comparing as floats first keeps the conversion to int in range.
  s.first = first < 0 ? 0 : static_cast<int>(first);
  s.last = last > static_cast<float>(size - 1) ? size - 1 : static_cast<int>(last);
  return s;
}

}  // namespace btnforge
