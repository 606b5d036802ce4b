/*
 * Clamps twice: 5 by -1 in 10..299 goes 10, 9, 10.
 */
#include "common/stepped_number.h"

#include <algorithm>

namespace wg {

int64_t SteppedNumber(int64_t shown, int step, int64_t lo, int64_t hi) {
  return std::clamp(std::clamp(shown, lo, hi) + step, lo, hi);
}

}  // namespace wg
