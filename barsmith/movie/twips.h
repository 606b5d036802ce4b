// Twips, the unit of every SWF coordinate and length: a twentieth of a pixel.
#pragma once

#include <compare>

namespace barsmith {

class Twips {
 public:
  static constexpr int kPerPixel = 20;

  constexpr Twips() = default;
  constexpr explicit Twips(int twips) : v_(twips) {}
  static constexpr Twips FromPixels(int pixels) { return Twips(pixels * kPerPixel); }

  constexpr int Get() const { return v_; }
  // Whole pixels, truncated toward zero.
  constexpr int ToPixels() const { return v_ / kPerPixel; }
  // `percent` percent of this length, truncated toward zero (computed in 64 bits).
  constexpr Twips Percent(int percent) const {
    return Twips(static_cast<int>(static_cast<long long>(v_) * percent / 100));
  }

  constexpr Twips operator+(Twips o) const { return Twips(v_ + o.v_); }
  constexpr Twips operator-(Twips o) const { return Twips(v_ - o.v_); }
  constexpr Twips operator-() const { return Twips(-v_); }
  constexpr Twips operator*(int k) const { return Twips(v_ * k); }
  constexpr Twips operator/(int k) const { return Twips(v_ / k); }
  constexpr Twips& operator+=(Twips o) {
    v_ += o.v_;
    return *this;
  }
  constexpr auto operator<=>(const Twips&) const = default;

 private:
  int v_ = 0;
};

}  // namespace barsmith
