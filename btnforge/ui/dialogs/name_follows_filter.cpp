/*
 * Listens to the GTK widget behind a file dialog and, on each filter change, passes the current
 * name and the filter's index to the caller's function, then puts the returned name in the field.
 */
#include "btnforge/ui/dialogs/name_follows_filter.h"

#include <gtk/gtk.h>
#include <wx/filedlg.h>

namespace btnforge {

namespace {

using Rename = std::function<std::string(const std::string& name, int filter)>;

// GTK's chooser tells of a new filter through its "filter" property.
void OnFilterChanged(GObject* object, GParamSpec*, gpointer data) {
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(object);
  GSList* filters = gtk_file_chooser_list_filters(chooser);
  const int index = g_slist_index(filters, gtk_file_chooser_get_filter(chooser));
  // Only the list is ours to free; the filters in it belong to the chooser.
  g_slist_free(filters);
  gchar* name = gtk_file_chooser_get_current_name(chooser);
  // No known filter or an empty name leaves the field untouched.
  if (index >= 0 && name && *name) {
    const std::string renamed = (*static_cast<Rename*>(data))(name, index);
    if (renamed != name) gtk_file_chooser_set_current_name(chooser, renamed.c_str());
  }
  g_free(name);
}

}  // namespace

void RenameOnFilterChange(wxFileDialog& dialog, Rename rename) {
  GtkWidget* widget = dialog.GetHandle();
  if (!widget || !GTK_IS_FILE_CHOOSER(widget)) return;
  // The signal connection owns this copy of the function and deletes it when the handler goes
  // away, so it lasts as long as the widget can call it.
  g_signal_connect_data(widget, "notify::filter", G_CALLBACK(OnFilterChanged), new Rename(std::move(rename)),
                        [](gpointer data, GClosure*) { delete static_cast<Rename*>(data); }, GConnectFlags(0));
}

}  // namespace btnforge
