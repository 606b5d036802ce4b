// The button program's drop-down menus on screen (run under Xvfb, see README): from the click
// on a menu's title until GTK has shown and drawn it, the first time in a new main window and
// later times. The View menu, four of whose items carry a check mark, is the slowest to draw.
#include <benchmark/benchmark.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/menu.h>
#include <wx/stdpaths.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "btnforge/app/language_table.h"
#include "btnforge/app/profile.h"
#include "btnforge/ui/main_frame.h"
#include "common/ui/gui_test_events.h"

namespace {

using namespace btnforge;
using Clock = std::chrono::steady_clock;

GtkWidget* Title(wxMenuBar* bar, int index) {
  GList* items = gtk_container_get_children(GTK_CONTAINER(bar->GetHandle()));
  GtkWidget* item = GTK_WIDGET(g_list_nth_data(items, index));
  g_list_free(items);
  return item;
}

// Opens popup `index` as a click on its title does; the seconds until it is mapped with every
// event that followed (its drawing) handled.
double OpenAndClose(wxMenuBar* bar, int index) {
  GtkWidget* title = Title(bar, index);
  GtkWidget* menu = gtk_menu_item_get_submenu(GTK_MENU_ITEM(title));
  const auto start = Clock::now();
  gtk_menu_shell_select_item(GTK_MENU_SHELL(bar->GetHandle()), title);
  double seconds = -1;
  for (int i = 0; i < 20000 && seconds < 0; ++i) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    if (gtk_widget_get_mapped(menu)) seconds = std::chrono::duration<double>(Clock::now() - start).count();
    else std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar->GetHandle()));
  wg::testing::PumpEvents(30);
  return seconds;
}

struct Frame {
  Frame() {
    const std::string bin = std::filesystem::path(wxStandardPaths::Get().GetExecutablePath().utf8_string()).parent_path();
    languages.ScanLanguageFiles(std::string(WG_SOURCE_DIR) + "/data", "English");
    frame = new CMainFrame(profile, languages, bin);
    frame->StopTimers();
    frame->SetSplashEnabled(false);
    frame->SetSize(0, 0, 1280, 600);
    frame->Show();
    wg::testing::PumpEvents(100);
  }
  ~Frame() {
    frame->Close(true);
    wg::testing::PumpEvents(50);
  }
  MemoryProfile profile;
  LanguageTable languages{[](const std::string&) {}};
  CMainFrame* frame = nullptr;
};

// Arg: the popup (0 File ... 2 View ... 5 Help). Each iteration opens it in a new main window.
void BM_MenuFirstOpen(benchmark::State& state) {
  for (auto _ : state) {
    Frame f;  // not timed: the figure is the manual time below
    const double s = OpenAndClose(f.frame->GetMenuBar(), static_cast<int>(state.range(0)));
    if (s < 0) state.SkipWithError("the drop-down never showed");
    state.SetIterationTime(s);
  }
}
BENCHMARK(BM_MenuFirstOpen)->DenseRange(0, 5)->Iterations(3)->UseManualTime()->Unit(benchmark::kMillisecond);

// Arg: the popup, opened again and again in one main window.
void BM_MenuOpenAgain(benchmark::State& state) {
  Frame f;
  OpenAndClose(f.frame->GetMenuBar(), static_cast<int>(state.range(0)));
  for (auto _ : state) {
    const double s = OpenAndClose(f.frame->GetMenuBar(), static_cast<int>(state.range(0)));
    if (s < 0) state.SkipWithError("the drop-down never showed");
    state.SetIterationTime(s);
  }
}
BENCHMARK(BM_MenuOpenAgain)->DenseRange(0, 5)->Iterations(10)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

#include "wx_bench_main.h"
