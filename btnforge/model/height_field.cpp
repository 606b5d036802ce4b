#include "btnforge/model/height_field.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "btnforge/model/column_jitter.h"
#include "btnforge/model/parallel_rows.h"
#include "btnforge/model/profile_curve.h"
#include "common/random15.h"

namespace btnforge {

namespace {

bool SameSpan(const SpanRecord& a, const SpanRecord& b) {
  return a.first == b.first && a.last == b.last && a.start == b.start && a.end == b.end;
}

// The horizontal pass on one span: c = profile * d (0 without horizontal extrusion); a pixel
// with a ramp becomes its border-shaped value (times c with horizontal extrusion), any other c.
void CombineScalar(float* line, const float* profile, const float* shaped, int from, int n, float d, bool extrudeH) {
  for (int k = from; k < n; ++k) {
    const float cval = extrudeH ? profile[k] * d : 0.0f;
    float& h = line[k];
    if (h != 0) {
      h = extrudeH ? shaped[k] * cval : shaped[k];
    } else {
      h = cval;
    }
  }
}

#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target("avx2"))) void CombineAvx2(float* line, const float* profile, const float* shaped, int n, float d,
                                                bool extrudeH) {
  int k = 0;
  const __m256 dd = _mm256_set1_ps(d), zero = _mm256_setzero_ps();
  for (; k + 8 <= n; k += 8) {
    const __m256 h = _mm256_loadu_ps(line + k);
    const __m256 c = extrudeH ? _mm256_mul_ps(_mm256_loadu_ps(profile + k), dd) : zero;
    const __m256 b = _mm256_loadu_ps(shaped + k);
    const __m256 raisedValue = extrudeH ? _mm256_mul_ps(b, c) : b;
    const __m256 raised = _mm256_cmp_ps(h, zero, _CMP_NEQ_UQ);
    _mm256_storeu_ps(line + k, _mm256_blendv_ps(c, raisedValue, raised));
  }
  CombineScalar(line, profile, shaped, k, n, d, extrudeH);
}
#endif

void CombineRow(float* line, const float* profile, const float* shaped, int n, float d, bool extrudeH) {
#if defined(__x86_64__) && defined(__GNUC__)
  static const bool vector = __builtin_cpu_supports("avx2");
  if (vector) return CombineAvx2(line, profile, shaped, n, d, extrudeH);
#endif
  CombineScalar(line, profile, shaped, 0, n, d, extrudeH);
}

// A ramp value combined with what is already there: the lower one wins.
inline void CombineRamp(float& height, float v) { height = height == 0 ? v : std::fmin(height, v); }

// The bevel is (border width + kBevelWidthBias) * kBevelWidthPerUnit of the picture's
// diagonal, or kThinBevel of it when the border width gives nothing; never under one pixel.
constexpr float kBevelWidthBias = 0.2f;
constexpr float kBevelWidthPerUnit = 0.05f;
constexpr float kThinBevel = 0.01f;
// An extrusion depth is a percentage of the picture's side; a side without extrusion gets
// the depth kFlatDepth.
constexpr float kPercent = 0.01f;
constexpr float kFlatDepth = 0.01f;
// The jitter's amplitude is this fraction of the picture's diagonal.
constexpr float kJitterPerDiagonal = 0.0001f;

// What the two extrusion passes share.
struct Extrusion {
  bool h = false, v = false;  // horizontal and vertical extrusion on
  float M = 0;                // the larger of the two depths
  float hScale = 0, vScale = 0;  // each depth over M: the row and column profiles' heights
};

Extrusion ExtrusionOf(const ButtonParams& block, float Wf, float Hf) {
  Extrusion e;
  e.h = block.extrudeH != 0;
  e.v = block.extrudeV != 0;
  const float U = e.v ? static_cast<float>(block.depthV) * Hf * kPercent : kFlatDepth;
  const float V = e.h ? static_cast<float>(block.depthH) * Wf * kPercent : kFlatDepth;
  e.M = std::fmax(U, V);
  e.vScale = U / e.M;
  e.hScale = V / e.M;
  return e;
}

// The bevel width in pixels for a W x H picture.
float BevelWidth(const ButtonParams& block, float Wf, float Hf) {
  float c = (block.borderWidth + kBevelWidthBias) * kBevelWidthPerUnit;
  if (!(c > 0)) c = kThinBevel;
  const float cw = c * Wf, ch = c * Hf;
  // A bevel of zero pixels would divide by zero; it is at least one pixel.
  return std::fmax(std::trunc(std::sqrt(cw * cw + ch * ch)), 1.0f);
}

// First pass: the bevel ramps along the enabled edges, 0 to 1 over the bevel width. Left and
// right ramps row by row, then top and bottom column by column; each line only touches its
// own pixels. Where ramps meet the lower one wins.
void BevelPass(const ButtonParams& block, const ShapeSpans& spans, float* v) {
  const int W = spans.Width(), H = spans.Height();
  const float f = BevelWidth(block, static_cast<float>(W), static_cast<float>(H));
  auto at = [&](int x, int y) -> float& { return v[static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x)]; };
  const std::vector<SpanRecord>& rowSpans = spans.Rows();
  if (block.bevelLeft || block.bevelRight) {
    ParallelFor(static_cast<int>(rowSpans.size()), LinesPerSlice(W), [&](int begin, int end) {
      for (int i = begin; i < end; ++i) {
        const SpanRecord& s = rowSpans[static_cast<size_t>(i)];
        if (block.bevelLeft) {
          const int stop = std::min(s.last, static_cast<int>(std::ceil(s.start + f)));
          for (int x = s.first; x <= stop; ++x) at(x, s.index) = std::fmin(static_cast<float>(x) - s.start, f) / f;
        }
        if (block.bevelRight) {
          const int from = std::max(s.first, static_cast<int>(std::floor(s.end - f)));
          for (int x = from; x <= s.last; ++x) CombineRamp(at(x, s.index), std::fmin(s.end - static_cast<float>(x), f) / f);
        }
      }
    });
  }
  const std::vector<SpanRecord>& columnSpans = spans.Columns();
  if (block.bevelTop || block.bevelBottom) {
    ParallelFor(static_cast<int>(columnSpans.size()), LinesPerSlice(H), [&](int begin, int end) {
      for (int i = begin; i < end; ++i) {
        const SpanRecord& s = columnSpans[static_cast<size_t>(i)];
        if (block.bevelTop) {
          const int stop = std::min(s.last, static_cast<int>(std::ceil(s.start + f)));
          for (int y = s.first; y <= stop; ++y) CombineRamp(at(s.index, y), std::fmin(static_cast<float>(y) - s.start, f) / f);
        }
        if (block.bevelBottom) {
          const int from = std::max(s.first, static_cast<int>(std::floor(s.end - f)));
          for (int y = from; y <= s.last; ++y) CombineRamp(at(s.index, y), std::fmin(s.end - static_cast<float>(y), f) / f);
        }
      }
    });
  }
}

