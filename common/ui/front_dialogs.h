// Every modal dialog of a program opens in front of its main window with the keyboard focus,
// also where no window manager hands the focus over, and comes back in front when the main
// window is raised and activated while the dialog is open (a click on it, a window manager that
// raises it after its first showing): a dialog out of sight would leave the main window
// ignoring every click.
#pragma once

class wxTopLevelWindow;
class wxDialog;

namespace wg {

// Installs the rule for the program whose main window is `main`; once, before its first dialog.
void KeepDialogsInFront(wxTopLevelWindow& main);

// Raises `dialog` above the program's other windows and gives it the keyboard focus.
void BringToFront(wxDialog& dialog);

}  // namespace wg
