// Export Button Image and Batch Export without a window: the document rendered with a fresh
// renderer and written exactly as the program's export commands write it.
#include "tools/vnbtool/export_command.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "btnforge/images/batch_export.h"
#include "btnforge/images/image_export.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/button_renderer.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/text_raster.h"
#include "btnforge/model/texture_maps.h"
#include "tools/vnbtool/export_options.h"

namespace {

// Keeps the document, its renderer and its text layer alive together for the whole command, since
// the export calls use all three and the batch labels are read by reference from the text layer.
struct Rendered {
  btnforge::ButtonDocument doc;
  btnforge::ButtonRenderer renderer;
  btnforge::TextRaster text;
};

// Fills the document first, then the text layer, then the picture, as the later two are made from
// the document's parameters. On failure it prints the reason and returns false, and `out` may be
// partly filled.
bool LoadAndRender(const char* path, bool draft, Rendered& out) {
  const btnforge::DocResult r = out.doc.Load(path);
  if (!r.ok) {
    std::fprintf(stderr, "%s\n", r.message.c_str());
    return false;
  }
  const btnforge::ButtonParams& p = out.doc.params;
  // RunBatchCommand takes its labels from here instead of reading them from the document again.
  out.text.labels = btnforge::NavbarLabels(p.text);
  if (!out.text.Render(p.text, p.textShadow, btnforge::Caption(p.text))) {
    std::fprintf(stderr, "%s\n", btnforge::TextRaster::kOutOfMemoryMessage);
    return false;
  }
  // The renderer is new, so it gets the texture maps before its one render.
  out.renderer.SetTextureMaps(btnforge::BuiltInTextureMaps());
  if (!out.renderer.Render(p, {.draft = draft})) {
    std::fprintf(stderr, "render failed\n");
    return false;
  }
  return true;
}

int Usage() {
  std::fprintf(stderr,
               "usage: vnbtool export IN.vnb OUT.EXT [--png-bits 8|24|32] [--gif-colours 256|128|64|32]\n"
               "                      [--dither 0|1] [--transparent 0|1] [--jpeg-quality Q] [--draft]\n"
               "       vnbtool batch IN.vnb FOLDER gif|png|bmp\n");
  return 2;
}

}  // namespace

int RunExportCommand(int argc, char** argv) {
  if (argc < 3) return Usage();
  btnforge::ExportDisplaySettings s;
  bool draft = false;
  for (int i = 3; i < argc; ++i) {
    const std::string_view opt = argv[i];
    if (opt == "--draft") {
      draft = true;
      continue;
    }
    // Options other than --draft take a value. The bounds test comes first, so an option at the
    // end of the line gives the usage text instead of reading past the arguments; the extra step
    // below then skips the value.
    if (i + 1 >= argc || !ApplyExportOption(opt, argv[i + 1], s)) return Usage();
    ++i;
  }
  Rendered r;
  if (!LoadAndRender(argv[1], draft, r)) return 1;
  const std::string out = argv[2];
  // The output name's extension picks the file type, and the document's background colour goes
  // along with the picture and text.
  const bf::ExportResult result = bf::ExportButtonImageFile(bf::ExportTypeFromPath(out), out, r.renderer.Front(),
                                                            r.text, s, r.doc.params.background);
  if (!result.ok) {
    std::fprintf(stderr, "%s\n", result.message.c_str());
    return 1;
  }
  return 0;
}

int RunBatchCommand(int argc, char** argv) {
  if (argc != 4) return Usage();
  const std::string_view kind = argv[3];
  // The number is what BatchExtension and BatchImageType take below. The match is exact, so "PNG"
  // in capitals ends in the usage text before any file is loaded.
  const int format = kind == "gif" ? 0 : kind == "png" ? 1 : kind == "bmp" ? 2 : -1;
  if (format < 0) return Usage();
  Rendered r;
  if (!LoadAndRender(argv[1], false, r)) return 1;
  const std::vector<std::string>& labels = r.text.labels;
  if (labels.empty()) {
    std::fprintf(stderr, "%s\n", bf::kNoNavbarButtonsMessage);
    return 1;
  }
  std::string docName = std::filesystem::path(argv[1]).filename().string();
  // Drops the extension, so "menu.vnb" becomes "menu". A file called just ".vnb" keeps its name,
  // because the result would be empty, and so does "menu.VNB", because case counts.
  if (docName.size() > 4 && docName.compare(docName.size() - 4, 4, ".vnb") == 0) docName.resize(docName.size() - 4);
  const std::vector<std::string> names = bf::PaddedBatchNames(r.doc.batchNames, labels.size(), docName);
  std::vector<std::string> paths;
  for (const std::string& name : names) {
    // The names are all checked before ExportBatch is called, so one invalid name stops the batch
    // before any picture is written.
    if (!bf::IsValidBatchName(name)) {
      std::fprintf(stderr, "%s\n", bf::kInvalidFileNameMessage);
      return 1;
    }
    paths.push_back((std::filesystem::path(argv[2]) / (name + bf::BatchExtension(format))).string());
  }
  const std::vector<std::string> messages =
      bf::ExportBatch(r.doc.params, r.renderer.Front(), labels, paths, bf::BatchImageType(format), {});
  // An empty message list means success; a single message is enough for exit code 1.
  for (const std::string& m : messages) std::fprintf(stderr, "%s\n", m.c_str());
  return messages.empty() ? 0 : 1;
}