// Second pass, row by row (rows are independent): the ramps go through the border profile and
// meet the horizontal extrusion profile.
void RowPass(const ButtonParams& block, const ShapeSpans& spans, const Extrusion& e, float* v) {
  const int W = spans.Width();
  const float Wf = static_cast<float>(W);
  ProfileCurve border;
  border.Build(block.borderShape, 1.0f);
  ProfileCurve rowProfile;
  rowProfile.BuildExtrusion(block.profileMethodH, block.splitH != 0, block.splitPosH, e.hScale);
  const std::vector<SpanRecord>& rows = spans.Rows();
  const bool anyBevel = block.bevelLeft || block.bevelRight || block.bevelTop || block.bevelBottom;
  ParallelFor(static_cast<int>(rows.size()), LinesPerSlice(W), [&](int begin, int end) {
    std::vector<float> profile(static_cast<size_t>(W)), shaped(static_cast<size_t>(W));
    for (int i = begin; i < end; ++i) {
      const SpanRecord& s = rows[static_cast<size_t>(i)];
      if (s.Empty()) continue;
      const float length = s.end - s.start;
      const float d = e.v ? 1.0f : length / Wf;
      const int n = s.last - s.first + 1;
      float* line = v + static_cast<size_t>(s.index) * static_cast<size_t>(W) + s.first;
      if (e.h) {
        // Rows with the same span as the row before share its profile values.
        const bool same = i > begin && SameSpan(rows[static_cast<size_t>(i - 1)], s);
        if (!same) rowProfile.EvaluateAlong(s.first, n, s.start, length, profile.data());
      }
      // Only the bevel ramps are non-zero before this pass; they go through the border profile.
      if (anyBevel) {
        for (int k = 0; k < n; k += 8) {
          const int m = std::min(8, n - k);
          bool raised = false;
          for (int j = 0; j < m; ++j) raised |= line[k + j] != 0;
          if (raised) border.EvaluateMany(line + k, shaped.data() + k, m);
        }
      }
      CombineRow(line, profile.data(), shaped.data(), n, d, e.h);
    }
  });
}

