// The file names of Batch Export, one per navbar label, as the document keeps them.
#pragma once

#include <string>
#include <vector>

namespace btnforge {

class DocumentController;

// Takes the names of the dialog's rows into the document: every name is checked before
// anything changes, so the list is never left partly rewritten. Returns the message to show
// ("Invalid file name. Please correct it before exporting.") or empty when the list was
// taken; a list that differs from the document's marks the document modified.
std::string CommitBatchNames(DocumentController& doc, const std::vector<std::string>& names);

}  // namespace btnforge
