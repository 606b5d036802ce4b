#pragma once
// One step of an up-down button beside a number edit, the same in both programs: the number
// the edit holds is brought into lo..hi first, then moved by the step, and held within lo..hi.
// So a click always moves from a number inside the range (600 typed above a top of 299 steps
// down to 298, and up to 299), and the ends hold.

#include <cstdint>

namespace wg {

int64_t SteppedNumber(int64_t shown, int step, int64_t lo, int64_t hi);

}  // namespace wg
