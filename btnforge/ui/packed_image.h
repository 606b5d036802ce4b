#pragma once
// Packed 0x00RRGGBB pixels, rows top to bottom, as a wx image (no alpha).
#include <wx/image.h>

#include <cstdint>
#include <vector>

namespace btnforge {

// An invalid image when the sizes do not match the pixels.
wxImage PackedPixelsToImage(const std::vector<uint32_t>& pixels, int width, int height);

}  // namespace btnforge
