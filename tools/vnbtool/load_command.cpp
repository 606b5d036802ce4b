/*
 * Loads a picture, expands it to RGBA bytes and splits these into packed colours and an alpha
 * plane. The output name decides what follows: a GIF gets the colours alone through the export
 * path, any other name gets both planes as a PNG.
 */
#include "tools/vnbtool/load_command.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "btnforge/images/image_export.h"
#include "btnforge/images/image_inspect.h"
#include "btnforge/images/raster_image.h"
#include "btnforge/model/composite.h"
#include "tools/vnbtool/export_options.h"
#include "tools/vnbtool/rgba_png.h"

namespace {

int Usage() {
  std::fprintf(stderr, "usage: vnbtool load IMAGE OUT.png\n"
                       "       vnbtool load IMAGE OUT.gif [--gif-colours 256|128|64|32] [--dither 0|1]\n");
  return 2;
}

}  // namespace

int LoadCommand(int argc, char** argv) {
  if (argc < 2) return Usage();
  const std::string out = argv[1];
  const bool gif = bf::ExportTypeFromPath(out) == static_cast<int>(bf::ImageType::Gif);
  btnforge::ExportDisplaySettings settings;
  for (int i = 2; i < argc; i += 2) {
    const std::string_view opt = argv[i];
    // Options come in pairs and only for GIF output. The two names are tested here because
    // ApplyExportOption would also accept others, such as --png-bits.
    if (!gif || (opt != "--gif-colours" && opt != "--dither") || i + 1 >= argc ||
        !ApplyExportOption(opt, argv[i + 1], settings)) {
      return Usage();
    }
  }
  const auto type = bf::ImageTypeFromFileName(argv[0]);
  if (!type) {
    std::fprintf(stderr, "%s: not a supported image file extension\n", argv[0]);
    return 1;
  }
  bf::RasterImage image(*type);
  if (!image.Load(argv[0], *type)) {
    // The reader may fail without a text of its own, so a general message stands in.
    const std::string& why = image.ErrorText();
    std::fprintf(stderr, "%s\n", why.empty() ? "Can't read the file" : why.c_str());
    return 1;
  }
  const std::vector<uint8_t> rgba = bf::LoadedPixelsRgba(image);
  const size_t n = rgba.size() / 4;
  btnforge::ComposedImage picture;
  picture.width = image.Width();
  picture.height = image.Height();
  picture.pixels.resize(n);
  std::vector<uint8_t> alpha(n);
  for (size_t i = 0; i < n; ++i) {
    // Packs red, green and blue into 0x00RRGGBB: the bytes 51, 102, 204 become 0x3366CC. The
    // fourth byte goes to the alpha plane.
    picture.pixels[i] = uint32_t{rgba[4 * i]} << 16 | uint32_t{rgba[4 * i + 1]} << 8 | rgba[4 * i + 2];
    alpha[i] = rgba[4 * i + 3];
  }
  if (gif) {
    // The picture's colours (alpha left out) through the export's quantiser and GIF encoder.
    const bf::ExportResult r =
        bf::ExportComposedImage(static_cast<int>(bf::ImageType::Gif), out, picture, settings, 0);
    if (!r.ok) std::fprintf(stderr, "%s\n", r.message.c_str());
    return r.ok ? 0 : 1;
  }
  std::string error;
  if (!WriteRgbaPng(out, picture.width, picture.height, picture.pixels, alpha, error)) {
    std::fprintf(stderr, "%s\n", error.c_str());
    return 1;
  }
  return 0;
}
