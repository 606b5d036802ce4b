// Keys a top-level window sees before any control in it does: a web view that has the focus
// keeps the keys it is given (Escape among them), and a window without controls is given none
// through the toolkit's focus at all.
#pragma once

#include <functional>

class wxTopLevelWindow;

namespace wg {

struct PressedKey {
  bool escape = false;
  bool modified = false;  // Ctrl, Alt, Shift or a logo key held
};

// Calls `handler` first with every key pressed while `window` has the keyboard focus; a key for
// which it returns true goes no further.
void TakeKeysFirst(wxTopLevelWindow& window, std::function<bool(const PressedKey&)> handler);

}  // namespace wg
