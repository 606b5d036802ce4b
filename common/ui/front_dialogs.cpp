#include "common/ui/front_dialogs.h"

#include <wx/dialog.h>
#include <wx/modalhook.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <vector>

#ifdef __WXGTK__
#include <gtk/gtk.h>
#ifdef GDK_WINDOWING_X11
#include <gdk/gdkx.h>
#endif
#endif

namespace wg {

namespace {

// Follows the modal dialogs as the toolkit opens and closes them (message boxes and file
// choosers among them).
class FrontDialogHook : public wxModalDialogHook {
 public:
  wxDialog* Topmost() const { return open_.empty() ? nullptr : open_.back(); }

 protected:
  int Enter(wxDialog* dialog) override {
    open_.push_back(dialog);
    // Once its modal loop runs, the dialog is on the screen.
    dialog->CallAfter([dialog] { BringToFront(*dialog); });
    return wxID_NONE;
  }
  void Exit(wxDialog* dialog) override { open_.erase(std::remove(open_.begin(), open_.end(), dialog), open_.end()); }

 private:
  std::vector<wxDialog*> open_;
};

FrontDialogHook& Hook() {
  static FrontDialogHook hook;
  return hook;
}

}  // namespace

void BringToFront(wxDialog& dialog) {
#ifdef __WXGTK__
  // Message boxes show through the toolkit's own loop, unknown to the window's shown flag.
  GtkWidget* widget = dialog.GetHandle();
  if (!widget || !gtk_widget_get_visible(widget)) return;
  // Raised and focused; asked of the window manager where one runs. On X the request carries
  // the server's time now: the toolkit's default, the time of the program's last input event,
  // loses to any focus change since (the main window activated by a click elsewhere).
  guint32 now = GDK_CURRENT_TIME;
#ifdef GDK_WINDOWING_X11
  GdkWindow* window = gtk_widget_get_window(widget);
  if (window && GDK_IS_X11_WINDOW(window)) now = gdk_x11_get_server_time(window);
#endif
  gtk_window_present_with_time(GTK_WINDOW(widget), now);
#else
  if (dialog.IsShown()) dialog.Raise();
#endif
}

void KeepDialogsInFront(wxTopLevelWindow& main) {
  static bool registered = false;
  if (!registered) {
    Hook().Register();
    registered = true;
  }
  main.Bind(wxEVT_ACTIVATE, [](wxActivateEvent& e) {
    e.Skip();
    if (!e.GetActive()) return;
    if (wxDialog* dialog = Hook().Topmost()) dialog->CallAfter([dialog] { BringToFront(*dialog); });
  });
}

}  // namespace wg
