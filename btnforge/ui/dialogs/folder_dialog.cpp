#include "btnforge/ui/dialogs/folder_dialog.h"

#include <wx/dirdlg.h>

#include <filesystem>
#include <system_error>

#include "common/ui/accessible.h"

namespace btnforge {

namespace {
FolderDialog::Chooser& TestChooser() {
  static FolderDialog::Chooser chooser;
  return chooser;
}
}  // namespace

void FolderDialog::SetChooser(Chooser chooser) { TestChooser() = std::move(chooser); }

FolderDialog::FolderDialog(const std::string& initialFolder, const wxString& title, wxWindow* owner)
    : initial_(initialFolder), title_(title), owner_(owner) {
  if (initial_.empty()) {
    std::error_code ec;
    initial_ = std::filesystem::current_path(ec).string();
  }
}

// GTK's chooser shows the selected folder itself; it has no separate status line.
int FolderDialog::Browse() {
  result_ = initial_;
  std::optional<std::string> chosen;
  if (TestChooser()) {
    chosen = TestChooser()(initial_, title_);
  } else {
    wxDirDialog dialog(owner_, title_, wxString::FromUTF8(initial_), wxDD_DEFAULT_STYLE | wxDD_DIR_MUST_EXIST);
    wg::SetAccessible(&dialog, "FolderDialog", title_, wg::AccRole::Dialog);
    if (dialog.ShowModal() == wxID_OK) chosen = dialog.GetPath().utf8_string();
  }
  if (!chosen || chosen->empty()) return kCancelled;
  result_ = *chosen;
  return kChosen;
}

}  // namespace btnforge
