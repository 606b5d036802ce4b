/*
 * Turns one button design into a template folder on disk. PrepareTemplateFolder comes first: it
 * checks the name and finds or makes the folder, because WriteTemplateVariants expects the folder
 * to exist. The writer measures the caption once, derives the variant table from that extent, and
 * then for each entry rebuilds the text layer, renders and composes the button, exports the GIF
 * and writes the document. The text layer and the renderer are reused from one variant to the
 * next. Failed steps add a message to the result and the loop goes on.
 */
#include "btnforge/images/template_saver.h"

#include <filesystem>
#include <system_error>

#include "btnforge/images/image_export.h"
#include "btnforge/images/template_variants.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/button_renderer.h"
#include "btnforge/model/composite.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/text_raster.h"
#include "btnforge/model/vnb_format.h"
#include "common/atomic_file.h"
#include "common/file_name.h"

namespace bf {

namespace fs = std::filesystem;

namespace {

// substr cuts its count to the length of s, so an s shorter than the prefix simply compares
// unequal.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool SameIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // tolower is defined only for unsigned char values and EOF, so a plain char that may be
    // negative has to be cast first.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

// The existing folder under root whose name equals category, case ignored (exact first).
std::string ExistingCategory(const fs::path& root, const std::string& category) {
  std::error_code ec;
  // Where the file system tells case apart, "Aqua" and "AQUA" can both exist; testing the exact
  // spelling first keeps the scan from returning the other one.
  if (fs::is_directory(root / category, ec)) return category;
  // A root that is missing or cannot be read sets ec, which ends the loop and gives the empty
  // string, the same answer as no match.
  for (fs::directory_iterator it(root, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (SameIgnoringCase(name, category) && it->is_directory(ec)) return name;
  }
  return {};
}

}  // namespace

std::string TemplateNameFromTitle(std::string_view title) {
  // The extension goes before the prefix, so "(USER) Aqua.vnb" loses both and gives "Aqua". The
  // prefix must match in case, and sizeof counts the terminating zero, hence the - 1 that leaves 7
  // characters.
  if (title.size() >= 4 && SameIgnoringCase(title.substr(title.size() - 4), ".vnb")) title.remove_suffix(4);
  if (StartsWith(title, kUserTemplatePrefix)) title.remove_prefix(sizeof kUserTemplatePrefix - 1);
  return std::string(title);
}

std::string TemplateCategoryName(std::string_view name, bool user) {
  return user ? kUserTemplatePrefix + std::string(name) : std::string(name);
}

bool IsValidTemplateCategory(std::string_view category) {
  // The limit applies to the finished folder name: with the 7-character user prefix, 92 are left
  // for the name itself.
  return category.size() <= kMaxTemplateNameLength && wg::IsAcceptableFileName(category);
}

TemplateFolder PrepareTemplateFolder(const std::string& root, std::string_view name, bool user) {
  TemplateFolder out;
  out.category = TemplateCategoryName(name, user);
  out.path = (fs::path(root) / out.category).string();
  // out.path is filled in before the checks so that this message can show the folder that was
  // refused.
  const auto invalid = [&out] {
    out.status = TemplateFolder::Status::Invalid;
    out.message = kInvalidTemplateNameMessage + out.path;
    return out;
  };
  // The bare name is tested too, because the prefix would hide a special entry: ".." becomes
  // "(USER) ..". Both tests run before anything is created, so a refused name does not even leave
  // a new root behind.
  if (!wg::IsAcceptableFileName(name) || !IsValidTemplateCategory(out.category)) return invalid();
  std::error_code ec;
  // ec is not examined here: if root could not be made, the lookup finds nothing and
  // create_directory below fails, which gives Invalid.
  fs::create_directories(root, ec);
  const std::string existing = ExistingCategory(root, out.category);
  if (!existing.empty()) {
    out.category = existing;
    out.path = (fs::path(root) / existing).string();
    out.status = TemplateFolder::Status::Exists;
    return out;
  }
  // create_directory returns false without an error when the folder is already there, so one that
  // appeared after the lookup also ends as Invalid, not as Created.
  if (!fs::create_directory(out.path, ec) || ec) return invalid();
  out.status = TemplateFolder::Status::Created;
  return out;
}

std::string TemplateDocumentPath(const std::string& folder, int n) {
  return (fs::path(folder) / ("tmp" + std::to_string(n) + ".vnb")).string();
}

std::string TemplateThumbnailPath(const std::string& folder, int n) {
  return (fs::path(folder) / ("img" + std::to_string(n) + ".gif")).string();
}

TemplateVariantsWritten WriteTemplateVariants(const std::string& folder, const btnforge::ButtonParams& params,
                                               const std::vector<std::string>& batchNames,
                                               btnforge::ButtonRenderer& renderer, const TemplateRenderFlags& flags) {
  return WriteTemplateVariants(folder, params, batchNames, renderer, flags, btnforge::DefaultTextEngine());
}

TemplateVariantsWritten WriteTemplateVariants(const std::string& folder, const btnforge::ButtonParams& params,
                                               const std::vector<std::string>& batchNames,
                                               btnforge::ButtonRenderer& renderer, const TemplateRenderFlags& flags,
                                               wg::TextEngine& engine) {
  TemplateVariantsWritten written;
  std::vector<std::string>& messages = written.messages;
  const std::string caption = btnforge::Caption(params.text);

  btnforge::TextRaster layer;
  layer.labels = btnforge::NavbarLabels(params.text);
  // Running out of memory is only noted. With the render inside the loop, a lasting shortage can
  // add this message 22 times.
  if (!layer.Render(params.text, params.textShadow, caption, engine)) {
    messages.push_back(btnforge::TextRaster::kOutOfMemoryMessage);
  }
  const btnforge::TextSize extent = layer.MeasureLabels(params.text, engine);
  // The extent matters only to auto-sized designs; the table takes other sizes from params.
  const auto table = TemplateVariantTable(params, extent.width, extent.height);

  // Thumbnails: 256 colours, error diffusion always on, never transparent.
  btnforge::ExportDisplaySettings thumbnail;
  thumbnail.gif_c = 0;
  thumbnail.gif_dif = 1;
  thumbnail.gif_tran = 0;

  for (int k = 0; k < kTemplateVariants; ++k) {
    // The table counts from 0 and the file names from 1, so entry 0 becomes tmp1.vnb and img1.gif.
    const btnforge::ButtonParams variant = MakeVariant(params, table[static_cast<size_t>(k)]);
    // The text colours are part of the layer, so it is rebuilt for every variant.
    if (!layer.Render(variant.text, variant.textShadow, caption, engine)) {
      messages.push_back(btnforge::TextRaster::kOutOfMemoryMessage);
    }
    const std::string gif = TemplateThumbnailPath(folder, k + 1);
    btnforge::ComposedImage composed;
    if (!renderer.Render(variant, flags) ||
        !renderer.Front().Compose(composed, layer, false)) {
      // No picture of this variant: no thumbnail rather than the previous variant's.
      messages.push_back(btnforge::CannotWriteMessage(gif));
    } else {
      const ExportResult r =
          ExportComposedImage(static_cast<int>(ImageType::Gif), gif, composed, thumbnail, variant.background);
      if (!r.ok) messages.push_back(r.message);
    }
    const std::string vnb = TemplateDocumentPath(folder, k + 1);
    // The document is written even when the thumbnail failed. Its path is recorded only on
    // success, so after a failure a position in documents no longer gives the variant number.
    if (wg::WriteFileAtomically(vnb, btnforge::SerializeVnb(variant, batchNames))) {
      written.documents.push_back(vnb);
    } else {
      messages.push_back(btnforge::CannotWriteMessage(vnb));
    }
  }
  return written;
}

}  // namespace bf
