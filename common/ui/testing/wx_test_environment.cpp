/*
 * Runs wxWidgets inside a test binary and lets tests drive its event loop by hand. The waits all
 * rest on PumpUntil, which polls a condition between yields; the others supply the condition, such
 * as a queued call having run. They use the application object made in SetUp, so they work only
 * between SetUp and TearDown.
 */
#include "common/ui/testing/wx_test_environment.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/toplevel.h>

#include <gtk/gtk.h>

#include <chrono>
#include <memory>
#include <thread>

namespace wg::testing {

WxTestEnvironment::WxTestEnvironment(std::string name, bool initApp) : name_(std::move(name)), initApp_(initApp) {}

void WxTestEnvironment::SetUp() {
  wxApp::SetInstance(new wxApp);
  static int argc = 1;
  static std::string name;
  name = name_;
  static char* argv[] = {name.data(), nullptr};
  ASSERT_TRUE(wxEntryStart(argc, argv));
  if (initApp_) {
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
  }
}

void WxTestEnvironment::TearDown() { wxEntryCleanup(); }

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    // The condition is tested before the clock, so even zero patience tests it once.
    if (std::chrono::steady_clock::now() > end) return false;
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

bool PumpQueued(std::chrono::milliseconds patience) {
  // The flag is shared because a wait that gives up leaves the call queued, and it may run after
  // this function has returned.
  auto ran = std::make_shared<bool>(false);
  wxTheApp->CallAfter([ran] { *ran = true; });
  return PumpUntil([&] { return *ran; }, patience);
}

namespace {

gboolean CountDraw(GtkWidget*, cairo_t*, gpointer draws) {
  ++*static_cast<int*>(draws);
  return FALSE;
}

}  // namespace

bool PumpUntilDrawn(GtkWidget* w, std::chrono::milliseconds patience) {
  if (!PumpQueued(patience)) return false;
  int draws = 0;
  g_object_ref(w);
  // After the widget's own handlers and its children: counted once the whole of it is drawn.
  const gulong handler = g_signal_connect_after(w, "draw", G_CALLBACK(CountDraw), &draws);
  gtk_widget_queue_draw(w);
  const bool drawn = PumpUntil([&] { return draws > 0; }, patience);
  // The handler writes to the local `draws`, so it must be gone before return; the extra reference
  // keeps the widget valid until then.
  g_signal_handler_disconnect(w, handler);
  g_object_unref(w);
  return drawn;
}

bool PumpUntilDrawn(wxWindow* w, std::chrono::milliseconds patience) {
  return PumpUntilDrawn(static_cast<GtkWidget*>(w->GetHandle()), patience);
}

bool PumpUntilDeleted(const wxWindow* top, std::chrono::milliseconds patience) {
  return PumpUntil([top] { return !wxTopLevelWindows.Find(top); }, patience);
}

}  // namespace wg::testing
