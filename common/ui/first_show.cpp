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

}  // namespace wg
