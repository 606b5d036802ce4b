#pragma once
// Where the windows reach past wxWidgets into the toolkit underneath (GTK 3) or into wx's own
// insides. Each function works around one behaviour named beside it, so it can be dropped
// once the toolkit mends that behaviour. The rest of the programs call these and make no
// native calls of their own (accessible.cpp and first_show.cpp excepted).

#include <functional>
#include <string>

class wxAuiManager;
class wxDirDialog;
class wxFileDialog;
class wxMenuItem;
class wxNotebook;
class wxTextCtrl;
class wxTopLevelWindow;
class wxWindow;

namespace wg {

// --- Menus ---

// Has the item show its picture whatever the desktop's setting for menu pictures says. GTK
// hides the pictures of menu items unless the setting asks for them (it does not by default)
// or the item itself asks to show its picture always; this makes the item ask. Call it after
// the item is in its menu (before that it has no native item). An item without a picture, or
// a check item (GTK shows only its mark), is left as it is.
void ShowMenuItemPicture(wxMenuItem* item);

// Whether GTK draws the item's picture: it has one, asks to show it always, and the picture
// is set to be shown.
bool MenuItemShowsPicture(const wxMenuItem* item);

// Under the default theme, has GTK draw the marks of checked (and mixed) check items and of
// chosen radio items in menus from the theme's own bitmaps rather than from its vector
// pictures. GTK parses and renders the vector picture anew for each marked item every time a
// menu opens, about 10 ms an item, so a menu of four checked items took 60 to 80 ms to appear
// instead of 15 to 20. The marks look the same. Under another theme nothing changes. Safe to
// call more than once.
void UseBitmapMenuMarks();

// --- Keys and the front window ---

// A key pressed while a window has the keyboard focus.
struct WindowKey {
  bool escape = false;
  bool enter = false;     // Return or the keypad's Enter
  bool modified = false;  // Ctrl, Alt or a logo key held (Shift alone is no modifier here)
};

// Calls `take` for each key pressed while `window` has the focus, before any of its controls
// sees it; a key `take` returns true for goes no further. wx raises its char hook from the
// focused control's own key handler, which a control of the toolkit's (a web view among them)
// may never pass on; GTK's "event" signal on the window comes before that handler.
void TakeKeysBeforeControls(wxTopLevelWindow& window, std::function<bool(const WindowKey&)> take);

// Raises a window that is on the screen above the program's others and gives it the keyboard
// focus. Two toolkit behaviours: a message box shows through GTK's own loop, unknown to wx's
// shown flag, so the native one is asked; and wx's Raise asks the window manager with the time
// of the program's last input event, which loses to any focus change since (the main window
// activated by a click elsewhere), so on X the request carries the server's time now.
void PresentWindow(wxTopLevelWindow& window);

// --- File dialogs ---

// Keeps the save dialog's file name following the filter the user chooses while it is open:
// wx's file dialog reports no change of filter until it closes, so the native chooser's
// "filter" property is followed. rename: the name for a file name and the filter chosen (its
// index from 0 in the dialog's wildcard list); a name typed afterwards is left as typed. Call
// it once the dialog's filter index is set and before it is shown.
void RenameOnFilterChange(wxFileDialog& dialog, std::function<std::string(const std::string& name, int filter)> rename);

// Has the folder dialog open in `shown` with its folder `name` selected, so that one press of
// its confirm button takes that folder. wx's folder dialog opens inside its start folder, where
// nothing is selected.
void SelectOfferedFolder(wxDirDialog& dialog, const std::string& shown, const std::string& name);

// Has the folder dialog open in `shown` with `name` ready in a name entry, and take the path in
// that entry (relative to the shown folder, or whole) as it stands, whether it exists or not,
// making nothing. wx's folder dialog sets its start folder only when that folder exists, and its
// mode of choosing a folder has no name entry. GTK's mode of creating a folder has one, but on
// confirm GTK's dialog checks the path itself: it makes a new folder at once and refuses a path
// whose parent is missing ("No such file or directory"). That check is left out, and so is the
// chooser's own button for making a folder. The confirm button stays greyed while the entry is
// empty, so an accepted response always has a path.
void OfferFolderToMake(wxDirDialog& dialog, const std::string& shown, const std::string& name);

// --- Notebooks ---

// Turns off the scroll arrows wx gives every notebook's tab strip on GTK, so every tab is in
// view, and returns the width the strip needs for all its tabs (the notebook's best size
// counts only the arrows' worth).
int KeepEveryTabInView(wxNotebook& notebook);

// Lays out the notebook's tabs now. GTK places tabs only at its next size allocation, so a
// control that redraws itself at once (a slider showing a new value) would draw the strip
// with a tab that has no place yet.
void PlaceTabsNow(wxNotebook& notebook);

// Hides the tab strip, so that pages removed from now on leave quietly. With its tabs shown, a
// removed page's accessible object, asked by a listening reader for its name and states after
// the page has left the strip, answers through the page's tab in a notebook that no longer holds
// the page (GTK criticals: a tab label asked of a stranger, an empty state set handed on).
// Without tabs the object answers from the page itself. For a notebook on its way out, which
// gives up its pages one by one (a window of any kind may be given: only a notebook's native
// strip is touched, which still stands while the window is being destroyed), and for one that
// deletes all its pages.
void LetPagesGoQuietly(wxWindow& notebook);

// Deletes every page with the tabs hidden (LetPagesGoQuietly), then shows the tabs again: fill
// the strip again before it is drawn.
void DeleteAllPagesQuietly(wxNotebook& notebook);

// --- Edits ---

// A single-line edit with the narrow inner margins of the dialog units' edits: the GTK theme's
// wide padding and minimum width would leave a number edit of a few dialog units no room for
// its digits, and wx offers no way to set them.
void UseNarrowMargins(wxTextCtrl& edit);

// --- Docking (wx's own insides) ---

// wxAuiManager keeps its drag state and its hint window to itself (protected members, with no
// accessor in wx 3.2).

// Whether a drag of the docking's own (a pane dragged by its gripper or caption) is under way.
bool AuiDraggingPane(const wxAuiManager& manager);

// The transparent window the docking shows as its hint; null where the platform has none.
wxWindow* AuiHintWindow(const wxAuiManager& manager);

}  // namespace wg
