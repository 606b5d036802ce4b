#include "barsmith/ui/escape_closes.h"

#include <wx/dialog.h>

namespace barsmith {

void CloseOnEscape(wxDialog& dialog) {
  dialog.Bind(wxEVT_CHAR_HOOK, [&dialog](wxKeyEvent& e) {
    if (e.GetKeyCode() != WXK_ESCAPE || e.HasAnyModifiers()) {
      e.Skip();
      return;
    }
    if (dialog.IsModal())
      dialog.EndModal(wxID_CANCEL);
    else
      dialog.Hide();
  });
}

}  // namespace barsmith
