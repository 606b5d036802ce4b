/*
 * Rejects a picture's stated size before any memory is requested, so the casts to int in image
 * creation see only values within the limits.
 */
#include "btnforge/images/image_reader.h"

#include <algorithm>
#include <cmath>

namespace bf {

void CheckImageSize(int64_t width, int64_t height, const char* text) {
  // Both sides are bounded before the product is formed.
  if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide ||
      width * height > kMaxImagePixels)
    throw ImageCodecError(text);
}

void CreateImage(RasterImage& image, int64_t width, int64_t height, int bits, const char* text) {
  CheckImageSize(width, height, text);
  const ImageType type = image.Type();
  if (!image.Create(static_cast<int>(width), static_cast<int>(height), bits, type))
    throw ImageCodecError(text);
}

int DpiFromPelsPerMeter(int64_t pelsPerMeter) {
  // For example, 2835 gives floor(72.009 + 0.5) = 72.
  const double dpi = std::floor(static_cast<double>(pelsPerMeter) * 0.0254 + 0.5);
  return static_cast<int>(std::clamp(dpi, 0.0, 1000000.0));
}

}  // namespace bf
