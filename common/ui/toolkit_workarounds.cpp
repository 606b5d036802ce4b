/*
 * Adjusts native GTK 3 widgets where wxWidgets has no call for it, and reads two protected members
 * of wxAuiManager. The functions fetch the widget behind a wx object, many checking its kind
 * first, then set properties on it or connect to its signals. Callbacks that must outlive the call
 * sit on the heap and are freed along with their signal connection. Under another toolkit the same
 * functions fall back to plain wx calls or do nothing.
 */
#include "common/ui/toolkit_workarounds.h"

#include <wx/aui/framemanager.h>
#include <wx/dirdlg.h>
#include <wx/filedlg.h>
#include <wx/menuitem.h>
#include <wx/notebook.h>
#include <wx/textctrl.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <memory>
#include <utility>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#endif

namespace wg {

#ifdef __WXGTK__

namespace {

constexpr char kAlwaysShow[] = "always-show-image";
constexpr char kAssets[] = "/org/gtk/libgtk/theme/Adwaita/assets/";

// The native item when it is one that can show a picture (GtkImageMenuItem, reached through
// its properties: the class is deprecated, its properties are not).
GtkWidget* PictureItem(const wxMenuItem* item) {
  if (!item) return nullptr;
  GtkWidget* native = item->GetMenuItem();
  // The property is looked up first because a plain menu item lacks it, and GTK logs a warning
  // when asked for a property that does not exist.
  if (!native || !g_object_class_find_property(G_OBJECT_GET_CLASS(native), kAlwaysShow)) return nullptr;
  return native;
}

bool ThemeIsDefault() {
  gchar* name = nullptr;
  // Returns a copy of the string, which has to be freed here; g_free accepts null if there was no
  // name.
  g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
  const bool isDefault = name && std::string(name) == "Adwaita";
  g_free(name);
  return isDefault;
}

bool HasAsset(const std::string& file) {
  return g_resources_get_info((kAssets + file).c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr, nullptr, nullptr);
}

using Take = std::function<bool(const WindowKey&)>;

gboolean OnWindowEvent(GtkWidget*, GdkEvent* event, gpointer data) {
  // The signal carries events of all kinds. FALSE lets them go on to their usual handlers, while
  // TRUE, returned at the end for a key that was taken, stops them.
  if (event->type != GDK_KEY_PRESS) return FALSE;
  const GdkEventKey& key = event->key;
  WindowKey pressed;
  pressed.escape = key.keyval == GDK_KEY_Escape;
  pressed.enter = key.keyval == GDK_KEY_Return || key.keyval == GDK_KEY_KP_Enter || key.keyval == GDK_KEY_ISO_Enter;
  // Just these bits are tested, so Caps Lock or Shift leaves `modified` false.
  pressed.modified = (key.state & (GDK_CONTROL_MASK | GDK_MOD1_MASK | GDK_SUPER_MASK)) != 0;
  return (*static_cast<Take*>(data))(pressed) ? TRUE : FALSE;
}

using Rename = std::function<std::string(const std::string& name, int filter)>;

void OnFilterChanged(GObject* object, GParamSpec*, gpointer data) {
  GtkFileChooser* chooser = GTK_FILE_CHOOSER(object);
  GSList* filters = gtk_file_chooser_list_filters(chooser);
  // Gives -1 when the current filter is not in the list, and the name is then left alone. The list
  // itself is the caller's to free, but the filters in it belong to the chooser.
  const int index = g_slist_index(filters, gtk_file_chooser_get_filter(chooser));
  g_slist_free(filters);
  gchar* name = gtk_file_chooser_get_current_name(chooser);
  if (index >= 0 && name && *name) {
    const std::string renamed = (*static_cast<Rename*>(data))(name, index);
    // A name that needs no change is not written back, so the entry is not disturbed.
    if (renamed != name) gtk_file_chooser_set_current_name(chooser, renamed.c_str());
  }
  g_free(name);
}

}  // namespace

void ShowMenuItemPicture(wxMenuItem* item) {
  if (GtkWidget* native = PictureItem(item)) g_object_set(native, kAlwaysShow, TRUE, nullptr);
}

bool MenuItemShowsPicture(const wxMenuItem* item) {
  GtkWidget* native = PictureItem(item);
  if (!native) return false;
  gboolean always = FALSE;
  GtkWidget* image = nullptr;
  // Reading "image" adds a reference, which is dropped once its visibility is known.
  g_object_get(native, kAlwaysShow, &always, "image", &image, nullptr);
  const bool shows = always && image && gtk_widget_get_visible(image);
  if (image) g_object_unref(image);
  return shows;
}

void UseBitmapMenuMarks() {
  static bool done = false;
  // With no settings object yet, as before GTK has a display, `done` stays false and a later call
  // can still succeed. Past this point the first call decides for good, whatever the theme is.
  if (done || !gtk_settings_get_default()) return;
  done = true;
  if (!ThemeIsDefault()) return;
  struct Mark {
    const char* selector;
    const char* asset;
  };
  static const Mark kMarks[] = {{"check:checked", "check-symbolic.symbolic.png"},
                                {"check:indeterminate", "dash-symbolic.symbolic.png"},
                                {"radio:checked", "bullet-symbolic.symbolic.png"},
                                {"radio:indeterminate", "dash-symbolic.symbolic.png"}};
  // The rules are gathered in full before anything is installed, so a missing asset halfway
  // through leaves no mixture of old and new marks.
  std::string css;
  for (const Mark& m : kMarks) {
    if (!HasAsset(m.asset)) return;  // another GTK: leave its theme alone
    css += std::string("menu menuitem ") + m.selector + " { -gtk-icon-source: -gtk-recolor(url(\"resource://" +
           kAssets + m.asset + "\")); }\n";
  }
  GtkCssProvider* provider = gtk_css_provider_new();
  if (gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr))
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The screen holds its own reference once the provider is added, so this one is dropped whether
  // or not loading worked.
  g_object_unref(provider);
}

