#include "btnforge/images/image_inspect.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace bf {

std::optional<ImageType> ImageTypeFromFileName(std::string_view name) {
  const size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return std::nullopt;
  std::string ext(name.substr(dot + 1));
  std::transform(ext.begin(), ext.end(), ext.begin(),
                 [](unsigned char c) { return std::tolower(c); });
  static const struct {
    const char* ext;
    ImageType type;
  } kTypes[] = {{"bmp", ImageType::Bmp},   {"tga", ImageType::Tga},  {"ico", ImageType::Ico},
                {"pcx", ImageType::Pcx},   {"png", ImageType::Png},  {"jpg", ImageType::Jpeg},
                {"jpeg", ImageType::Jpeg}, {"tif", ImageType::Tiff}, {"tiff", ImageType::Tiff},
                {"gif", ImageType::Gif}};
  for (const auto& t : kTypes)
    if (ext == t.ext) return t.type;
  return std::nullopt;
}

std::vector<uint8_t> LoadedPixelsRgba(const RasterImage& image) {
  std::vector<uint8_t> rgba = image.ToRgba(true);
  if (rgba.empty() || image.HasAlpha() || !image.HasPalette() || !image.PaletteAlpha()) return rgba;
  const uint8_t* pal = image.Palette();
  const int w = image.Width(), h = image.Height();
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = image.IndexAt(x, y);
      if (i < image.PaletteEntries())
        rgba[(static_cast<size_t>(h - 1 - y) * w + x) * 4 + 3] = pal[4 * i + 3];
    }
  return rgba;
}

}  // namespace bf
