#include "barsmith/ui/escape_closes.h"

#include <wx/dialog.h>

#include "common/ui/first_keys.h"

namespace barsmith {

namespace {

void Close(wxDialog& dialog) {
  if (dialog.IsModal())
    dialog.EndModal(wxID_CANCEL);
  else
    dialog.Hide();
}

}  // namespace

void CloseOnEscape(wxDialog& dialog) {
  wg::TakeKeysFirst(dialog, [&dialog](const wg::PressedKey& key) {
    if (!key.escape || key.modified) return false;
    Close(dialog);
    return true;
  });
  // Escape sent to the dialog as a window event (where no toolkit key came first).
  dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& e) {
    if (e.GetKeyCode() != WXK_ESCAPE || e.HasAnyModifiers()) {
      e.Skip();
      return;
    }
    Close(dialog);
  });
}

}  // namespace barsmith
