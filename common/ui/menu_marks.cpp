/*
 * Adds a style sheet to the screen that takes the marks of checked and mixed menu items from
 * bitmaps in GTK's own resources. It is built from a small table of selectors and pictures, and
 * takes effect when the theme name is Adwaita and every picture is found.
 */
#include "common/ui/menu_marks.h"

#include <gtk/gtk.h>

#include <string>

namespace wg {

namespace {

constexpr char kAssets[] = "/org/gtk/libgtk/theme/Adwaita/assets/";

bool ThemeIsDefault() {
  gchar* name = nullptr;
  // The property is returned as a fresh copy, which is why it is freed below.
  g_object_get(gtk_settings_get_default(), "gtk-theme-name", &name, nullptr);
  const bool isDefault = name && std::string(name) == "Adwaita";
  g_free(name);
  return isDefault;
}

bool HasAsset(const std::string& file) {
  return g_resources_get_info((kAssets + file).c_str(), G_RESOURCE_LOOKUP_FLAGS_NONE, nullptr, nullptr, nullptr);
}

}  // namespace

void UseBitmapMenuMarks() {
  static bool done = false;
  // Without a display there are no settings yet; done stays false, so a later call can still do
  // the work.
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
  std::string css;
  for (const Mark& m : kMarks) {
    // One missing picture drops the whole sheet, so bitmap and vector marks are never mixed.
    if (!HasAsset(m.asset)) return;  // another GTK: leave its theme alone
    css += std::string("menu menuitem ") + m.selector + " { -gtk-icon-source: -gtk-recolor(url(\"resource://" +
           kAssets + m.asset + "\")); }\n";
  }
  GtkCssProvider* provider = gtk_css_provider_new();
  if (gtk_css_provider_load_from_data(provider, css.c_str(), -1, nullptr))
    gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(provider),
                                              GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The screen holds its own reference to an added provider; this gives up the one from creation.
  g_object_unref(provider);
}

}  // namespace wg
