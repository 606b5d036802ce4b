/*
 * Validates the Batch Export names and stores them in the document.
 */
#include "btnforge/app/batch_names.h"

#include <algorithm>

#include "btnforge/app/document_controller.h"
#include "btnforge/images/batch_export.h"
#include "btnforge/model/button_document.h"

namespace btnforge {

std::string CommitBatchNames(DocumentController& doc, const std::vector<std::string>& names) {
  if (!std::all_of(names.begin(), names.end(), bf::IsValidBatchName)) return bf::kInvalidFileNameMessage;
  std::vector<std::string>& kept = doc.Document().batchNames;
  // An equal list is not stored again, so confirming without edits leaves the modified flag alone.
  if (kept != names) {
    kept = names;
    doc.SetModified(true);
  }
  return {};
}

}  // namespace btnforge
