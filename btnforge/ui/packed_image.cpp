/*
 * Unpacks 32-bit pixels into the three-byte RGB buffer that the wxImage owns, leaving out the top
 * byte of each.
 */
#include "btnforge/ui/packed_image.h"

namespace btnforge {

wxImage PackedPixelsToImage(const std::vector<uint32_t>& pixels, int width, int height) {
  // Widened to size_t before multiplying, so large sizes do not overflow int.
  if (width <= 0 || height <= 0 || pixels.size() != static_cast<size_t>(width) * height) return wxImage();
  wxImage image(width, height, false);
  unsigned char* rgb = image.GetData();
  for (uint32_t px : pixels) {
    *rgb++ = static_cast<unsigned char>(px >> 16);
    *rgb++ = static_cast<unsigned char>(px >> 8);
    *rgb++ = static_cast<unsigned char>(px);
  }
  return image;
}

}  // namespace btnforge
