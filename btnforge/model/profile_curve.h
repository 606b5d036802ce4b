#pragma once
// Piecewise quadratic curves y(x) that shape the bevel ramps and the extrusions.

namespace btnforge {

class ProfileCurve {
 public:
  static constexpr int kMaxPoints = 21;
  static constexpr int kMaxSegments = 10;

  // The border-shape profile of a type (0..5; other values act as 3), sy = 1.
  void Build(int type, float sx);
  // The extrusion profile of one direction: method 0 or 1, split groove on/off at a position 0..1.
  void BuildExtrusion(int method, bool split, float splitPosition, float sy);
  // Turns the control points into segments, scaled by (sx, sy).
  void MakeSegments(float sx, float sy);
  // y at x; 0 beyond the last segment's end.
  float Evaluate(float x) const;
  // y[i] = Evaluate(x[i]) for n values (vectorised where the processor allows, same results).
  void EvaluateMany(const float* x, float* y, int n) const;
  // y[k] = Evaluate((first + k - start) / length) for k in 0..n-1: the profile along a span.
  void EvaluateAlong(int first, int n, float start, float length, float* y) const;

  int PointCount() const { return pointCount_; }
  int SegmentCount() const { return segmentCount_; }

 private:
  struct Segment {
    float x0, x1, x2;  // x(t) = x0 + x1 t + x2 t^2
    float y0, y1, y2;
    float endX, endY;
  };
  void SetPoints(const float (*points)[2], int count);
  void EvaluateEight(const float* x, float* y) const;

  float points_[kMaxPoints][2] = {};
  int pointCount_ = 0;
  Segment segments_[kMaxSegments] = {};
  int segmentCount_ = 0;
};

}  // namespace btnforge
