// The folder chooser of both programs: it opens on the folder that holds the offered folder with
// the offered folder ready to take by one press of its confirm button. Two kinds: a folder that
// must exist (chosen among the folders shown), and a folder the caller makes when it uses it,
// taken as typed, of any depth, without the chooser making anything.
#pragma once

#include <wx/string.h>

#include <string>

class wxWindow;

namespace wg {

// Where the chooser offers `path`: `shown`, the nearest existing folder above it (the folder the
// chooser opens on), and `name`, the rest of the path below that, at least the offered folder's
// own name, whether it exists or not. A relative path is taken from the current folder; the root
// is shown itself with no name.
struct FolderOffer {
  std::string shown;
  std::string name;
};
FolderOffer OfferFolder(const std::string& path);

enum class FolderKind {
  Existing,  // one of the folders shown; the offered one is selected among them when it exists
  ToMake,    // any path typed in the name entry, made by the caller when it writes there
};

// Runs the chooser modally over `owner`; the chosen path, or an empty text when cancelled.
wxString ChooseFolder(wxWindow* owner, const wxString& title, const wxString& offered, FolderKind kind,
                      const std::string& accId);

}  // namespace wg
