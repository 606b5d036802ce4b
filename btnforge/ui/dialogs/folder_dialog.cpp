/*
 * Asks for an existing folder through the system's chooser, or through a replacement shared by all
 * instances, and reports an empty answer as a cancel.
 */
#include "btnforge/ui/dialogs/folder_dialog.h"

#include <filesystem>
#include <system_error>

#include "common/ui/folder_chooser.h"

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
    // With an error code the call does not throw; on failure the folder simply stays empty.
    initial_ = std::filesystem::current_path(ec).string();
  }
}

// GTK's chooser shows the selected folder itself (selected in its parent); it has no separate
// status line.
int FolderDialog::Browse() {
  // After a cancel the result is still the initial folder, so the return value alone tells whether
  // one was chosen.
  result_ = initial_;
  std::optional<std::string> chosen;
  if (TestChooser()) {
    chosen = TestChooser()(initial_, title_);
  } else {
    chosen = wg::ChooseFolder(owner_, title_, wxString::FromUTF8(initial_), wg::FolderKind::Existing, "FolderDialog")
                 .utf8_string();
  }
  if (!chosen || chosen->empty()) return kCancelled;
  result_ = *chosen;
  return kChosen;
}

}  // namespace btnforge
