#include "common/ui/first_show.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#include <wx/frame.h>
#include <wx/menu.h>

#include <utility>

namespace wg {
namespace {

// Under a window manager that reports its frames' sizes the toolkit realises the window at
// once but maps it only when that size has come. Realised, the window stands at the stand-in
// place and size (0,0, 2 x 1), and the toolkit maps it there: the place and size asked for
// before the show never reach it. The window manager then places the window by its own rule,
// and keeps the stand-in size as the size out of maximised. The asked place and size are put
// on the window before it is mapped.
void PlaceBeforeMapping(wxFrame& frame) {
  GtkWidget* widget = frame.GetHandle();
  GdkWindow* window = gtk_widget_get_window(widget);
  if (!window || gtk_widget_get_mapped(widget)) return;
  const wxPoint at = frame.GetPosition();
  if (at == wxDefaultPosition) return;  // placed by the window manager
  int width = 0, height = 0;
  gtk_window_get_size(GTK_WINDOW(widget), &width, &height);
  gdk_window_move_resize(window, at.x, at.y, width, height);
}

// True once the toolkit has laid the shown window out at a size of its own: until the window
// manager's first configure comes, a window whose show waited for its frame's size keeps the
// stand-in allocation of 1 x 1 pixels although it is mapped.
bool HasOwnSize(GtkWidget* widget) {
  return gtk_widget_get_mapped(widget) && (gtk_widget_get_allocated_width(widget) > 2 || gtk_widget_get_allocated_height(widget) > 1);
}

struct PendingAct {
  std::function<void()> act;
  gulong handler = 0;
};

void RunWhenSized(GtkWidget* widget, GdkRectangle*, gpointer data) {
  auto* pending = static_cast<PendingAct*>(data);
  if (!HasOwnSize(widget)) return;
  // Disconnecting frees `pending`: the act is moved out first.
  std::function<void()> act = std::move(pending->act);
  g_signal_handler_disconnect(widget, pending->handler);
  act();
}

void ForgetPending(gpointer data, GClosure*) { delete static_cast<PendingAct*>(data); }

}  // namespace

void ShowFirstTime(wxFrame& frame) {
  wxMenuBar* bar = frame.GetMenuBar();
  GtkWidget* barWidget = bar ? bar->GetHandle() : nullptr;
  if (barWidget && gtk_widget_get_visible(barWidget) && !gtk_widget_get_realized(frame.GetHandle())) {
    gtk_widget_hide(barWidget);
    OnFirstShow(frame, [barWidget] { gtk_widget_show(barWidget); });
  }
  frame.Show();
  PlaceBeforeMapping(frame);
}

void OnFirstShow(wxWindow& window, std::function<void()> act) {
  window.Bind(wxEVT_SHOW, [act = std::move(act), done = false](wxShowEvent& e) mutable {
    e.Skip();
    if (!e.IsShown() || done) return;
    done = true;
    act();
  });
}

void OnFirstPlaced(wxWindow& window, std::function<void()> act) {
  OnFirstShow(window, [&window, act = std::move(act)]() mutable {
    auto* widget = static_cast<GtkWidget*>(window.GetHandle());
    if (HasOwnSize(widget)) {
      window.CallAfter(std::move(act));
      return;
    }
    auto* pending = new PendingAct{[&window, act = std::move(act)] { window.CallAfter(act); }};
    pending->handler = g_signal_connect_data(widget, "size-allocate", G_CALLBACK(RunWhenSized), pending,
                                             ForgetPending, GConnectFlags(0));
  });
}

}  // namespace wg
