// The ten tool windows on screen (run under Xvfb): creating them with the font list, a quiet
// exchange through the windows, and showing a hidden window until it is painted.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "btnforge/app/language_table.h"
#include "btnforge/model/button_params_fields.h"
#include "btnforge/model/text_raster.h"
#include "btnforge/ui/tool_windows/tool_windows.h"

namespace {

using namespace btnforge;

void BM_CreateTenToolWindows(benchmark::State& state) {
  wxFrame frame(nullptr, wxID_ANY, "bench");
  for (auto _ : state) {
    // The font families are listed inside the timed part, so their cost counts as part of creating
    // the windows.
    ToolWindows tools(&frame, nullptr, DefaultTextEngine().ScalableFamilies());
    state.PauseTiming();
    for (ToolWindowId id : kToolWindowOrder) tools.window(id).Destroy();
    // wxWidgets puts off deleting a destroyed top-level window until idle time. Processing idle
    // here, with the clock stopped, frees the windows before the next iteration creates another
    // ten.
    wxTheApp->ProcessIdle();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_CreateTenToolWindows)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_QuietExchangeThroughTheWindows(benchmark::State& state) {
  wxFrame frame(nullptr, wxID_ANY, "bench");
  ToolWindows tools(&frame, nullptr, {"DejaVu Sans"});
  ButtonParams p{};
  // No document is used here, so the zeroed parameters get their defaults from the field table
  // before they are pushed to the windows.
  wg::SetDefaults(&p, ButtonParamFields());
  for (ToolGroup g : {ToolGroup::Image, ToolGroup::Lighting, ToolGroup::Text, ToolGroup::Deformation,
                      ToolGroup::Material, ToolGroup::Shape, ToolGroup::Borders, ToolGroup::Shadow, ToolGroup::Texture})
    tools.Push(g, p);
  tools.QuickColorsCollect(p);
  for (auto _ : state) {
    bool colour = false, t = false, b = false;
    for (ToolGroup g : {ToolGroup::Lighting, ToolGroup::Text, ToolGroup::Deformation, ToolGroup::Material,
                        ToolGroup::Borders, ToolGroup::Shape, ToolGroup::Texture})
      benchmark::DoNotOptimize(tools.Pull(g, p, colour));
    tools.PullShadow(p, t, b, colour);
    benchmark::DoNotOptimize(tools.QuickColorsApply(p));
    benchmark::DoNotOptimize(tools.PullImage(p, 40, 12));
  }
  for (ToolWindowId id : kToolWindowOrder) tools.window(id).Destroy();
}
BENCHMARK(BM_QuietExchangeThroughTheWindows)->Unit(benchmark::kMicrosecond);

void BM_ShowAndPaintHiddenWindow(benchmark::State& state) {
  wxFrame frame(nullptr, wxID_ANY, "bench");
  frame.Show();
  ToolWindows tools(&frame, nullptr, {"DejaVu Sans"});
  ToolWindow& w = tools.window(ToolWindowId::Lighting);
  for (auto _ : state) {
    w.Show();
    // Update paints what is already invalid at once, and the Yield after it handles the events
    // still waiting, so the painting falls inside the measured time.
    w.Update();
    wxTheApp->Yield(true);
    state.PauseTiming();
    // Hiding is not timed, but its events must be handled before the clock resumes; otherwise they
    // would be counted in the next showing.
    w.Hide();
    wxTheApp->Yield(true);
    state.ResumeTiming();
  }
  for (ToolWindowId id : kToolWindowOrder) tools.window(id).Destroy();
}
BENCHMARK(BM_ShowAndPaintHiddenWindow)->Unit(benchmark::kMillisecond)->Iterations(20);

}  // namespace

// The application object is set before wxEntryStart so that the toolkit uses it. OnInit is called
// by hand because wxEntry, which would normally do so, is not used here. The benchmarks create
// windows, so they must run before wxEntryCleanup.
int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  wxEntryStart(argc, argv);
  wxTheApp->CallOnInit();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  wxEntryCleanup();
  return 0;
}
