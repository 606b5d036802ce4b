#include "common/random15.h"

namespace wg {

uint32_t Random15::Advance(uint32_t state, uint64_t n) {
  // Compose the affine step x -> a*x + c with itself by squaring.
  uint32_t mul = 1u, add = 0u;
  uint32_t stepMul = kMultiplier, stepAdd = kIncrement;
  while (n != 0) {
    if (n & 1u) {
      mul *= stepMul;
      add = add * stepMul + stepAdd;
    }
    stepAdd = stepAdd * stepMul + stepAdd;
    stepMul *= stepMul;
    n >>= 1;
  }
  return state * mul + add;
}

Random15& ProcessRandom() {
  static Random15 generator;
  return generator;
}

}  // namespace wg
