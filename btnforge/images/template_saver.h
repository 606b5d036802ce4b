// Save As Template, headless: the template folder is checked and made, then the 21 variants
// of a design are rendered and written as tmp1.vnb .. tmp21.vnb with GIF thumbnails
// img1.gif .. img21.gif. The variants are built from a copy: the caller's design, document
// path and history are never touched.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "btnforge/model/button_params.h"
#include "btnforge/model/button_renderer.h"

namespace wg {
class TextEngine;
}
namespace btnforge {
class ButtonRenderer;
}

namespace bf {

inline constexpr char kUserTemplatePrefix[] = "(USER) ";
inline constexpr char kTemplateExistsQuestion[] =
    "Template with this name is already exist. Are you sure you wish to overwrite it?";
inline constexpr char kInvalidTemplateNameMessage[] = "File name is not valid:\n";
// A category's folder name is also its tab text, which holds at most 99 characters.
inline constexpr size_t kMaxTemplateNameLength = 99;

// The name the dialog proposes: the document title without ".vnb" (case ignored) and without
// a leading "(USER) ", so saving a user template again does not double the prefix.
std::string TemplateNameFromTitle(std::string_view title);

// The category folder name: "(USER) " + name for a user template, else the name.
std::string TemplateCategoryName(std::string_view name, bool user);

// A category name may become a folder: a name the file system takes as one entry, of at
// most 99 characters.
bool IsValidTemplateCategory(std::string_view category);

struct TemplateFolder {
  enum class Status {
    Created,  // a new, empty folder: write the variants
    Exists,   // the template exists: ask kTemplateExistsQuestion; No writes nothing
    Invalid,  // message holds "File name is not valid:\n" + folder; nothing was made
  };
  Status status = Status::Invalid;
  std::string path;      // the folder the variants go to
  std::string category;  // its folder name, the tab text (an existing folder keeps its spelling)
  std::string message;
};

// Finds or makes the folder of template `name` under root (templates/std or templates/usr),
// creating a missing root first. A folder whose name differs only in case is that template.
TemplateFolder PrepareTemplateFolder(const std::string& root, std::string_view name, bool user);

// The variants render with the view's current options, so the Increased Size view gives
// four-times thumbnails.
using TemplateRenderFlags = btnforge::RenderOptions;

struct TemplateVariantsWritten {
  std::vector<std::string> messages;   // to show, in order
  std::vector<std::string> documents;  // the variant documents written, in the order written
};

// Renders and writes the 21 variants of params into folder (which must exist) through
// renderer, which afterwards holds the last variant's picture. A failed file does not stop
// the loop.
TemplateVariantsWritten WriteTemplateVariants(const std::string& folder, const btnforge::ButtonParams& params,
                                               const std::vector<std::string>& batchNames,
                                               btnforge::ButtonRenderer& renderer, const TemplateRenderFlags& flags,
                                               wg::TextEngine& engine);
TemplateVariantsWritten WriteTemplateVariants(const std::string& folder, const btnforge::ButtonParams& params,
                                               const std::vector<std::string>& batchNames,
                                               btnforge::ButtonRenderer& renderer, const TemplateRenderFlags& flags);

// tmpN.vnb / imgN.gif of variant number n (1..21) in folder.
std::string TemplateDocumentPath(const std::string& folder, int n);
std::string TemplateThumbnailPath(const std::string& folder, int n);

}  // namespace bf
