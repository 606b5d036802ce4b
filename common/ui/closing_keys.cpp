#include "common/ui/closing_keys.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <utility>

#include "common/ui/toolkit_workarounds.h"

namespace wg {

namespace {

using Handler = std::function<bool(const WindowKey&)>;

Handler Closer(ClosingKey key, std::function<void()> close) {
  return [key, close = std::move(close)](const WindowKey& pressed) {
    if (key == ClosingKey::Escape && (!pressed.escape || pressed.modified)) return false;
    close();
    return true;
  };
}

}  // namespace

void CloseOnKey(wxTopLevelWindow& window, ClosingKey key, std::function<void()> close) {
  const Handler handler = Closer(key, std::move(close));
  TakeKeysBeforeControls(window, handler);
  // Keys that reach the window as window events: where the toolkit gave none first, or where
  // they are sent to it directly.
  window.Bind(wxEVT_CHAR_HOOK, [handler](wxKeyEvent& e) {
    WindowKey pressed;
    pressed.escape = e.GetKeyCode() == WXK_ESCAPE;
    pressed.modified = e.HasAnyModifiers();
    if (!handler(pressed)) e.Skip();
  });
}

void CloseOnEscape(wxDialog& dialog) {
  // Without a Cancel button the close box would otherwise press the dialog's affirmative one.
  dialog.SetEscapeId(wxID_CANCEL);
  CloseOnKey(dialog, ClosingKey::Escape, [&dialog] {
    if (dialog.IsModal())
      dialog.EndModal(wxID_CANCEL);
    else
      dialog.Hide();
  });
}

}  // namespace wg
