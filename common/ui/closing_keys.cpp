#include "common/ui/closing_keys.h"

#include <wx/defs.h>
#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <utility>

#include "common/ui/toolkit_workarounds.h"

namespace wg {

namespace {

using Handler = std::function<bool(const WindowKey&)>;

// The dialog command a key stands for under `key`; wxID_NONE when it does not close.
int CommandOf(ClosingKey key, const WindowKey& pressed) {
  if (key == ClosingKey::Any) return wxID_NONE;
  if (pressed.modified) return wxID_NONE;
  if (pressed.escape) return wxID_CANCEL;
  if (pressed.enter && key == ClosingKey::EscapeOrEnter) return wxID_OK;
  return wxID_NONE;
}

Handler Closer(ClosingKey key, std::function<void(int)> close) {
  return [key, close = std::move(close)](const WindowKey& pressed) {
    const int command = CommandOf(key, pressed);
    if (command == wxID_NONE && key != ClosingKey::Any) return false;
    close(command);
    return true;
  };
}

}  // namespace

void CloseOnKey(wxTopLevelWindow& window, ClosingKey key, std::function<void(int command)> close) {
  const Handler handler = Closer(key, std::move(close));
  TakeKeysBeforeControls(window, handler);
  // Keys that reach the window as window events: where the toolkit gave none first, or where
  // they are sent to it directly.
  window.Bind(wxEVT_CHAR_HOOK, [handler](wxKeyEvent& e) {
    WindowKey pressed;
    pressed.escape = e.GetKeyCode() == WXK_ESCAPE;
    pressed.enter = e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER;
    pressed.modified = e.HasAnyModifiers();
    if (!handler(pressed)) e.Skip();
  });
}

void CloseOnEscape(wxDialog& dialog) {
  // Without a Cancel button the close box would otherwise press the dialog's affirmative one.
  dialog.SetEscapeId(wxID_CANCEL);
  CloseOnKey(dialog, ClosingKey::Escape, [&dialog](int) {
    if (dialog.IsModal())
      dialog.EndModal(wxID_CANCEL);
    else
      dialog.Hide();
  });
}

}  // namespace wg
