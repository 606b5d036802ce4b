/*
 * Shrinks four supersampled rows to one output row, turning each 4 x 4 block into its
 * coverage-weighted mean colour and its mean coverage. ReduceBlockRow takes the AVX2 path when it
 * is compiled in and the CPU supports it, and the scalar path otherwise. The AVX2 path works on
 * eight blocks at a time and hands the remainder to ReduceScalar, so both must round alike: they
 * form the same integer sums and truncate the same float quotient.
 */
#include "btnforge/model/block_reduce.h"

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BTNFORGE_REDUCE_AVX2 1
#endif

namespace btnforge {

namespace {

// sum / weight in integers, for sum <= 255 * weight and weight <= 16 * 255. Computed as a float
// quotient: both are exact floats, and the rounded quotient never reaches the next integer (the
// gap is at least 1 / 4080, the rounding error below 255 * 2^-24), so truncating it is exact.
inline uint32_t WeightedMean(uint32_t sum, uint32_t weight) {
  return static_cast<uint32_t>(static_cast<float>(sum) / static_cast<float>(weight));
}

void ReduceScalar(const uint32_t* colour, const uint8_t* coverage, size_t stride, int from, int to, uint32_t* outColour,
                  uint8_t* outCoverage) {
  for (int bx = from; bx < to; ++bx) {
    uint32_t a = 0, r = 0, g = 0, b = 0;
    for (size_t j = 0; j < 4; ++j) {
      for (size_t i = 0; i < 4; ++i) {
        const size_t k = j * stride + static_cast<size_t>(4 * bx) + i;
        const uint32_t cov = coverage[k], c = colour[k];
        a += cov;
        r += ((c >> 16) & 0xFF) * cov;
        g += ((c >> 8) & 0xFF) * cov;
        b += (c & 0xFF) * cov;
      }
    }
    // One pixel 0xFF8000 at coverage 255 among 15 uncovered ones gives a = 255: the colour stays
    // 0xFF8000 and the coverage becomes 255 >> 4 = 15. The test for a = 0 avoids a division by
    // zero. The top byte of the input is ignored and that of the output is 0.
    outColour[bx] = a == 0 ? 0 : (WeightedMean(r, a) << 16) | (WeightedMean(g, a) << 8) | WeightedMean(b, a);
    outCoverage[bx] = static_cast<uint8_t>(a >> 4);
  }
}

#ifdef BTNFORGE_REDUCE_AVX2
struct Sums8 {
  __m256i a, r, g, b;
};

// Per-pixel column sums over the four rows of eight adjacent pixels (two blocks).
__attribute__((target("avx2"))) inline Sums8 ColumnSums8(const uint32_t* colour, const uint8_t* coverage, size_t stride) {
  const __m256i byte = _mm256_set1_epi32(0xFF);
  Sums8 s{_mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256(), _mm256_setzero_si256()};
  for (size_t j = 0; j < 4; ++j) {
    const __m256i c = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(colour + j * stride));
    // Loads exactly eight coverage bytes, so nothing beyond the eight pixels is read, and widens
    // them to match the 32-bit colour lanes.
    const __m256i cov = _mm256_cvtepu8_epi32(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(coverage + j * stride)));
    s.a = _mm256_add_epi32(s.a, cov);
    s.r = _mm256_add_epi32(s.r, _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(c, 16), byte), cov));
    s.g = _mm256_add_epi32(s.g, _mm256_mullo_epi32(_mm256_and_si256(_mm256_srli_epi32(c, 8), byte), cov));
    s.b = _mm256_add_epi32(s.b, _mm256_mullo_epi32(_mm256_and_si256(c, byte), cov));
  }
  return s;
}

// Four vectors of two blocks each (lanes 0-3 and 4-7) to eight block sums in order.
__attribute__((target("avx2"))) inline __m256i BlockSums(__m256i v0, __m256i v1, __m256i v2, __m256i v3) {
  // hadd adds neighbours only within each 128-bit half, so even blocks collect in the low half and
  // odd ones in the high half.
  const __m256i h = _mm256_hadd_epi32(_mm256_hadd_epi32(v0, v1), _mm256_hadd_epi32(v2, v3));
  // h = [b0 b2 b4 b6 | b1 b3 b5 b7]
  return _mm256_permutevar8x32_epi32(h, _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7));
}

// Truncates like the cast in WeightedMean; rounding to nearest would make the two paths differ. A
// zero weight yields NaN, which converts to 0x80000000, so the caller has to mask such lanes.
__attribute__((target("avx2"))) inline __m256i Mean8(__m256i sum, __m256 weight) {
  return _mm256_cvttps_epi32(_mm256_div_ps(_mm256_cvtepi32_ps(sum), weight));
}

__attribute__((target("avx2"))) void ReduceAvx2(const uint32_t* colour, const uint8_t* coverage, size_t stride,
                                               int blocks, uint32_t* outColour, uint8_t* outCoverage) {
  int bx = 0;
  // For blocks = 19 this handles 0 to 15 and leaves 16 to 18 to the scalar call, so no load runs
  // past the last block.
  for (; bx + 8 <= blocks; bx += 8) {
    Sums8 s[4];
    for (int q = 0; q < 4; ++q) s[q] = ColumnSums8(colour + 4 * bx + 8 * q, coverage + 4 * bx + 8 * q, stride);
    const __m256i a = BlockSums(s[0].a, s[1].a, s[2].a, s[3].a);
    const __m256i r = BlockSums(s[0].r, s[1].r, s[2].r, s[3].r);
    const __m256i g = BlockSums(s[0].g, s[1].g, s[2].g, s[3].g);
    const __m256i b = BlockSums(s[0].b, s[1].b, s[2].b, s[3].b);
    const __m256 weight = _mm256_cvtepi32_ps(a);
    __m256i packed = _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi32(Mean8(r, weight), 16), _mm256_slli_epi32(Mean8(g, weight), 8)),
                                     Mean8(b, weight));
    const __m256i empty = _mm256_cmpeq_epi32(a, _mm256_setzero_si256());
    packed = _mm256_andnot_si256(empty, packed);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(outColour + bx), packed);
    alignas(32) uint32_t cov[8];
    _mm256_store_si256(reinterpret_cast<__m256i*>(cov), _mm256_srli_epi32(a, 4));
    for (int k = 0; k < 8; ++k) outCoverage[bx + k] = static_cast<uint8_t>(cov[k]);
  }
  ReduceScalar(colour, coverage, stride, bx, blocks, outColour, outCoverage);
}
#endif

}  // namespace

void ReduceBlockRow(const uint32_t* colour, const uint8_t* coverage, size_t stride, int blocks, uint32_t* outColour,
                    uint8_t* outCoverage) {
#ifdef BTNFORGE_REDUCE_AVX2
  // Queried once and kept; the AVX2 code may run only on a CPU that has those instructions.
  static const bool vector = __builtin_cpu_supports("avx2");
  if (vector) {
    ReduceAvx2(colour, coverage, stride, blocks, outColour, outCoverage);
    return;
  }
#endif
  ReduceScalar(colour, coverage, stride, 0, blocks, outColour, outCoverage);
}

}  // namespace btnforge
