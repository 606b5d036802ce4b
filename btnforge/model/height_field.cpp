#include "btnforge/model/height_field.h"

#include <algorithm>
#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#endif

#include "btnforge/model/column_jitter.h"
#include "btnforge/model/parallel_rows.h"
#include "btnforge/model/profile_curve.h"
#include "btnforge/model/random15.h"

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

}  // namespace

bool HeightField::Assign(int width, int height, std::vector<float> values) {
  if (width <= 0 || height <= 0 || values.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) return false;
  width_ = width;
  height_ = height;
  values_ = std::move(values);
  return true;
}

bool HeightField::Build(const ButtonParams& block, const ShapeSpans& spans) {
  return Build(block, spans, ProcessRandom());
}

bool HeightField::Build(const ButtonParams& block, const ShapeSpans& spans, Random15& random) {
  const int W = spans.Width(), H = spans.Height();
  if (W <= 0 || H <= 0 || W != block.width || H != block.height) return false;
  width_ = W;
  height_ = H;
  values_.assign(static_cast<size_t>(W) * static_cast<size_t>(H), 0.0f);
  const float Wf = static_cast<float>(W), Hf = static_cast<float>(H);
  float* v = values_.data();
  auto at = [&](int x, int y) -> float& { return v[static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x)]; };

  // Bevel ramps.
  float c = (block.borderWidth + 0.2f) * 0.05f;
  if (!(c > 0)) c = 0.01f;
  const float cw = c * Wf, ch = c * Hf;
  // A bevel of zero pixels would divide by zero; it is at least one pixel.
  const float f = std::fmax(std::trunc(std::sqrt(cw * cw + ch * ch)), 1.0f);
  // Left and right ramps row by row, then top and bottom column by column; each line only
  // touches its own pixels.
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

  // Depths.
  const bool extrudeH = block.extrudeH != 0, extrudeV = block.extrudeV != 0;
  const float U = extrudeV ? static_cast<float>(block.depthV) * Hf * 0.01f : 0.01f;
  const float V = extrudeH ? static_cast<float>(block.depthH) * Wf * 0.01f : 0.01f;
  const float M = std::fmax(U, V);
  const float vScale = U / M, hScale = V / M;

  ProfileCurve border;
  border.Build(block.borderShape, 1.0f);
  ProfileCurve rowProfile, columnProfile;
  rowProfile.BuildExtrusion(block.profileMethodH, block.splitH != 0, block.splitPosH, hScale);
  columnProfile.BuildExtrusion(block.profileMethodV, block.splitV != 0, block.splitPosV, vScale);

  // Horizontal pass: rows are independent.
  const std::vector<SpanRecord>& rows = spans.Rows();
  const bool anyBevel = block.bevelLeft || block.bevelRight || block.bevelTop || block.bevelBottom;
  ParallelFor(static_cast<int>(rows.size()), LinesPerSlice(W), [&](int begin, int end) {
    std::vector<float> profile(static_cast<size_t>(W)), shaped(static_cast<size_t>(W));
    for (int i = begin; i < end; ++i) {
      const SpanRecord& s = rows[static_cast<size_t>(i)];
      if (s.Empty()) continue;
      const float length = s.end - s.start;
      const float d = extrudeV ? 1.0f : length / Wf;
      const int n = s.last - s.first + 1;
      float* line = v + static_cast<size_t>(s.index) * static_cast<size_t>(W) + s.first;
      if (extrudeH) {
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
      CombineRow(line, profile.data(), shaped.data(), n, d, extrudeH);
    }
  });

  // Vertical pass, with one jitter draw per pixel, column by column in x order. Each column
  // draws from the generator skipped past the draws of the columns before it, so the columns
  // can be walked in blocks, row by row, and over a few threads.
  const std::vector<SpanRecord>& columns = spans.Columns();
  const size_t columnCount = columns.size();
  std::vector<uint64_t> drawsBefore(columnCount + 1, 0);
  for (size_t i = 0; i < columnCount; ++i) {
    const SpanRecord& s = columns[i];
    drawsBefore[i + 1] = drawsBefore[i] + (s.Empty() ? 0 : static_cast<uint64_t>(s.last - s.first + 1));
  }
  const uint32_t startState = random.State();
  const float A = std::sqrt(Wf * Wf + Hf * Hf) * 0.0001f;
  constexpr int kBlock = ColumnBlock::kColumns;
  const int blocks = static_cast<int>((columnCount + kBlock - 1) / kBlock);
  const ColumnPassConstants constants{extrudeV, M, A};
  ParallelFor(blocks, LinesPerSlice(static_cast<long long>(kBlock) * H), [&](int beginBlock, int endBlock) {
    std::vector<float> values(static_cast<size_t>(H));
    // The column profiles of a block, row by row: [(y - top) * 64 + column].
    std::vector<float> profiles(extrudeV ? static_cast<size_t>(kBlock) * static_cast<size_t>(H) : 0);
    ColumnBlock b;
    for (int block = beginBlock; block < endBlock; ++block) {
      const size_t c0 = static_cast<size_t>(block) * kBlock;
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
        b.state[k] = Random15::Advance(startState, drawsBefore[c]);
        b.dScale[k] = extrudeH ? 1.0f : (s.end - s.start) / Hf;
        if (!s.Empty()) {
          b.top = std::min(b.top, s.first);
          b.bottom = std::max(b.bottom, s.last);
        }
      }
      if (extrudeV) {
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
  random.SetState(Random15::Advance(startState, drawsBefore.back()));
  return true;
}

}  // namespace btnforge
