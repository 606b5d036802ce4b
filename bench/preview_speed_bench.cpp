// The navbar program's previews on screen (needs a display, see README): an edit of the
// background colour through the main window's panel until the upper preview's pixels show it,
// and the template library from its opening to the first drawn frame of its preview, with a
// fresh view and with a view made (and warmed) before it opened.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/webview.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "barsmith/app/preview_update.h"
#include "barsmith/ui/previews/flash_out.h"
#include "barsmith/ui/previews/player_scheme.h"
#include "barsmith/ui/tmp_dlg.h"

namespace barsmith {
namespace {

using Clock = std::chrono::steady_clock;

bool RunUntil(const std::function<bool()>& done, double seconds) {
  const auto end = Clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (Clock::now() > end) return false;
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

uint32_t PixelAt(wxWindow* w, int x, int y) {
  wxBitmap bmp(1, 1, 24);
  wxMemoryDC mem(bmp);
  wxClientDC dc(w);
  mem.Blit(0, 0, 1, 1, &dc, x, y);
  mem.SelectObject(wxNullBitmap);
  const wxImage img = bmp.ConvertToImage();
  return uint32_t(img.GetRed(0, 0)) << 16 | uint32_t(img.GetGreen(0, 0)) << 8 | img.GetBlue(0, 0);
}

void Figures(benchmark::State& state, std::vector<double> ms) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p95_ms"] = ms[std::min(ms.size() - 1, ms.size() * 95 / 100)];
  state.counters["max_ms"] = ms.back();
}

void Finish(benchmark::State& state, std::vector<double> ms, wxFrame* frame, const std::string& dir) {
  Figures(state, std::move(ms));
  frame->Destroy();
  RunUntil([] { return false; }, 0.2);
  std::filesystem::remove_all(dir);
}

std::string ScratchFolder(const char* name) {
  const auto dir = std::filesystem::temp_directory_path() / (std::string(name) + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  return dir.string() + "/";
}

// From the panel's update (the tick that counted the change) to the new background on screen.
void BM_PreviewEditToPixels(benchmark::State& state) {
  const std::string dir = ScratchFolder("bs_preview_bench");
  auto* frame = new wxFrame(nullptr, wxID_ANY, "preview", wxPoint(0, 0), wxSize(480, 380));
  auto* panel = new FlashOut(frame, wxRect(0, 0, 440, 320), dir, 8 << 16);
  frame->Show();
  Project p;
  p.NewProject();
  panel->Update(p, 0);
  if (!RunUntil([&] { return panel->upper()->DrawnCount() == 1; }, 90)) state.SkipWithError("the player did not start");
  std::vector<double> ms;
  int n = 0;
  for (auto _ : state) {
    p.button.bclr = {float(n * 37 % 240), 240, 120};
    ++n;
    const uint32_t want = ProjectBackground(p);
    const auto t0 = Clock::now();
    panel->Update(p, 0);
    const bool shown = RunUntil([&] { return PixelAt(panel->upper()->View(), 2, 2) == want; }, 10);
    const double t = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    if (!shown) state.SkipWithError("the new colour never showed");
    state.SetIterationTime(t / 1000);
    ms.push_back(t);
  }
  Finish(state, ms, frame, dir);
}
BENCHMARK(BM_PreviewEditToPixels)->Iterations(30)->UseManualTime()->Unit(benchmark::kMillisecond);

// From the template library's construction to its preview's first drawn frame. A web view of
// the panel exists already, as in the program; arg 1 lends the dialog a view made before it
// opened, its player warm (as the program makes it before the splash); arg 2 lends it the view
// the previous opening handed back (as the program does when the library opens again).
void BM_TemplateDialogFirstFrame(benchmark::State& state) {
  const std::string dir = ScratchFolder("bs_tmpdlg_bench");
  const std::string lib = std::string(WG_SOURCE_DIR) + "/data/lib/";
  for (const auto& f : std::filesystem::directory_iterator(lib))
    if (f.path().extension() == ".sbp") std::filesystem::copy_file(f.path(), dir + f.path().filename().string(),
                                                                    std::filesystem::copy_options::overwrite_existing);
  auto* frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(0, 0), wxSize(480, 380));
  auto* panel = new FlashOut(frame, wxRect(0, 0, 440, 320), dir, 8 << 16);
  frame->Show();
  RunUntil([&] { return panel->upper()->Ready(); }, 90);
  const int64_t mode = state.range(0);
  std::vector<double> ms;
  std::unique_ptr<WebPlayer> handedBack;
  for (auto _ : state) {
    std::unique_ptr<WebPlayer> lent = std::move(handedBack);
    if (mode != 0 && !lent) {
      lent = std::make_unique<WebPlayer>(PlayerAnchor(), 1002, wxRect(0, 0, 10, 10), "Template Preview",
                                         "TmpDlg/1002", 8 << 16);
      RunUntil([&] { return lent->Warm(); }, 90);
    }
    const int drawnBefore = lent ? lent->DrawnCount() : 0;
    const auto t0 = Clock::now();
    TmpDlg dialog(frame, dir, 8 << 16, std::move(lent));
    double t = 0;
    dialog.CallAfter([&] {
      RunUntil([&] { return dialog.preview()->player()->DrawnCount() > drawnBefore; }, 30);
      t = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      dialog.EndModal(wxID_CANCEL);
    });
    Project project;
    dialog.Run(project, true);
    if (mode == 2) handedBack = dialog.TakePlayer();
    state.SetIterationTime(t / 1000);
    ms.push_back(t);
  }
  Finish(state, ms, frame, dir);
}
BENCHMARK(BM_TemplateDialogFirstFrame)->Arg(0)->Arg(1)->Arg(2)->Iterations(5)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace barsmith

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  barsmith::ReleasePlayerScheme();
  wxEntryCleanup();
  return 0;
}
