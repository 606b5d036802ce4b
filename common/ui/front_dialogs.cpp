#include "common/ui/front_dialogs.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <vector>

#include "common/ui/toolkit_workarounds.h"

namespace wg {

namespace {

// Follows the modal dialogs as the toolkit opens and closes them (message boxes and file
// choosers among them).
class FrontDialogHook : public wxModalDialogHook {
 public:
  wxDialog* Topmost() const { return open_.empty() ? nullptr : open_.back(); }

 protected:
  int Enter(wxDialog* dialog) override {
    open_.push_back(dialog);
    // Once its modal loop runs, the dialog is on the screen.
    dialog->CallAfter([dialog] { BringToFront(*dialog); });
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override { open_.erase(std::remove(open_.begin(), open_.end(), dialog), open_.end()); }

 private:
  std::vector<wxDialog*> open_;
};

FrontDialogHook& Hook() {
  static FrontDialogHook hook;
  return hook;
}

}  // namespace

void BringToFront(wxDialog& dialog) { PresentWindow(dialog); }

void KeepDialogsInFront(wxTopLevelWindow& main) {
  static bool registered = false;
  if (!registered) {
    Hook().Register();
    registered = true;
  }
  main.Bind(wxEVT_ACTIVATE, [](wxActivateEvent& e) {
    e.Skip();
    if (!e.GetActive()) return;
    if (wxDialog* dialog = Hook().Topmost()) dialog->CallAfter([dialog] { BringToFront(*dialog); });
  });
}

}  // namespace wg
