#include "btnforge/images/palette_mapper.h"

#include <algorithm>

namespace bf {

PaletteMapper::PaletteMapper(const uint8_t* palette, int n)
    : n_(std::clamp(n, 0, 256)), cellStart_(4096, -1), cellCount_(4096, 0) {
  for (int i = 0; i < n_; ++i) {
    b_[i] = palette[4 * i];
    g_[i] = palette[4 * i + 1];
    r_[i] = palette[4 * i + 2];
  }
}

namespace {

// Squared distance from value v to the interval [lo, hi] on one axis, and the largest
// squared distance from v to any point of the interval.
inline int MinAxis(int v, int lo, int hi) {
  const int d = v < lo ? lo - v : (v > hi ? v - hi : 0);
  return d * d;
}
inline int MaxAxis(int v, int lo, int hi) {
  const int d = std::max(v - lo, hi - v);
  return d * d;
}

}  // namespace

void PaletteMapper::FillCell(int cell) {
  const int r0 = (cell >> 8) << 4, g0 = ((cell >> 4) & 15) << 4, b0 = (cell & 15) << 4;
  const int r1 = r0 + 15, g1 = g0 + 15, b1 = b0 + 15;
  // The nearest entry of any colour in the cell is at most `bound` away from it...
  int bound = 1 << 30;
  for (int i = 0; i < n_; ++i) {
    bound = std::min(bound, MaxAxis(r_[i], r0, r1) + MaxAxis(g_[i], g0, g1) + MaxAxis(b_[i], b0, b1));
  }
  // ...so only entries whose nearest point of the cell is within that bound can win, and
  // every entry tied with the winner is among them too. Kept in index order.
  cellStart_[cell] = static_cast<int32_t>(candidates_.size());
  for (int i = 0; i < n_; ++i) {
    if (MinAxis(r_[i], r0, r1) + MinAxis(g_[i], g0, g1) + MinAxis(b_[i], b0, b1) <= bound) {
      candidates_.push_back(static_cast<uint8_t>(i));
    }
  }
  cellCount_[cell] = static_cast<uint16_t>(candidates_.size() - static_cast<size_t>(cellStart_[cell]));
}

}  // namespace bf
