// A save dialog whose file name takes the extension of the filter the user chooses, while the
// dialog is open: choosing "PNG (*.png)" turns "Untitled.gif" into "Untitled.png". A name typed
// afterwards is left as typed.
#pragma once

#include <functional>
#include <string>

class wxFileDialog;

namespace btnforge {

// rename: the name for a file name and the filter chosen (its index from 0 in the dialog's
// wildcard list). Call it once the dialog's filter index is set and before it is shown.
void RenameOnFilterChange(wxFileDialog& dialog, std::function<std::string(const std::string& name, int filter)> rename);

}  // namespace btnforge
