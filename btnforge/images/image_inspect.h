// Looking at a loaded image from outside: its type from a file name, and what it holds as
// plain RGBA bytes, so it can be compared with other decoders.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "btnforge/images/raster_image.h"

namespace bf {

// The readable type of a file name's extension (any extension of a readable format, case
// ignored); none for anything else.
std::optional<ImageType> ImageTypeFromFileName(std::string_view name);

// RGBA bytes, top row first: palette images expanded; alpha from the alpha plane (scaled by
// the alpha maximum), else from the palette's alpha bytes when it carries them, else 0 at the
// transparent index and 255 elsewhere.
std::vector<uint8_t> LoadedPixelsRgba(const RasterImage& image);

}  // namespace bf
