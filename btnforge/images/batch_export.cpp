/*
 * Supplies the file names, extensions and image types for a batch export and runs the export
 * itself. ExportBatch draws each label into its own text layer and passes that layer with the
 * shared picture to the single-image exporter, collecting failure texts as it goes.
 */
#include "btnforge/images/batch_export.h"

#include "btnforge/images/image_export.h"
#include "btnforge/images/image_formats.h"
#include "btnforge/model/button_params.h"
#include "btnforge/model/render_image.h"
#include "btnforge/model/text_raster.h"
#include "common/file_name.h"

namespace bf {

std::vector<std::string> PaddedBatchNames(const std::vector<std::string>& names, size_t labelCount,
                                          const std::string& documentName) {
  // Surplus names are dropped and missing ones are numbered by position, not from 1: two names,
  // four labels and the document "Nav" add "Nav_3" and "Nav_4".
  std::vector<std::string> out(names.begin(), names.begin() + static_cast<long>(std::min(names.size(), labelCount)));
  while (out.size() < labelCount) out.push_back(documentName + "_" + std::to_string(out.size() + 1));
  return out;
}

bool IsValidBatchName(const std::string& name) { return wg::IsAcceptableFileName(name); }

std::string BatchExtension(int format) {
  // The extension is looked up from the type BatchImageType returns, so a file's name and its
  // contents follow the same format choice.
  return "." + std::string(FindImageFormat(static_cast<ImageType>(BatchImageType(format)))->extensions[0]);
}

int BatchImageType(int format) {
  return static_cast<int>(format == 0 ? ImageType::Gif : format == 1 ? ImageType::Png : ImageType::Bmp);
}

std::vector<std::string> ExportBatch(const btnforge::ButtonParams& params, const btnforge::RenderImage& picture,
                                     const std::vector<std::string>& labels, const std::vector<std::string>& paths,
                                     int type, const btnforge::ExportDisplaySettings& settings) {
  std::vector<std::string> messages;
  // The shorter list sets the number of exports, so neither index runs past its end.
  for (size_t i = 0; i < labels.size() && i < paths.size(); ++i) {
    btnforge::TextRaster layer;
    if (!layer.Render(params.text, params.textShadow, labels[i])) {
      messages.push_back(btnforge::TextRaster::kOutOfMemoryMessage);
    }
    const ExportResult r = ExportButtonImageFile(type, paths[i], picture, layer, settings, params.background);
    if (!r.ok) messages.push_back(r.message);
  }
  return messages;
}

}  // namespace bf
