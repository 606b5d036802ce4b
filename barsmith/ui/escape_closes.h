// Escape ends a dialog that has no Cancel button as Cancel would (wx turns Escape into a press
// of the escape button only when there is one).
#pragma once

class wxDialog;

namespace barsmith {

void CloseOnEscape(wxDialog& dialog);

}  // namespace barsmith
