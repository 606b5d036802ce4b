// PaletteMapper: the nearest of up to 256 palette colours, with the same answer as a
// linear scan (squared RGB distance, the lowest index among equals), found through a
// 16 x 16 x 16 grid of the colour cube whose cells list only the entries that can be
// nearest for some colour inside them. Cells are filled when first visited.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace bf {

class PaletteMapper {
 public:
  // palette: n entries of blue, green, red, reserved.
  PaletteMapper(const uint8_t* palette, int n);

  int Nearest(uint8_t red, uint8_t green, uint8_t blue) {
    if (n_ == 0) return 0;
    const int cell = (red >> 4) << 8 | (green >> 4) << 4 | (blue >> 4);
    if (cellStart_[cell] < 0) FillCell(cell);
    const uint8_t* c = &candidates_[static_cast<size_t>(cellStart_[cell])];
    const int count = cellCount_[cell];
    int best = 1 << 30, bestIndex = 0;
    for (int k = 0; k < count; ++k) {
      const int i = c[k];
      const int dr = r_[i] - red, dg = g_[i] - green, db = b_[i] - blue;
      const int d = dr * dr + dg * dg + db * db;
      if (d < best) {
        best = d;
        bestIndex = i;
      }
    }
    return bestIndex;
  }

 private:
  void FillCell(int cell);

  int n_;
  std::array<int, 256> r_{}, g_{}, b_{};
  std::vector<int32_t> cellStart_;
  std::vector<uint16_t> cellCount_;
  std::vector<uint8_t> candidates_;
};

}  // namespace bf
