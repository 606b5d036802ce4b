/*
 * Turns a short list of control points into quadratic Bezier segments and finds the height y at a
 * given x. Build and BuildExtrusion choose the points, SetPoints stores them and MakeSegments
 * converts them to polynomial coefficients; until that has happened an evaluation gives 0.
 * Evaluate takes the first segment that reaches x, solves x(t) = x for t and returns y(t). The
 * array versions do the same, eight values at a time where AVX2 is present, so a change to the
 * arithmetic in Evaluate has to be repeated in EvaluateEight.
 */
#include "btnforge/model/profile_curve.h"

#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BTNFORGE_PROFILE_AVX2 1
#endif

namespace btnforge {

void ProfileCurve::SetPoints(const float (*points)[2], int count) {
  if (count > kMaxPoints) count = kMaxPoints;
  for (int i = 0; i < count; ++i) {
    points_[i][0] = points[i][0];
    points_[i][1] = points[i][1];
  }
  pointCount_ = count;
}

void ProfileCurve::Build(int type, float sx) {
  // Tables hold an odd number of points: even entries lie on the curve, odd ones only pull it, and
  // neighbouring segments share an end point.
  static const float k0[][2] = {{0, 0.01f}, {0.75f, 0.01f}, {1, 1}};
  static const float k1[][2] = {{0, 0.01f}, {0.5f, 0.5f}, {1, 1}};
  static const float k2[][2] = {{0, 0.01f},          {0, 1.5f},          {0.33333334f, 1.5f}, {0.6666667f, 1.2f},
                                {0.6666667f, 1.1f},  {0.6666667f, 1.0f}, {1, 1}};
  static const float k3[][2] = {{0, 0.01f}, {0, 2}, {1, 1}};
  static const float k4[][2] = {{0, 0.01f}, {0.25f, 0.65f}, {0.5f, 1.3f}, {0.75f, 1.15f}, {1, 1}};
  static const float k5[][2] = {{0, 1}, {0.25f, 0.75f}, {0.5f, 0.5f}, {0.75f, 0.75f}, {1, 1}};
  switch (type) {
    case 0: SetPoints(k0, 3); break;
    case 1: SetPoints(k1, 3); break;
    case 2: SetPoints(k2, 7); break;
    case 4: SetPoints(k4, 5); break;
    case 5: SetPoints(k5, 5); break;
    default: SetPoints(k3, 3); break;
  }
  MakeSegments(sx, 1.0f);
}

void ProfileCurve::BuildExtrusion(int method, bool split, float s, float sy) {
  const bool m = method != 0;
  if (!split) {
    // With method 0 the pulling points stand right above the ends, so the curve leaves x = 0
    // vertically. With method 1 they stand at 0.25 and 0.75, which makes x linear in t.
    const float p[][2] = {{0, 0.01f}, {m ? 0.25f : 0.0f, 1}, {0.5f, 1}, {m ? 0.75f : 1.0f, 1}, {1, 0.01f}};
    SetPoints(p, 5);
  } else {
    // Maps a position of 0..1 to 0.1..0.9, which keeps the groove off the ends.
    const float g = 0.8f * s + 0.1f;
    // The ridge on the narrower side gets lower as the groove nears its end: s = 0.3 gives g =
    // 0.34, h1 = 0.37 and h2 = 1.
    const float h1 = g >= 0.5f ? 1.0f : g >= 0.25f ? 4.0f * g - 1.0f + 0.01f : 0.01f;
    const float h2 = g <= 0.5f ? 1.0f : g <= 0.75f ? 3.0f - 4.0f * g + 0.01f : 0.01f;
    const float l = m ? 0.25f * g : 0.0f;
    const float u = m ? 0.25f * g + 0.75f : 1.0f;
    // The third and fifth points are the midpoints of their neighbours, so adjoining segments
    // share a tangent and the curve has no kink there.
    const float p[][2] = {{0, 0.01f},
                          {l, h1},
                          {(l + g) / 2, (h1 + 0.01f) / 2},
                          {g, 0.01f},
                          {(g + u) / 2, (0.01f + h2) / 2},
                          {u, h2},
                          {1, 0.01f}};
    SetPoints(p, 7);
  }
  MakeSegments(1.0f, sy);
}

void ProfileCurve::MakeSegments(float sx, float sy) {
  // Seven points give three segments, and an empty list gives none.
  segmentCount_ = pointCount_ > 0 ? (pointCount_ - 1) / 2 : 0;
  if (segmentCount_ > kMaxSegments) segmentCount_ = kMaxSegments;
  for (int k = 0; k < segmentCount_; ++k) {
    const float* p0 = points_[2 * k];
    const float* p1 = points_[2 * k + 1];
    const float* p2 = points_[2 * k + 2];
    const float x0 = p0[0] * sx, x1 = p1[0] * sx, x2 = p2[0] * sx;
    const float y0 = p0[1] * sy, y1 = p1[1] * sy, y2 = p2[1] * sy;
    Segment& s = segments_[k];
    // The Bezier form (1-t)^2 p0 + 2t(1-t) p1 + t^2 p2, multiplied out into powers of t.
    s.x0 = x0;
    s.x1 = 2.0f * (x1 - x0);
    s.x2 = x0 - 2.0f * x1 + x2;
    s.y0 = y0;
    s.y1 = 2.0f * (y1 - y0);
    s.y2 = y0 - 2.0f * y1 + y2;
    s.endX = x2;
    s.endY = y2;
  }
}

float ProfileCurve::Evaluate(float x) const {
  for (int k = 0; k < segmentCount_; ++k) {
    const Segment& s = segments_[k];
    // Relies on the segment ends rising with k. The negated test also skips every segment for a
    // NaN, which therefore ends at the final 0.
    if (!(s.endX >= x)) continue;
    const float c2 = s.x2, c1 = s.x1, c0 = s.x0 - x;
    float t;
    if (std::fabs(c2) > 0.0001f) {
      // An x before the segment's start, or rounding, can make the discriminant negative; without
      // the clamp the root would be NaN.
      const float D = std::fmax(c1 * c1 - 4.0f * c2 * c0, 0.0f);
      const float root = std::sqrt(D);
      t = (-c1 - root) / (2.0f * c2);
      // Type 0 with sx = 1 at x = 0.625: c2 = -0.5, c1 = 1.5, D = 1, so the first root is 2.5,
      // outside 0..1, and the second, 0.5, is used. The height is then 0.01 + 0.99 * 0.25 =
      // 0.2575.
      if (t < 0 || t > 1) t = (root - c1) / (2.0f * c2);
    } else if (std::fabs(c1) >= 0.0001f) {
      t = -c0 / c1;
    } else {
      // The segment has almost no width in x, so no t can be solved for and its start height
      // stands for it.
      return s.y0;
    }
    return s.y0 + s.y1 * t + s.y2 * t * t;
  }
  return 0.0f;
}

#ifdef BTNFORGE_PROFILE_AVX2
// Eight values at once: the steps of Evaluate lane by lane, in the same order.
__attribute__((target("avx2"))) void ProfileCurve::EvaluateEight(const float* xs, float* ys) const {
  const __m256 x = _mm256_loadu_ps(xs);
  const __m256 signBit = _mm256_set1_ps(-0.0f);
  __m256 result = _mm256_setzero_ps();
  __m256 done = _mm256_setzero_ps();
  for (int k = 0; k < segmentCount_; ++k) {
    const Segment& s = segments_[k];
    // Lanes whose first segment with an end at or beyond x is this one.
    const __m256 here = _mm256_andnot_ps(done, _mm256_cmp_ps(_mm256_set1_ps(s.endX), x, _CMP_GE_OQ));
    if (_mm256_movemask_ps(here) == 0) continue;
    done = _mm256_or_ps(done, here);
    const __m256 c2 = _mm256_set1_ps(s.x2), c1 = _mm256_set1_ps(s.x1);
    const __m256 c0 = _mm256_sub_ps(_mm256_set1_ps(s.x0), x);
    __m256 value;
    // The coefficients are the same for all eight lanes, so the kind of equation is an ordinary
    // branch; only the choice of root differs by lane.
    if (std::fabs(s.x2) > 0.0001f) {
      const __m256 D = _mm256_max_ps(
          _mm256_sub_ps(_mm256_mul_ps(c1, c1), _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(4.0f), c2), c0)),
          _mm256_setzero_ps());
      const __m256 root = _mm256_sqrt_ps(D);
      const __m256 twoC2 = _mm256_mul_ps(_mm256_set1_ps(2.0f), c2);
      // Flipping the sign bit negates exactly as the scalar minus does, zeros included; 0 - c1
      // would give +0 where -c1 gives -0.
      __m256 t = _mm256_div_ps(_mm256_sub_ps(_mm256_xor_ps(c1, signBit), root), twoC2);
      const __m256 outside = _mm256_or_ps(_mm256_cmp_ps(t, _mm256_setzero_ps(), _CMP_LT_OQ),
                                          _mm256_cmp_ps(t, _mm256_set1_ps(1.0f), _CMP_GT_OQ));
      t = _mm256_blendv_ps(t, _mm256_div_ps(_mm256_sub_ps(root, c1), twoC2), outside);
      value = _mm256_add_ps(_mm256_add_ps(_mm256_set1_ps(s.y0), _mm256_mul_ps(_mm256_set1_ps(s.y1), t)),
                            _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(s.y2), t), t));
    } else if (std::fabs(s.x1) >= 0.0001f) {
      const __m256 t = _mm256_div_ps(_mm256_xor_ps(c0, signBit), c1);
      value = _mm256_add_ps(_mm256_add_ps(_mm256_set1_ps(s.y0), _mm256_mul_ps(_mm256_set1_ps(s.y1), t)),
                            _mm256_mul_ps(_mm256_mul_ps(_mm256_set1_ps(s.y2), t), t));
    } else {
      value = _mm256_set1_ps(s.y0);
    }
    // Lanes that no segment claims keep the initial 0, like the last return of Evaluate.
    result = _mm256_blendv_ps(result, value, here);
  }
  _mm256_storeu_ps(ys, result);
}
#else
void ProfileCurve::EvaluateEight(const float* xs, float* ys) const {
  for (int i = 0; i < 8; ++i) ys[i] = Evaluate(xs[i]);
}
#endif