// Third pass, with one jitter draw per pixel, column by column in x order: the vertical
// extrusion profile and the jitter. Each column draws from the generator skipped past the
// draws of the columns before it, so the columns can be walked in blocks, row by row, and over
// a few threads.
void ColumnPass(const ButtonParams& block, const ShapeSpans& spans, const Extrusion& e, wg::Random15& random, float* v) {
  const int W = spans.Width(), H = spans.Height();
  const float Wf = static_cast<float>(W), Hf = static_cast<float>(H);
  ProfileCurve columnProfile;
  columnProfile.BuildExtrusion(block.profileMethodV, block.splitV != 0, block.splitPosV, e.vScale);
  const std::vector<SpanRecord>& columns = spans.Columns();
  const size_t columnCount = columns.size();
  std::vector<uint64_t> drawsBefore(columnCount + 1, 0);
  for (size_t i = 0; i < columnCount; ++i) {
    const SpanRecord& s = columns[i];
    drawsBefore[i + 1] = drawsBefore[i] + (s.Empty() ? 0 : static_cast<uint64_t>(s.last - s.first + 1));
  }
  const uint32_t startState = random.State();
  const float A = std::sqrt(Wf * Wf + Hf * Hf) * kJitterPerDiagonal;
  constexpr int kBlock = ColumnBlock::kColumns;
  const int blocks = static_cast<int>((columnCount + kBlock - 1) / kBlock);
  const ColumnPassConstants constants{e.v, e.M, A};
  ParallelFor(blocks, LinesPerSlice(static_cast<long long>(kBlock) * H), [&](int beginBlock, int endBlock) {
    std::vector<float> values(static_cast<size_t>(H));
    // The column profiles of a block, row by row: [(y - top) * 64 + column].
    std::vector<float> profiles(e.v ? static_cast<size_t>(kBlock) * static_cast<size_t>(H) : 0);
    ColumnBlock b;
    for (int blockIndex = beginBlock; blockIndex < endBlock; ++blockIndex) {
      const size_t c0 = static_cast<size_t>(blockIndex) * kBlock;
      const size_t c1 = std::min(columnCount, c0 + kBlock);
      b.count = static_cast<int>(c1 - c0);
      b.x0 = static_cast<int>(c0);
      b.top = H;
      b.bottom = -1;
      for (size_t c = c0; c < c1; ++c) {
        const SpanRecord& s = columns[c];
        const size_t k = c - c0;
        b.first[k] = s.first;
        b.last[k] = s.last;
        b.state[k] = wg::Random15::Advance(startState, drawsBefore[c]);
        b.dScale[k] = e.h ? 1.0f : (s.end - s.start) / Hf;
        if (!s.Empty()) {
          b.top = std::min(b.top, s.first);
          b.bottom = std::max(b.bottom, s.last);
        }
      }
      if (e.v) {
        for (size_t c = c0; c < c1; ++c) {
          const SpanRecord& s = columns[c];
          if (s.Empty()) continue;
          const int n = s.last - s.first + 1;
          // Columns with the same span as the one before share its profile values.
          if (c == c0 || !SameSpan(columns[c - 1], s)) columnProfile.EvaluateAlong(s.first, n, s.start, s.end - s.start, values.data());
          for (int k = 0; k < n; ++k) {
            profiles[static_cast<size_t>(s.first + k - b.top) * kBlock + (c - c0)] = values[static_cast<size_t>(k)];
          }
        }
        b.profile = profiles.data();
      }
      JitterColumns(b, v, W, constants);
    }
  });
  random.SetState(wg::Random15::Advance(startState, drawsBefore.back()));
}

}  // namespace

bool HeightField::Assign(int width, int height, std::vector<float> values) {
  if (width <= 0 || height <= 0 || values.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return false;
  width_ = width;
  height_ = height;
  values_ = std::move(values);
  return true;
}

bool HeightField::Build(const ButtonParams& block, const ShapeSpans& spans) {
  return Build(block, spans, wg::ProcessRandom());
}

bool HeightField::Build(const ButtonParams& block, const ShapeSpans& spans, wg::Random15& random) {
  const int W = spans.Width(), H = spans.Height();
  if (W <= 0 || H <= 0 || W != block.width || H != block.height) return false;
  width_ = W;
  height_ = H;
  values_.resize(static_cast<size_t>(W) * static_cast<size_t>(H));
  float* v = values_.data();
  ParallelFor(H, LinesPerSlice(W), [&](int begin, int end) {
    std::fill(v + static_cast<size_t>(begin) * static_cast<size_t>(W), v + static_cast<size_t>(end) * static_cast<size_t>(W), 0.0f);
  });
  const Extrusion extrusion = ExtrusionOf(block, static_cast<float>(W), static_cast<float>(H));
  BevelPass(block, spans, v);
  RowPass(block, spans, extrusion, v);
  ColumnPass(block, spans, extrusion, random, v);
  return true;
}

}  // namespace btnforge
