/*
 * Runs a modal folder dialog that opens above the offered folder. The offered path is first split
 * into an existing folder and the name below it. The folder kind then decides whether that name is
 * selected among the folders shown or put forward as one to make.
 */
#include "common/ui/folder_chooser.h"

#include <wx/dirdlg.h>

#include <filesystem>
#include <system_error>

#include "common/ui/accessible.h"
#include "common/ui/toolkit_workarounds.h"

namespace wg {

FolderOffer OfferFolder(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path folder = path.empty() ? fs::current_path(ec) : fs::absolute(path, ec);
  folder = folder.lexically_normal();
  // "/r/made/" has an empty last part after normalising; without this step the name would come out
  // empty.
  if (!folder.has_filename() && folder != folder.root_path()) folder = folder.parent_path();  // a trailing slash
  if (folder == folder.root_path()) return {folder.string(), {}};
  fs::path shown = folder.parent_path();
  fs::path name = folder.filename();
  // With only /r existing, "/r/new/two/levels" starts as /r/new/two and "levels", and climbs to /r
  // and "new/two/levels".
  while (shown != shown.root_path() && !fs::is_directory(shown, ec)) {
    name = shown.filename() / name;
    shown = shown.parent_path();
  }
  return {shown.string(), name.string()};
}

wxString ChooseFolder(wxWindow* owner, const wxString& title, const wxString& offered, FolderKind kind,
                      const std::string& accId) {
  const FolderOffer offer = OfferFolder(offered.utf8_string());
  const long style = kind == FolderKind::Existing ? wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST : wxDD_DEFAULT_STYLE;
  wxDirDialog dialog(owner, title, wxString::FromUTF8(offer.shown), style);
  wg::SetAccessible(&dialog, accId, title, wg::AccRole::Dialog);
  if (kind == FolderKind::Existing) {
    std::error_code ec;
    const bool there = std::filesystem::is_directory(std::filesystem::path(offer.shown) / offer.name, ec);
    // A missing folder cannot be selected, so an empty name is passed for it.
    SelectOfferedFolder(dialog, offer.shown, there ? offer.name : std::string());
  } else {
    OfferFolderToMake(dialog, offer.shown, offer.name);
  }
  if (dialog.ShowModal() != wxID_OK) return {};
  return dialog.GetPath();
}

}  // namespace wg
