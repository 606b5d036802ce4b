/*
 * Styles forms through one style sheet for the whole screen, whose rules match only below a widget
 * carrying the wg-form class. ApplyFormStyle loads the sheet on first use and then marks the form;
 * StackSpinButton changes a single widget directly.
 */
#include "barsmith/ui/form_style.h"

#include <gtk/gtk.h>

namespace barsmith {

namespace {

// Applies below every widget that carries the class, at the application's priority (above the
// theme, below a user's own settings file).
constexpr const char kRules[] =
    ".wg-form spinbutton.vertical button { padding: 0; min-width: 16px; min-height: 0; }"
    ".wg-form spinbutton.vertical entry { padding: 0; min-width: 0; min-height: 0; margin: 0; }"
    ".wg-form button { padding-left: 4px; padding-right: 4px; }"
    ".wg-form combobox button { padding-left: 4px; padding-right: 4px; }";

void InstallRules() {
  // A second provider would only add the same rules to the screen again.
  static bool installed = false;
  if (installed) return;
  installed = true;
  GtkCssProvider* css = gtk_css_provider_new();
  gtk_css_provider_load_from_data(css, kRules, -1, nullptr);
  gtk_style_context_add_provider_for_screen(gdk_screen_get_default(), GTK_STYLE_PROVIDER(css),
                                            GTK_STYLE_PROVIDER_PRIORITY_APPLICATION);
  // The screen holds its own reference, so the rules outlive this one.
  g_object_unref(css);
}

}  // namespace

void ApplyFormStyle(wxWindow* form) {
  InstallRules();
  if (GtkWidget* w = form->GetHandle()) gtk_style_context_add_class(gtk_widget_get_style_context(w), "wg-form");
}

void StackSpinButton(wxWindow* spin) {
  GtkWidget* w = spin->GetHandle();
  if (!w || !GTK_IS_ORIENTABLE(w)) return;
  gtk_orientable_set_orientation(GTK_ORIENTABLE(w), GTK_ORIENTATION_VERTICAL);
  // The cached best size was measured for the previous orientation.
  spin->InvalidateBestSize();
}

}  // namespace barsmith
