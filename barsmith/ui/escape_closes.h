// Escape ends a dialog that has no Cancel button as Cancel would (wx turns Escape into a press
// of the escape button only when there is one), whichever control has the focus: a web view
// inside the dialog does not keep it.
#pragma once

class wxDialog;

namespace barsmith {

void CloseOnEscape(wxDialog& dialog);

}  // namespace barsmith
