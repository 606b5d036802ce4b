#include "common/ui/folder_to_make.h"

#include <gtk/gtk.h>
#include <wx/dirdlg.h>

#include <filesystem>
#include <system_error>

#include "common/ui/accessible.h"

namespace wg {

FolderSplit SplitAtExistingFolder(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path folder = fs::path(path).lexically_normal();
  if (!folder.has_filename() && folder.has_parent_path() && folder != folder.root_path())
    folder = folder.parent_path();  // a trailing slash
  fs::path rest;
  std::error_code ec;
  while (!folder.empty() && !fs::is_directory(folder, ec)) {
    rest = rest.empty() ? folder.filename() : folder.filename() / rest;
    const fs::path up = folder.parent_path();
    if (up == folder) break;
    folder = up;
  }
  if (!folder.empty() && !fs::is_directory(folder, ec)) folder.clear();
  return {folder.string(), rest.string()};
}

wxString ChooseFolderToMake(wxWindow* owner, const wxString& title, const wxString& proposed, const std::string& accId) {
  const FolderSplit split = SplitAtExistingFolder(proposed.utf8_string());
  // The toolkit's folder dialog; as a folder "to create" it has the name entry, and it neither
  // asks the folder to exist nor opens on the recent files when it does not.
  wxDirDialog dialog(owner, title, wxString::FromUTF8(split.existing), wxDD_DEFAULT_STYLE);
  wg::SetAccessible(&dialog, accId, title, wg::AccRole::Dialog);
  auto* chooser = GTK_FILE_CHOOSER(dialog.GetHandle());
  gtk_file_chooser_set_action(chooser, GTK_FILE_CHOOSER_ACTION_CREATE_FOLDER);
  if (!split.existing.empty()) gtk_file_chooser_set_current_folder(chooser, split.existing.c_str());
  gtk_file_chooser_set_current_name(chooser, split.rest.c_str());
  if (dialog.ShowModal() != wxID_OK) return {};
  return dialog.GetPath();
}

}  // namespace wg
