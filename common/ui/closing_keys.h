// Keys that close a window, whichever control has the focus: they are taken from the window
// itself before any control sees them, since a web view that has the focus keeps the keys it is
// given (Escape among them), and a window without controls is given none through the toolkit's
// focus at all.
#pragma once

#include <functional>

class wxDialog;
class wxTopLevelWindow;

namespace wg {

// Which keys close a window; none of them with Ctrl, Alt or a logo key held, except under Any.
enum class ClosingKey {
  Escape,         // Escape: the dialog's Cancel
  EscapeOrEnter,  // a dialog's standard keys: Escape as Cancel, Enter (Return or keypad) as OK
  Any,            // every key
};

// Calls `close` for a closing key pressed while `window` has the keyboard focus, or sent to it as
// a window event; that key goes no further. `close` is given the dialog command the key stands
// for: wxID_CANCEL for Escape, wxID_OK for Enter, and wxID_NONE for every key under Any.
void CloseOnKey(wxTopLevelWindow& window, ClosingKey key, std::function<void(int command)> close);

// A dialog that ends as Cancel would on Escape and on its close box: ended with wxID_CANCEL when
// modal, hidden otherwise. The close box never presses another of its buttons.
void CloseOnEscape(wxDialog& dialog);

}  // namespace wg
