#include "common/text_engine.h"

#include <algorithm>

namespace wg {

int PixelSizeForPoints(int pointSize) {
  // The logical height in tenths of a point, scaled to the screen with rounding.
  const int64_t tenths = int64_t{pointSize} * 10;
  const int64_t px = (tenths * kTextDpi + 360) / 720;
  return static_cast<int>(std::max<int64_t>(px, 1));
}

FontRequest FontRequestForStyle(std::string_view face, int32_t style, int pixelSize) {
  FontRequest r;
  r.face = std::string(face);
  if (style >= 0 && style <= 3) {
    r.bold = style >= 2;
    r.italic = (style & 1) != 0;
  }
  r.pixelSize = std::max(pixelSize, 1);
  return r;
}

}  // namespace wg
