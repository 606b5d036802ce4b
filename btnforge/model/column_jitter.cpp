/*
 * Adds random jitter to a block of height field columns and scales their relief by the depth,
 * changing the field in place. Rows run from top to bottom, and a column's generator state moves
 * on by one draw for each pixel inside its span, so the row order decides which pixel gets which
 * number. JitterColumns chooses between an AVX2 path, eight columns at a time, and the scalar
 * JitterRange, which also finishes the columns left over. The two paths hold the same formulas, so
 * a change to one belongs in the other too.
 */
#include "btnforge/model/column_jitter.h"

#include <cstddef>

#include "btnforge/model/lighting.h"
#include "common/random15.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BTNFORGE_COLUMN_AVX2 1
#endif

namespace btnforge {

namespace {

// An inside pixel with neither relief nor vertical extrusion.
constexpr float kFlatHeight = 0.01f;

// One pixel: the jitter n plus the relief scaled by the depth.
inline float Jittered(float h, float n, float p, float d, const ColumnPassConstants& k) {
  // With n = 0.1, p = 0.5, d = 1 and M = 10, a height of 0.5 gives 0.1 + 2.5 = 2.6, and a height
  // of 0 gives 0.1 + 5 = 5.1: zero marks a flat pixel, which takes the profile alone.
  if (k.extrudeV) return h != 0 ? n + h * p * d * k.M : p * d * k.M + n;
  return h != 0 ? n + h * k.M : n + kFlatHeight;
}

void JitterRange(ColumnBlock& b, float* field, int width, const ColumnPassConstants& k, int fromColumn, int toColumn,
                 int y) {
  float* line = field + static_cast<size_t>(y) * static_cast<size_t>(width) + b.x0;
  const float* profileRow = b.profile ? b.profile + static_cast<size_t>(y - b.top) * ColumnBlock::kColumns : nullptr;
  for (int c = fromColumn; c < toColumn; ++c) {
    // A pixel outside the span draws no number, so the column's state stays where it was. An empty
    // span fails this test in every row.
    if (y < b.first[c] || y > b.last[c]) continue;
    wg::Random15 r(b.state[c]);
    const float n = static_cast<float>(r.Next()) * kRandomUnit * k.A;
    b.state[c] = r.State();
    line[c] = Jittered(line[c], n, profileRow ? profileRow[c] : 0.0f, b.dScale[c], k);
  }
}

#ifdef BTNFORGE_COLUMN_AVX2
__attribute__((target("avx2"))) void JitterColumnsAvx2(ColumnBlock& b, float* field, int width,
                                                       const ColumnPassConstants& k) {
  // A count of 20 gives 2 groups; columns 16 to 19 go to JitterRange below.
  const int groups = b.count / 8;
  const __m256i mul = _mm256_set1_epi32(static_cast<int>(wg::Random15::kMultiplier));
  const __m256i add = _mm256_set1_epi32(static_cast<int>(wg::Random15::kIncrement));
  const __m256i low15 = _mm256_set1_epi32(0x7FFF);
  const __m256 unit = _mm256_set1_ps(kRandomUnit), amplitude = _mm256_set1_ps(k.A);
  const __m256 M = _mm256_set1_ps(k.M), flat = _mm256_set1_ps(kFlatHeight), zero = _mm256_setzero_ps();
  for (int y = b.top; y <= b.bottom; ++y) {
    float* line = field + static_cast<size_t>(y) * static_cast<size_t>(width) + b.x0;
    const float* profileRow = b.profile ? b.profile + static_cast<size_t>(y - b.top) * ColumnBlock::kColumns : nullptr;
    const __m256i yy = _mm256_set1_epi32(y);
    for (int g = 0; g < groups; ++g) {
      const int c = 8 * g;
      const __m256i first = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b.first + c));
      const __m256i last = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b.last + c));
      // first <= y <= last
      const __m256i in = _mm256_andnot_si256(_mm256_or_si256(_mm256_cmpgt_epi32(first, yy), _mm256_cmpgt_epi32(yy, last)),
                                             _mm256_set1_epi32(-1));
      if (_mm256_testz_si256(in, in)) continue;
      __m256i state = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b.state + c));
      const __m256i next = _mm256_add_epi32(_mm256_mullo_epi32(state, mul), add);
      // All eight lanes were stepped, but those outside their span keep the old state; otherwise
      // their later numbers would differ from the scalar path.
      state = _mm256_blendv_epi8(state, next, in);
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(b.state + c), state);
      // Bits 16 to 30 of the new state are the draw, 0 to 32767.
      const __m256 r = _mm256_cvtepi32_ps(_mm256_and_si256(_mm256_srli_epi32(next, 16), low15));
      const __m256 n = _mm256_mul_ps(_mm256_mul_ps(r, unit), amplitude);
      const __m256 h = _mm256_loadu_ps(line + c);
      // The unordered compare counts a NaN height as raised, as h != 0 does in Jittered.
      const __m256 raised = _mm256_cmp_ps(h, zero, _CMP_NEQ_UQ);
      __m256 value;
      if (k.extrudeV) {
        // Read only for vertical extrusion, which needs b.profile to be set; without it profileRow
        // may be null.
        const __m256 p = _mm256_loadu_ps(profileRow + c);
        const __m256 d = _mm256_loadu_ps(b.dScale + c);
        const __m256 onRelief = _mm256_add_ps(n, _mm256_mul_ps(_mm256_mul_ps(_mm256_mul_ps(h, p), d), M));
        const __m256 onFlat = _mm256_add_ps(_mm256_mul_ps(_mm256_mul_ps(p, d), M), n);
        value = _mm256_blendv_ps(onFlat, onRelief, raised);
      } else {
        value = _mm256_blendv_ps(_mm256_add_ps(n, flat), _mm256_add_ps(n, _mm256_mul_ps(h, M)), raised);
      }
      // The store covers all eight floats, so lanes outside their span get their old height back.
      _mm256_storeu_ps(line + c, _mm256_blendv_ps(h, value, _mm256_castsi256_ps(in)));
    }
    JitterRange(b, field, width, k, groups * 8, b.count, y);
  }
}
#endif

}  // namespace

void JitterColumns(ColumnBlock& b, float* field, int width, const ColumnPassConstants& k) {
#ifdef BTNFORGE_COLUMN_AVX2
  // The processor is asked once, on the first call.
  static const bool vector = __builtin_cpu_supports("avx2");
  if (vector) {
    JitterColumnsAvx2(b, field, width, k);
    return;
  }
#endif
  for (int y = b.top; y <= b.bottom; ++y) JitterRange(b, field, width, k, 0, b.count, y);
}

}  // namespace btnforge