void TakeKeysBeforeControls(wxTopLevelWindow& window, std::function<bool(const WindowKey&)> take) {
  GtkWidget* widget = window.GetHandle();
  if (!widget) return;
  // The connection owns the heap copy of `take` and deletes it when the handler goes, at the
  // latest with the widget. Whatever `take` captures must therefore stay valid as long as the
  // window.
  g_signal_connect_data(widget, "event", G_CALLBACK(OnWindowEvent), new Take(std::move(take)),
                        [](gpointer data, GClosure*) { delete static_cast<Take*>(data); }, GConnectFlags(0));
}

void PresentWindow(wxTopLevelWindow& window) {
  GtkWidget* widget = window.GetHandle();
  if (!widget || !gtk_widget_get_visible(widget)) return;
  // Remains the time used when the window has no native X11 window to ask through.
  guint32 now = GDK_CURRENT_TIME;
#ifdef GDK_WINDOWING_X11
  GdkWindow* native = gtk_widget_get_window(widget);
  if (native && GDK_IS_X11_WINDOW(native)) now = gdk_x11_get_server_time(native);
#endif
  gtk_window_present_with_time(GTK_WINDOW(widget), now);
}

void RenameOnFilterChange(wxFileDialog& dialog, std::function<std::string(const std::string& name, int filter)> rename) {
  GtkWidget* widget = dialog.GetHandle();
  // Without a native chooser behind the dialog there is no filter property to follow, so nothing
  // is connected.
  if (!widget || !GTK_IS_FILE_CHOOSER(widget)) return;
  g_signal_connect_data(widget, "notify::filter", G_CALLBACK(OnFilterChanged), new Rename(std::move(rename)),
                        [](gpointer data, GClosure*) { delete static_cast<Rename*>(data); }, GConnectFlags(0));
}

void SelectOfferedFolder(wxDirDialog& dialog, const std::string& shown, const std::string& name) {
  GtkWidget* widget = dialog.GetHandle();
  if (!widget || !GTK_IS_FILE_CHOOSER(widget)) return;
  auto* chooser = GTK_FILE_CHOOSER(widget);
  gtk_file_chooser_set_current_folder(chooser, shown.c_str());
  if (!name.empty()) {
    // Joins the two with a separator where needed: "/home/a" and "b" give "/home/a/b". An empty
    // name skips this and only the folder is set.
    gchar* path = g_build_filename(shown.c_str(), name.c_str(), nullptr);
    gtk_file_chooser_select_filename(chooser, path);
    g_free(path);
  }
}

void OfferFolderToMake(wxDirDialog& dialog, const std::string& shown, const std::string& name) {
  GtkWidget* widget = dialog.GetHandle();
  if (!widget || !GTK_IS_FILE_CHOOSER(widget) || !GTK_IS_DIALOG(widget)) return;
  auto* chooser = GTK_FILE_CHOOSER(widget);
  // The mode is changed before the name is set further down, because a chooser that picks existing
  // folders has no entry to hold a name.
  gtk_file_chooser_set_action(chooser, GTK_FILE_CHOOSER_ACTION_CREATE_FOLDER);
  gtk_file_chooser_set_create_folders(chooser, FALSE);
  gtk_file_chooser_set_current_folder(chooser, shown.c_str());
  gtk_file_chooser_set_current_name(chooser, name.c_str());
  // The file chooser dialog's own handler of "response", connected with the dialog as its data
  // before wx's, is the check that makes, refuses or opens the typed folder; without it the
  // response reaches wx, which takes the chooser's path as it stands.
  g_signal_handlers_block_matched(widget, GSignalMatchType(G_SIGNAL_MATCH_ID | G_SIGNAL_MATCH_DATA),
                                  g_signal_lookup("response", GTK_TYPE_DIALOG), 0, nullptr, nullptr, widget);
}

