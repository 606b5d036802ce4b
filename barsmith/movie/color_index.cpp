/*
 * Turns colour indexes and HSL colours into packed or floating RGB; an unknown index is reported
 * through a checked call and then treated as black.
 */
#include "barsmith/movie/color_index.h"

#include "barsmith/movie/call_trace.h"

namespace barsmith {

uint32_t PackRGB(float r, float g, float b) {
  auto channel = [](float v) -> uint32_t {
    if (v > 1) return 255;
    if (v < 0) return 0;
    // Truncates rather than rounds: 0.5 gives 127.
    return static_cast<uint32_t>(v * 255);
  };
  return channel(r) << 16 | channel(g) << 8 | channel(b);
}

Rgb255 HSL2RGB255(const HslColor& c) {
  const Vector3 v = c.HSL2RGB();
  auto channel = [](float x) {
    // With 256 as the factor 0.5 gives exactly 128; 1 would give 256, hence the cap.
    const float y = x * 256;
    return y > 255.0f ? 255.0f : y;
  };
  return {channel(v.x), channel(v.y), channel(v.z)};
}

uint32_t ColorIndexRGB(const ButtonBlock& button, int nc) {
  auto pack = [](const HslColor& c) {
    const Vector3 v = c.HSL2RGB();
    return PackRGB(v.x, v.y, v.z);
  };
  switch (nc) {
    case 1: return 0xFFFFFF;
    case 2: return pack(button.fclr1);
    case 3:
    case 4: return pack(button.fclr2);
    // Index 0 passes the check silently and shares the black result.
    default: CHECKED("nc==0", nc == 0); return 0x000000;
  }
}

HslColor ColorIndexHSL(const ButtonBlock& button, int nc) {
  switch (nc) {
    case 1: return {button.fclr1.h, 120, 240};
    case 2: return button.fclr1;
    case 3:
    case 4: return button.fclr2;
    default: CHECKED("nc==0", nc == 0); return {button.fclr1.h, 0, 0};
  }
}

}  // namespace barsmith
