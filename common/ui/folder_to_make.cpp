/*
 * Splits a proposed path at its deepest existing folder and runs a modal folder dialog there, with
 * the missing rest handed over as the part to make.
 */
#include "common/ui/folder_to_make.h"

#include <wx/dirdlg.h>

#include <filesystem>
#include <system_error>

#include "common/ui/accessible.h"
#include "common/ui/toolkit_workarounds.h"

namespace wg {

FolderSplit SplitAtExistingFolder(const std::string& path) {
  namespace fs = std::filesystem;
  // A relative path stays relative here, and an existing folder is itself the result, with an
  // empty rest.
  fs::path folder = fs::path(path).lexically_normal();
  if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
    folder = folder.parent_path();  // a trailing slash
  fs::path rest;
  std::error_code ec;
  // With only /r existing, "/r/new/two" moves "two" and then "new" into rest, ending with /r and
  // "new/two". A relative path with no existing part runs down to an empty folder.
  while (!folder.empty() && !fs::is_directory(folder, ec)) {
    rest = rest.empty() ? folder.filename() : folder.filename() / rest;
    const fs::path up = folder.parent_path();
    // The root is its own parent; without this the loop would never end.
    if (up == folder) break;
    folder = up;
  }
  if (!folder.empty() && !fs::is_directory(folder, ec)) folder.clear();
  return {folder.string(), rest.string()};
}

wxString ChooseFolderToMake(wxWindow* owner, const wxString& title, const wxString& proposed, const std::string& accId) {
  const FolderSplit split = SplitAtExistingFolder(proposed.utf8_string());
  wxDirDialog dialog(owner, title, wxString::FromUTF8(split.existing), wxDD_DEFAULT_STYLE);
  wg::SetAccessible(&dialog, accId, title, wg::AccRole::Dialog);
  PrepareFolderToMake(dialog, split.existing, split.rest);
  if (dialog.ShowModal() != wxID_OK) return {};
  return dialog.GetPath();
}

}  // namespace wg
