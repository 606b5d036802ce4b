// Save As Template as a command: the name and kind the dialog gave, the folder found or made
// (an existing one only after the overwrite question), the 21 variants written from a copy
// of the design, and the document's title set to the category. The document keeps its path,
// design, undo history and modified flag; the variant documents written enter the recent-file
// list as saved documents do.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "btnforge/app/template_roots.h"
#include "btnforge/model/button_renderer.h"

namespace btnforge {

class DocumentController;

struct SaveTemplateOutcome {
  bool written = false;
  std::string category;  // the tab to select after a write
  std::string folder;
  std::vector<std::string> messages;  // to show, in order
  std::vector<std::string> documents;  // the variant documents written, in the order written
};

// confirmOverwrite gets the question to ask and answers true for Yes. An empty name does
// nothing. The renderer holds the last variant's picture afterwards.
SaveTemplateOutcome SaveAsTemplate(DocumentController& doc, const TemplateRoots& roots, const std::string& name,
                                   bool user, ButtonRenderer& renderer, const RenderOptions& flags,
                                   const std::function<bool(const std::string&)>& confirmOverwrite);

}  // namespace btnforge
