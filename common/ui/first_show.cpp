#include "common/ui/first_show.h"

#ifdef __WXGTK__
#include <gtk/gtk.h>
#endif
#include <wx/frame.h>
#include <wx/menu.h>

namespace wg {

void ShowFirstTime(wxFrame& frame) {
  wxMenuBar* bar = frame.GetMenuBar();
  GtkWidget* barWidget = bar ? bar->GetHandle() : nullptr;
  if (barWidget && gtk_widget_get_visible(barWidget) && !gtk_widget_get_realized(frame.GetHandle())) {
    gtk_widget_hide(barWidget);
    frame.Bind(wxEVT_SHOW, [barWidget, hidden = true](wxShowEvent& e) mutable {
      e.Skip();
      if (!e.IsShown() || !hidden) return;
      hidden = false;
      gtk_widget_show(barWidget);
    });
  }
  frame.Show();
}

}  // namespace wg
