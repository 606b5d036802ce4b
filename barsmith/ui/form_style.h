#pragma once
// The forms' look on GTK: spin buttons as a narrow up/down pair and trimmed control padding,
// so controls placed by the forms' dialog units keep to their widths at the toolkit's sizes.

#include <wx/window.h>

namespace barsmith {

// Marks `form` (a form's window) so the forms' style rules apply to the controls inside it.
void ApplyFormStyle(wxWindow* form);
// Stacks a spin button's two halves vertically, one above the other.
void StackSpinButton(wxWindow* spin);

}  // namespace barsmith
