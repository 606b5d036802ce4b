/*
 * Blurs an 8-bit mask with a 5 x 5 binomial kernel, split into a horizontal and a vertical
 * 1-4-6-4-1 sum so that a pixel costs ten weighted terms instead of 25. BlurMask runs the passes
 * and divides the rows of each pass into bands; BlurBand widens each source row, sums it
 * horizontally into a ring of five rows and combines the ring vertically. Nothing is divided until
 * the vertical step, so there is one rounding per pass. The AVX2 variants compute the same
 * integers as the scalar ones, which also finish the ends of rows.
 */
#include "btnforge/model/blur_mask.h"

#include <algorithm>
#include <cstring>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BTNFORGE_BLUR_AVX2 1
#endif

#include "btnforge/model/parallel_rows.h"

namespace btnforge {

namespace {

// Horizontal 1-4-6-4-1 sums of one row (at most 16 * 255, fits 16 bits). `padded` holds the row
// with two zero entries on each side.
void RowSumsScalar(const uint16_t* padded, uint16_t* out, int from, int width) {
  for (int x = from; x < width; ++x) {
    // The centre weight falls on padded[x + 2], which is pixel x because of the two leading zeros.
    out[x] = static_cast<uint16_t>(padded[x] + 4 * padded[x + 1] + 6 * padded[x + 2] + 4 * padded[x + 3] + padded[x + 4]);
  }
}

// Vertical 1-4-6-4-1 sums of five rows of horizontal sums (at most 256 * 255, fits 16 bits),
// divided by 256.
void ColumnSumsScalar(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, const uint16_t* r3,
                      const uint16_t* r4, uint8_t* out, int from, int width) {
  for (int x = from; x < width; ++x) {
    // A lone pixel of 255 has the row sum 6 * 255 = 1530 at its own column, then 6 * 1530 = 9180
    // here, and 9180 >> 8 = 35.
    const uint16_t s = static_cast<uint16_t>(r0[x] + 4 * r1[x] + 6 * r2[x] + 4 * r3[x] + r4[x]);
    out[x] = static_cast<uint8_t>(s >> 8);
  }
}

#ifdef BTNFORGE_BLUR_AVX2
// 1-4-6-4-1 of five vectors of 16-bit lanes; the sums stay below 2^16.
__attribute__((target("avx2"))) inline __m256i Binomial(__m256i a, __m256i b, __m256i c, __m256i d, __m256i e) {
  const __m256i fours = _mm256_slli_epi16(_mm256_add_epi16(b, d), 2);
  // Builds 6c as 4c + 2c from shifts.
  const __m256i six = _mm256_add_epi16(_mm256_slli_epi16(c, 2), _mm256_slli_epi16(c, 1));
  return _mm256_add_epi16(_mm256_add_epi16(_mm256_add_epi16(a, e), fours), six);
}

__attribute__((target("avx2"))) inline __m256i Load16(const uint16_t* p) {
  return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p));
}

__attribute__((target("avx2"))) void RowSumsAvx2(const uint16_t* p, uint16_t* out, int width) {
  int x = 0;
  // The last load starts at q + 4 and ends at element x + 19, which stays inside the width + 4
  // entries of the padded row.
  for (; x + 16 <= width; x += 16) {
    const uint16_t* q = p + x;
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), Binomial(Load16(q), Load16(q + 1), Load16(q + 2), Load16(q + 3), Load16(q + 4)));
  }
  RowSumsScalar(p, out, x, width);
}

__attribute__((target("avx2"))) void ColumnSumsAvx2(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2,
                                                   const uint16_t* r3, const uint16_t* r4, uint8_t* out, int width) {
  int x = 0;
  for (; x + 32 <= width; x += 32) {
    // The shift has to come before packus, which reads its lanes as signed: a sum such as 65280
    // would count as negative, while 65280 >> 8 = 255 passes unchanged.
    const __m256i lo = _mm256_srli_epi16(Binomial(Load16(r0 + x), Load16(r1 + x), Load16(r2 + x), Load16(r3 + x), Load16(r4 + x)), 8);
    // The second half of the 32 pixels, a column offset and not a row.
    const int y = x + 16;
    const __m256i hi = _mm256_srli_epi16(Binomial(Load16(r0 + y), Load16(r1 + y), Load16(r2 + y), Load16(r3 + y), Load16(r4 + y)), 8);
    // packus interleaves the 128-bit halves; put the quarters back in order.
    const __m256i bytes = _mm256_permute4x64_epi64(_mm256_packus_epi16(lo, hi), 0xD8);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), bytes);
  }
  ColumnSumsScalar(r0, r1, r2, r3, r4, out, x, width);
}

