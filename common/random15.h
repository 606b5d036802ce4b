#pragma once
// The process-wide pseudo-random generator: 15-bit outputs 0..32767 from the classic
// linear congruential sequence (state starts at 1; x = x * 214013 + 2531011; output
// (x >> 16) & 0x7FFF). Never seeded by the program, so it runs on across renders; tests reset it.
// The platform's rand() is not used: its range is 0..2^31-1, not 0..32767.

#include <cstdint>

namespace wg {

class Random15 {
 public:
  static constexpr uint32_t kMultiplier = 214013u;
  static constexpr uint32_t kIncrement = 2531011u;
  static constexpr uint32_t kInitialState = 1u;
  static constexpr int kMax = 32767;

  constexpr explicit Random15(uint32_t state = kInitialState) : state_(state) {}

  int Next() {
    state_ = state_ * kMultiplier + kIncrement;
    return static_cast<int>((state_ >> 16) & 0x7FFFu);
  }
  uint32_t State() const { return state_; }
  void SetState(uint32_t state) { state_ = state; }
  void Reset() { state_ = kInitialState; }
  // Advances as if Next() had been called n times.
  void Skip(uint64_t n) { state_ = Advance(state_, n); }
  // The state after n steps from `state`, in O(log n).
  static uint32_t Advance(uint32_t state, uint64_t n);

 private:
  uint32_t state_;
};

// The one generator of the process (the renderer's jitter and dither, the header noise).
Random15& ProcessRandom();

}  // namespace wg
