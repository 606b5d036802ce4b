#include "tools/vnbtool/load_command.h"

#include <cstdio>
#include <string>
#include <vector>

#include "btnforge/images/image_inspect.h"
#include "btnforge/images/raster_image.h"
#include "tools/vnbtool/rgba_png.h"

int LoadCommand(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: vnbtool load FILE OUT.png\n");
    return 2;
  }
  const auto type = bf::ImageTypeFromFileName(argv[0]);
  if (!type) {
    std::fprintf(stderr, "%s: not a supported image file extension\n", argv[0]);
    return 1;
  }
  bf::RasterImage image(*type);
  if (!image.Load(argv[0], *type)) {
    const std::string& why = image.ErrorText();
    std::fprintf(stderr, "%s\n", why.empty() ? "Can't read the file" : why.c_str());
    return 1;
  }
  const std::vector<uint8_t> rgba = bf::LoadedPixelsRgba(image);
  const size_t n = rgba.size() / 4;
  std::vector<uint32_t> colour(n);
  std::vector<uint8_t> alpha(n);
  for (size_t i = 0; i < n; ++i) {
    colour[i] = uint32_t{rgba[4 * i]} << 16 | uint32_t{rgba[4 * i + 1]} << 8 | rgba[4 * i + 2];
    alpha[i] = rgba[4 * i + 3];
  }
  std::string error;
  if (!WriteRgbaPng(argv[1], image.Width(), image.Height(), colour, alpha, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