bool HasAvx2() {
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}
#endif

// Bytes to 16-bit values.
void WidenScalar(const uint8_t* in, uint16_t* out, int from, int width) {
  for (int x = from; x < width; ++x) out[x] = in[x];
}

#ifdef BTNFORGE_BLUR_AVX2
__attribute__((target("avx2"))) void WidenAvx2(const uint8_t* in, uint16_t* out, int width) {
  int x = 0;
  for (; x + 16 <= width; x += 16) {
    const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), _mm256_cvtepu8_epi16(bytes));
  }
  WidenScalar(in, out, x, width);
}
#endif

void Widen(const uint8_t* in, uint16_t* out, int width) {
#ifdef BTNFORGE_BLUR_AVX2
  if (HasAvx2()) return WidenAvx2(in, out, width);
#endif
  WidenScalar(in, out, 0, width);
}

void RowSums(const uint16_t* padded, uint16_t* out, int width) {
#ifdef BTNFORGE_BLUR_AVX2
  if (HasAvx2()) return RowSumsAvx2(padded, out, width);
#endif
  RowSumsScalar(padded, out, 0, width);
}

void ColumnSums(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, const uint16_t* r3, const uint16_t* r4,
                uint8_t* out, int width) {
#ifdef BTNFORGE_BLUR_AVX2
  if (HasAvx2()) return ColumnSumsAvx2(r0, r1, r2, r3, r4, out, width);
#endif
  ColumnSumsScalar(r0, r1, r2, r3, r4, out, 0, width);
}

// One pass over rows [begin, end) of src into dst.
void BlurBand(const uint8_t* src, uint8_t* dst, int width, int height, int begin, int end) {
  const size_t w = static_cast<size_t>(width);
  // Ring of five rows of horizontal sums for rows y-2..y+2, plus a zero row for outside rows.
  std::vector<uint16_t> ring(6 * w, 0);
  std::vector<uint16_t> padded(w + 4, 0);
  uint16_t* zero = ring.data() + 5 * w;
  // Row y + 2 takes the slot of row y - 3, which the vertical sum no longer needs. The index must
  // not be negative, so outside rows have to go through rowOrZero.
  auto slot = [&](int y) { return ring.data() + static_cast<size_t>(y % 5) * w; };
  auto sumRow = [&](int y) {
    const uint8_t* row = src + static_cast<size_t>(y) * w;
    // Writes only the middle of the buffer, so the two zeros at each end survive from row to row.
    Widen(row, padded.data() + 2, width);
    RowSums(padded.data(), slot(y), width);
  };
  auto rowOrZero = [&](int y) -> const uint16_t* { return (y < 0 || y >= height) ? zero : slot(y); };
  // Primes the ring with every row the first output needs except begin + 2, which the loop adds.
  // For begin = 10 rows 8 to 11 go to slots 3, 4, 0 and 1, then row 12 goes to slot 2. Each band
  // sums its own border rows, so the result doesn't depend on where the bands are cut.
  for (int y = std::max(0, begin - 2); y < std::min(height, begin + 2); ++y) sumRow(y);
  for (int y = begin; y < end; ++y) {
    if (y + 2 < height) sumRow(y + 2);
    ColumnSums(rowOrZero(y - 2), rowOrZero(y - 1), rowOrZero(y), rowOrZero(y + 1), rowOrZero(y + 2),
               dst + static_cast<size_t>(y) * w, width);
  }
}

}  // namespace

std::vector<uint8_t> BlurMask(std::vector<uint8_t> mask, int width, int height, int passes) {
  // The signs are tested before the size because the product alone would accept -2 x -2 for a mask
  // of four pixels.
  if (width <= 0 || height <= 0 || passes <= 0 ||
      mask.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return mask;
  }
  std::vector<uint8_t> other(mask.size());
  for (int pass = 0; pass < passes; ++pass) {
    const uint8_t* src = mask.data();
    uint8_t* dst = other.data();
    // Bands share src for reading and write only their own rows of dst. All of them must be done
    // before the swap, since the next pass reads what this one wrote.
    ParallelFor(height, LinesPerSlice(width), [&](int begin, int end) { BlurBand(src, dst, width, height, begin, end); });
    mask.swap(other);
  }
  return mask;
}

}  // namespace btnforge