#ifdef BTNFORGE_PROFILE_AVX2
__attribute__((target("avx2"))) static void SpanArgumentsAvx2(int first, int n, float start, float length, float* out) {
  int k = 0;
  const __m256 s = _mm256_set1_ps(start), l = _mm256_set1_ps(length);
  const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7);
  for (; k + 8 <= n; k += 8) {
    // The index is summed as an integer and then converted, as in the scalar tail, so both round
    // alike.
    const __m256 x = _mm256_cvtepi32_ps(_mm256_add_epi32(_mm256_set1_epi32(first + k), lanes));
    _mm256_storeu_ps(out + k, _mm256_div_ps(_mm256_sub_ps(x, s), l));
  }
  for (; k < n; ++k) out[k] = (static_cast<float>(first + k) - start) / length;
}
#endif

void ProfileCurve::EvaluateAlong(int first, int n, float start, float length, float* y) const {
  // The arguments go into y first and are replaced by the values, eight at a time.
#ifdef BTNFORGE_PROFILE_AVX2
  static const bool vector = __builtin_cpu_supports("avx2");
  if (vector) {
    SpanArgumentsAvx2(first, n, start, length, y);
    // Reading and writing the same array works because EvaluateEight loads all eight arguments
    // before it stores, and the scalar tail reads x[i] before it writes y[i].
    EvaluateMany(y, y, n);
    return;
  }
#endif
  for (int k = 0; k < n; ++k) y[k] = Evaluate((static_cast<float>(first + k) - start) / length);
}

void ProfileCurve::EvaluateMany(const float* x, float* y, int n) const {
  int i = 0;
#ifdef BTNFORGE_PROFILE_AVX2
  static const bool vector = __builtin_cpu_supports("avx2");
  if (vector) {
    for (; i + 8 <= n; i += 8) EvaluateEight(x + i, y + i);
  }
#endif
  // Takes the last n % 8 values, or all of them without AVX2.
  for (; i < n; ++i) y[i] = Evaluate(x[i]);
}

}  // namespace btnforge
