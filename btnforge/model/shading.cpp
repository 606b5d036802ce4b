// RenderImage::Shade: per-pixel lighting of the height field.
#include <cstddef>

#include "btnforge/model/height_field.h"
#include "btnforge/model/lighting.h"
#include "btnforge/model/random15.h"
#include "btnforge/model/render_image.h"

namespace btnforge {

bool RenderImage::Shade(const ButtonParams& block, const HeightField& heights, float, bool lowColour) {
  const int W = heights.Width(), H = heights.Height();
  if (W != w || H != h || colour.size() != static_cast<size_t>(W) * static_cast<size_t>(H)) return false;
  const Lighting light = Lighting::From(block, W, H);
  Random15& random = ProcessRandom();
  for (int y = 0; y < H; ++y) {
    for (int x = 0; x < W; ++x) {
      const float hv = heights.At(x, y);
      wg::PackedPixel& out = colour[static_cast<size_t>(y) * static_cast<size_t>(W) + static_cast<size_t>(x)];
      if (hv == 0) {
        out = background;
        continue;
      }
      const float left = x >= 1 ? heights.At(x - 1, y) : hv;
      const float right = x < W - 1 ? heights.At(x + 1, y) : hv;
      const float up = y >= 1 ? heights.At(x, y - 1) : hv;
      const float down = y < H - 1 ? heights.At(x, y + 1) : hv;
      wg::Vector3 N(left - right, up - down, 2.0f);
      N.Normalize();
      const wg::Vector3 P(static_cast<float>(x), static_cast<float>(y), hv);
      wg::Vector3 C = light.self;
      for (int i = 0; i < 2; ++i) {
        if (!light.on[i]) continue;
        wg::Vector3 L = light.position[i] - P;
        L.Normalize();
        const float d = L.Dot(N);
        if (d > 0) {
          const float rz = 2.0f * d * N.z - L.z;
          if (rz > 0) {
            C += light.colour[i] * d + light.specular * IntegerPower(rz, light.exponent);
          } else {
            C += light.colour[i] * d;
          }
        }
      }
      if (lowColour) {
        const int r1 = random.Next(), r2 = random.Next(), r3 = random.Next();
        C.x += static_cast<float>(r3) * kRandomUnit * kDitherScale;
        C.y += static_cast<float>(r2) * kRandomUnit * kDitherScale;
        C.z += static_cast<float>(r1) * kRandomUnit * kDitherScale;
      }
      out = C.ToPackedRgb();
    }
  }
  return true;
}

}  // namespace btnforge
