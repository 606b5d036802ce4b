/*
 * Carries a template save from the chosen name to the finished variant files. The folder is
 * prepared first, a folder that already exists needs a yes, and the variants are then drawn from
 * the document's parameters and batch names. Each early return leaves written false and the title
 * alone.
 */
#include "btnforge/app/save_as_template.h"

#include <utility>

#include "btnforge/app/document_controller.h"
#include "btnforge/images/template_saver.h"

namespace btnforge {

SaveTemplateOutcome SaveAsTemplate(DocumentController& doc, const TemplateRoots& roots, const std::string& name,
                                   bool user, ButtonRenderer& renderer, const RenderOptions& flags,
                                   const std::function<bool(const std::string&)>& confirmOverwrite) {
  SaveTemplateOutcome out;
  if (name.empty()) return out;
  const bf::TemplateFolder folder = bf::PrepareTemplateFolder(TemplateSaveRoot(roots, user), name, user);
  switch (folder.status) {
    case bf::TemplateFolder::Status::Invalid:
      out.messages.push_back(folder.message);
      return out;
    case bf::TemplateFolder::Status::Exists:
      if (!confirmOverwrite(bf::kTemplateExistsQuestion)) return out;
      break;
    case bf::TemplateFolder::Status::Created:
      break;
  }
  bf::TemplateVariantsWritten written =
      bf::WriteTemplateVariants(folder.path, doc.Params(), doc.BatchNames(), renderer, flags);
  // Messages from the writer are passed on while written still becomes true, so a caller has to
  // look at both.
  out.messages = std::move(written.messages);
  out.documents = std::move(written.documents);
  out.written = true;
  // The category comes from the prepared folder, not from name: "Aqua" saved as a user template
  // gives "(USER) Aqua".
  out.category = folder.category;
  out.folder = folder.path;
  doc.SetTitle(folder.category);
  return out;
}

}  // namespace btnforge
