#include "common/ui/menu_pictures.h"

#include <gtk/gtk.h>
#include <wx/menuitem.h>

namespace wg {

namespace {

constexpr char kAlwaysShow[] = "always-show-image";

// The native item when it is one that can show a picture (GtkImageMenuItem, reached through
// its properties: the class is deprecated, its properties are not).
GtkWidget* PictureItem(const wxMenuItem* item) {
  if (!item) return nullptr;
  GtkWidget* native = item->GetMenuItem();
  if (!native || !g_object_class_find_property(G_OBJECT_GET_CLASS(native), kAlwaysShow)) return nullptr;
  return native;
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
  g_object_get(native, kAlwaysShow, &always, "image", &image, nullptr);
  const bool shows = always && image && gtk_widget_get_visible(image);
  if (image) g_object_unref(image);
  return shows;
}

}  // namespace wg
