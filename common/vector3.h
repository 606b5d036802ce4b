#pragma once
// Three single-precision floats: RGB colours (channels 0..1 unless noted), points and normals.

#include <cstdint>

namespace wg {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}

  Vector3& operator+=(const Vector3& o) {
    x += o.x;
    y += o.y;
    z += o.z;
    return *this;
  }
  Vector3& operator*=(float f) {
    x *= f;
    y *= f;
    z *= f;
    return *this;
  }
  friend Vector3 operator+(const Vector3& a, const Vector3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend Vector3 operator-(const Vector3& a, const Vector3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend Vector3 operator*(const Vector3& a, float f) { return {a.x * f, a.y * f, a.z * f}; }
  friend bool operator==(const Vector3&, const Vector3&) = default;

  float LengthSquared() const { return x * x + y * y + z * z; }
  float Dot(const Vector3& o) const { return x * o.x + y * o.y + z * o.z; }
  // Divides each component by the length. A zero vector stays zero instead of turning into NaN.
  void Normalize();
  // Perceived brightness with the weights 0.3, 0.5, 0.2.
  float Luminance() const { return 0.3f * x + 0.5f * y + 0.2f * z; }

  // Channels 0..1 to bytes as trunc(c * 255): above 1 gives 255, below 0 (or NaN) gives 0.
  uint32_t ToPackedRgb() const;  // 0x00RRGGBB
  uint32_t ToColorRef() const;   // 0x00BBGGRR
};

}  // namespace wg
