#include "common/ui/closing_keys.h"

#include <wx/dialog.h>
#include <wx/toplevel.h>

#include <memory>
#include <utility>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace wg {

namespace {

struct PressedKey {
  bool escape = false;
  bool modified = false;  // Ctrl, Alt or a logo key held (Shift alone is no modifier here)
};

using Handler = std::function<bool(const PressedKey&)>;

Handler Closer(ClosingKey key, std::function<void()> close) {
  return [key, close = std::move(close)](const PressedKey& pressed) {
    if (key == ClosingKey::Escape && (!pressed.escape || pressed.modified)) return false;
    close();
    return true;
  };
}

#ifdef __WXGTK__
// The window's "event" signal comes before its key signal, whose handlers pass the key on to the
// focused control.
gboolean OnEvent(GtkWidget*, GdkEvent* event, gpointer data) {
  if (event->type != GDK_KEY_PRESS) return FALSE;
  const GdkEventKey& key = event->key;
  PressedKey pressed;
  pressed.escape = key.keyval == GDK_KEY_Escape;
  pressed.modified = (key.state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK)) != 0;
  return (*static_cast<Handler*>(data))(pressed) ? TRUE : FALSE;
}

void FreeHandler(gpointer data, GClosure*) { delete static_cast<Handler*>(data); }

void TakeToolkitKeys(wxTopLevelWindow& window, const Handler& handler) {
  GtkWidget* widget = window.GetHandle();
  if (!widget) return;
  g_signal_connect_data(widget, "event", G_CALLBACK(OnEvent), new Handler(handler), FreeHandler, GConnectFlags(0));
}
#else
void TakeToolkitKeys(wxTopLevelWindow&, const Handler&) {}
#endif

}  // namespace

void CloseOnKey(wxTopLevelWindow& window, ClosingKey key, std::function<void()> close) {
  const Handler handler = Closer(key, std::move(close));
  TakeToolkitKeys(window, handler);
  // Keys that reach the window as window events: where the toolkit gave none first, or where
  // they are sent to it directly.
  window.Bind(wxEVT_CHAR_HOOK, [handler](wxKeyEvent& e) {
    PressedKey pressed;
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
