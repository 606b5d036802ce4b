/*
 * Passes a top-level window's key presses to a callback before the focused control sees them,
 * through the widget's "event" signal on GTK and wxEVT_CHAR_HOOK elsewhere, where a true answer
 * ends the key's journey.
 */
#include "common/ui/first_keys.h"

#include <wx/toplevel.h>

#include <memory>
#include <utility>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif

namespace wg {

#ifdef __WXGTK__
namespace {

using Handler = std::function<bool(const PressedKey&)>;

// The window's "event" signal comes before its key signal, whose handlers pass the key on to the
// focused control.
gboolean OnEvent(GtkWidget*, GdkEvent* event, gpointer data) {
  // The signal carries every kind of event; FALSE lets the others take their usual way.
  if (event->type != GDK_KEY_PRESS) return FALSE;
  const GdkEventKey& key = event->key;
  PressedKey pressed;
  pressed.escape = key.keyval == GDK_KEY_Escape;
  // Caps Lock and Num Lock are not in the mask, so Escape with either lit still counts as
  // unmodified.
  pressed.modified = (key.state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SHIFT_MASK | GDK_SUPER_MASK)) != 0;
  return (*static_cast<Handler*>(data))(pressed) ? TRUE : FALSE;
}

// GLib calls this when the connection goes, so the heap copy made below lives as long as the
// signal can fire.
void FreeHandler(gpointer data, GClosure*) { delete static_cast<Handler*>(data); }

}  // namespace

void TakeKeysFirst(wxTopLevelWindow& window, std::function<bool(const PressedKey&)> handler) {
  GtkWidget* widget = window.GetHandle();
  if (!widget) return;
  g_signal_connect_data(widget, "event", G_CALLBACK(OnEvent), new Handler(std::move(handler)), FreeHandler,
                        GConnectFlags(0));
}

#else

void TakeKeysFirst(wxTopLevelWindow& window, std::function<bool(const PressedKey&)> handler) {
  window.Bind(wxEVT_CHAR_HOOK, [handler = std::move(handler)](wxKeyEvent& e) {
    PressedKey pressed;
    pressed.escape = e.GetKeyCode() == WXK_ESCAPE;
    pressed.modified = e.HasAnyModifiers() || e.ShiftDown();
    if (!handler(pressed)) e.Skip();
  });
}

#endif

}  // namespace wg