int KeepEveryTabInView(wxNotebook& notebook) {
  gtk_notebook_set_scrollable(GTK_NOTEBOOK(notebook.GetHandle()), FALSE);
  int minimum = 0, natural = 0;
  // Measured after scrolling is turned off; before that, the natural width would not count all the
  // tabs.
  gtk_widget_get_preferred_width(notebook.GetHandle(), &minimum, &natural);
  return natural;
}

void PlaceTabsNow(wxNotebook& notebook) {
  // For a widget outside any window this returns the topmost ancestor, possibly the notebook
  // itself. Otherwise it is the window, whose pending layout is then carried out, tabs included.
  if (GtkWidget* top = gtk_widget_get_toplevel(static_cast<GtkWidget*>(notebook.GetHandle()));
      top && GTK_IS_CONTAINER(top))
    gtk_container_check_resize(GTK_CONTAINER(top));
}

void LetPagesGoQuietly(wxWindow& notebook) {
  if (GtkWidget* strip = static_cast<GtkWidget*>(notebook.GetHandle()); strip && GTK_IS_NOTEBOOK(strip))
    gtk_notebook_set_show_tabs(GTK_NOTEBOOK(strip), FALSE);
}

void DeleteAllPagesQuietly(wxNotebook& notebook) {
  LetPagesGoQuietly(notebook);
  notebook.DeleteAllPages();
  gtk_notebook_set_show_tabs(GTK_NOTEBOOK(notebook.GetHandle()), TRUE);
}

void UseNarrowMargins(wxTextCtrl& edit) {
  // Built on the first call, then shared by all edits and kept until the program ends.
  static GtkCssProvider* const css = [] {
    GtkCssProvider* p = gtk_css_provider_new();
    gtk_css_provider_load_from_data(p, "entry { padding-left: 3px; padding-right: 3px; min-width: 0; }", -1, nullptr);
    return p;
  }();
  // A multi-line text control is not a GtkEntry and is left as it is. The style goes on this
  // edit's own context, so other entries keep the theme's margins despite the general "entry"
  // selector.
  if (GtkWidget* w = static_cast<GtkWidget*>(edit.GetHandle()); w && GTK_IS_ENTRY(w)) {
    gtk_style_context_add_provider(gtk_widget_get_style_context(w), GTK_STYLE_PROVIDER(css),
                                   GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  }
}

#else  // another toolkit: none of its behaviours above to work around

void ShowMenuItemPicture(wxMenuItem*) {}
// Here a valid bitmap is enough, as there is no separate setting to ask.
bool MenuItemShowsPicture(const wxMenuItem* item) { return item && item->GetBitmap().IsOk(); }
void UseBitmapMenuMarks() {}
void TakeKeysBeforeControls(wxTopLevelWindow&, std::function<bool(const WindowKey&)>) {}
void PresentWindow(wxTopLevelWindow& window) {
  if (window.IsShown()) window.Raise();
}
void RenameOnFilterChange(wxFileDialog&, std::function<std::string(const std::string&, int)>) {}
// The folder's name is unused here: the path is set to `shown` alone.
void SelectOfferedFolder(wxDirDialog& dialog, const std::string& shown, const std::string&) {
  dialog.SetPath(wxString::FromUTF8(shown));
}
void OfferFolderToMake(wxDirDialog& dialog, const std::string& shown, const std::string&) {
  dialog.SetPath(wxString::FromUTF8(shown));
}
// The best width takes the place of the strip width measured under GTK.
int KeepEveryTabInView(wxNotebook& notebook) { return notebook.GetBestSize().x; }
void PlaceTabsNow(wxNotebook&) {}
void LetPagesGoQuietly(wxWindow&) {}
void DeleteAllPagesQuietly(wxNotebook& notebook) { notebook.DeleteAllPages(); }
void UseNarrowMargins(wxTextCtrl&) {}

#endif

namespace {

// Reads the docking's protected members through a pointer to member taken in a class of its
// own kind, the one way C++ leaves open to them; never made.
struct AuiInsides : wxAuiManager {
  static bool Dragging(const wxAuiManager& m) {
    // The member is declared in wxAuiManager, so this expression has the type int wxAuiManager::*
    // and applies to a plain manager without a cast. Writing &wxAuiManager::m_action instead would
    // not compile, since access to a protected member has to be named through the derived class.
    const int action = m.*(&AuiInsides::m_action);
    // Other actions, such as resizing or a caption pressed but not yet moved, do not count as a
    // drag.
    return action == actionDragToolbarPane || action == actionDragFloatingPane;
  }
  static wxWindow* Hint(const wxAuiManager& m) { return m.*(&AuiInsides::m_hintWnd); }
};

}  // namespace

bool AuiDraggingPane(const wxAuiManager& manager) { return AuiInsides::Dragging(manager); }

wxWindow* AuiHintWindow(const wxAuiManager& manager) { return AuiInsides::Hint(manager); }

}  // namespace wg
