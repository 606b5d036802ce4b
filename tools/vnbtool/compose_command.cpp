// vnbtool compose FILE.vnb OUT.png [--unpremultiply] [--draft]
//   renders the document, rasterises its caption and writes the composed picture (text,
//   shadows and alpha plane) as an RGBA PNG.
// vnbtool compose --labels FILE.vnb DIR [--unpremultiply] [--draft]
//   the same once per navbar label, into DIR/label1.png, DIR/label2.png, ... (one line each
//   on stdout).

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "btnforge/images/raster_image.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/button_renderer.h"
#include "btnforge/model/composite.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/text_raster.h"
#include "tools/vnbtool/compose_command.h"

namespace {

using namespace btnforge;

int Fail(const std::string& message) {
  std::fprintf(stderr, "%s\n", message.c_str());
  return 1;
}

// Composes `text` over the rendered button and writes it as a 32-bit PNG.
int WritePicture(const RenderImage& image, const ButtonParams& params, std::string_view text,
                 bool unpremultiply, const std::string& path) {
  TextRaster layer;
  if (!layer.Render(params.text, params.textShadow, text)) return Fail(TextRaster::kOutOfMemoryMessage);
  ComposedImage out;
  if (!image.Compose(out, layer, unpremultiply)) return Fail("Nothing to compose");
  bf::RasterImage png;
  if (!png.FromPixels32(out.pixels.data(), out.width, out.height, out.alpha.data()) ||
      !png.Save(path, bf::ImageType::Png))
    return Fail("Can't open file " + path + " for writing...");
  return 0;
}

}  // namespace

int ComposeCommand(int argc, char** argv) {
  bool labels = false, unpremultiply = false, draft = false;
  std::vector<std::string> paths;
  for (int i = 0; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--labels") {
      labels = true;
    } else if (arg == "--unpremultiply") {
      unpremultiply = true;
    } else if (arg == "--draft") {
      draft = true;
    } else {
      paths.emplace_back(arg);
    }
  }
  if (paths.size() != 2) {
    std::fprintf(stderr,
                 "usage: vnbtool compose FILE.vnb OUT.png [--unpremultiply] [--draft]\n"
                 "       vnbtool compose --labels FILE.vnb DIR [--unpremultiply] [--draft]\n");
    return 2;
  }

  ButtonDocument doc;
  const DocResult loaded = doc.Load(paths[0]);
  if (!loaded.ok) return Fail(loaded.message);
  ButtonRenderer renderer;
  if (!renderer.Render(doc.params, {.draft = draft})) return Fail("Rendering failed");
  const RenderImage& image = renderer.Front();

  if (!labels) return WritePicture(image, doc.params, Caption(doc.params.text), unpremultiply, paths[1]);

  const std::vector<std::string> list = NavbarLabels(doc.params.text);
  for (size_t i = 0; i < list.size(); ++i) {
    const std::string path = paths[1] + "/label" + std::to_string(i + 1) + ".png";
    if (int rc = WritePicture(image, doc.params, list[i], unpremultiply, path)) return rc;
    std::printf("%s\n", path.c_str());
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
