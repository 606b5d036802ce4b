/*
 * Finds an image's type through the format table and expands a loaded image to RGBA, then
 * overwrites the alpha from the palette when there is no alpha plane.
 */
#include "btnforge/images/image_inspect.h"

#include "btnforge/images/image_formats.h"

namespace bf {

std::optional<ImageType> ImageTypeFromFileName(std::string_view name) {
  const ImageFormat* f = FormatOfFileName(name);
  if (!f) return std::nullopt;
  return f->type;
}

std::vector<uint8_t> LoadedPixelsRgba(const RasterImage& image) {
  std::vector<uint8_t> rgba = image.ToRgba(true);
  if (rgba.empty() || image.HasAlpha() || !image.HasPalette() || !image.PaletteAlpha()) return rgba;
  const uint8_t* pal = image.Palette();
  const int w = image.Width(), h = image.Height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // y counts from the bottom: with h = 20, y = 0 fills output row 19.
      const int i = image.IndexAt(x, y);
      if (i < image.PaletteEntries())
        rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4 + 3] = pal[4 * i + 3];
    }
  return rgba;
}

}  // namespace bf
