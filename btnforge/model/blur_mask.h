#pragma once
// The 5x5 binomial blur of 8-bit masks used by the button shadow and the text shadow.

#include <cstdint>
#include <vector>

namespace btnforge {

// n passes over a width x height mask; each pass computes
//   out(x, y) = floor(sum over i, j in -2..2 of b(i) b(j) in(x + i, y + j) / 256),
// b = (1, 4, 6, 4, 1), pixels outside the mask counting as 0. The floor is taken every pass.
// The input is consumed and the blurred mask returned. passes <= 0 returns the mask unchanged;
// a mask whose size does not match width x height is returned unchanged.
std::vector<uint8_t> BlurMask(std::vector<uint8_t> mask, int width, int height, int passes);

}  // namespace btnforge
