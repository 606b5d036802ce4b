#include "common/ui/first_show.h"

#include <gtk/gtk.h>
#include <wx/toplevel.h>

#include <algorithm>

namespace wg {

void ShowFirstTime(wxTopLevelWindow& window) {
  GtkWidget* widget = window.GetHandle();
  if (widget && !gtk_widget_get_realized(widget)) {
    GtkRequisition least{};
    gtk_widget_get_preferred_size(widget, &least, nullptr);
    const wxSize size = window.GetSize();
    GtkAllocation allocation{0, 0, std::max(size.x, least.width), std::max(size.y, least.height)};
    gtk_widget_set_allocation(widget, &allocation);
  }
  window.Show();
}

}  // namespace wg
