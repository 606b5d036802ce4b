#include "btnforge/model/blur_mask.h"

#include <algorithm>
#include <cstring>

#include "btnforge/model/parallel_rows.h"

namespace btnforge {

namespace {

// Horizontal 1-4-6-4-1 sums of one row (at most 16 * 255, fits 16 bits). `padded` holds the row
// with two zero entries on each side.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void RowSums(const uint16_t* padded, uint16_t* out, int width) {
  for (int x = 0; x < width; ++x) {
    out[x] = static_cast<uint16_t>(padded[x] + 4 * padded[x + 1] + 6 * padded[x + 2] +
                                   4 * padded[x + 3] + padded[x + 4]);
  }
}

// Vertical 1-4-6-4-1 sums of five rows of horizontal sums (at most 256 * 255, fits 16 bits),
// divided by 256.
#if defined(__x86_64__) && defined(__GNUC__)
__attribute__((target_clones("avx2", "default")))
#endif
void ColumnSums(const uint16_t* r0, const uint16_t* r1, const uint16_t* r2, const uint16_t* r3,
                const uint16_t* r4, uint8_t* out, int width) {
  for (int x = 0; x < width; ++x) {
    uint16_t s = static_cast<uint16_t>(r0[x] + 4 * r1[x] + 6 * r2[x] + 4 * r3[x] + r4[x]);
    out[x] = static_cast<uint8_t>(s >> 8);
  }
}

// One pass over rows [begin, end) of src into dst.
void BlurBand(const uint8_t* src, uint8_t* dst, int width, int height, int begin, int end) {
  const size_t w = static_cast<size_t>(width);
  // Ring of five rows of horizontal sums for rows y-2..y+2, plus a zero row for outside rows.
  std::vector<uint16_t> ring(6 * w, 0);
  std::vector<uint16_t> padded(w + 4, 0);
  uint16_t* zero = ring.data() + 5 * w;
  auto slot = [&](int y) { return ring.data() + static_cast<size_t>(y % 5) * w; };
  auto sumRow = [&](int y) {
    const uint8_t* row = src + static_cast<size_t>(y) * w;
    for (size_t x = 0; x < w; ++x) padded[x + 2] = row[x];
    RowSums(padded.data(), slot(y), width);
  };
  auto rowOrZero = [&](int y) -> const uint16_t* { return (y < 0 || y >= height) ? zero : slot(y); };
  for (int y = std::max(0, begin - 2); y < std::min(height, begin + 2); ++y) sumRow(y);
  for (int y = begin; y < end; ++y) {
    if (y + 2 < height) sumRow(y + 2);
    ColumnSums(rowOrZero(y - 2), rowOrZero(y - 1), rowOrZero(y), rowOrZero(y + 1), rowOrZero(y + 2),
               dst + static_cast<size_t>(y) * w, width);
  }
}

}  // namespace

std::vector<uint8_t> BlurMask(std::vector<uint8_t> mask, int width, int height, int passes) {
  if (width <= 0 || height <= 0 || passes <= 0 ||
      mask.size() != static_cast<size_t>(width) * static_cast<size_t>(height)) {
    return mask;
  }
  std::vector<uint8_t> other(mask.size());
  for (int pass = 0; pass < passes; ++pass) {
    const uint8_t* src = mask.data();
    uint8_t* dst = other.data();
    ParallelFor(height, 64, [&](int begin, int end) { BlurBand(src, dst, width, height, begin, end); });
    mask.swap(other);
  }
  return mask;
}

}  // namespace btnforge
