// A folder chooser for a folder that need not exist yet (one the caller makes when it uses it):
// it opens in the nearest folder of the proposed path that exists, with the rest of the proposed
// path ready in its name entry, and takes an existing folder, a name or a whole path typed there.
#pragma once

#include <wx/string.h>

#include <string>

class wxWindow;

namespace wg {

// The nearest folder of `path` that exists (`path` itself when it is one) and the rest of `path`
// below it; an empty folder when no part of a relative path exists.
struct FolderSplit {
  std::string existing;
  std::string rest;
};
FolderSplit SplitAtExistingFolder(const std::string& path);

// Runs the chooser modally over `owner`; the chosen path, or an empty text when cancelled.
wxString ChooseFolderToMake(wxWindow* owner, const wxString& title, const wxString& proposed, const std::string& accId);

}  // namespace wg
