// The ten tool windows' exchange without a display: the pulls of one quiet tick on the
// control model alone, and a whole quiet tick of the polling step with them.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/headless_frame.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/tool_windows/tool_window_set.h"
#include "btnforge/model/app_directory.h"

namespace {

using namespace btnforge;

void BM_ToolWindowPullsNoChange(benchmark::State& state) {
  ToolWindowSet set({"DejaVu Sans", "Liberation Sans"});
  set.Init(nullptr);
  DocumentController doc{GetAppDirectory(), [](const std::string&) {}};
  doc.New();
  ButtonParams& p = doc.Params();
  // The set is given the same parameters that the loop later pulls into, so both sides start out
  // agreeing. Without these pushes and the colour collection, the first pulls could carry the
  // set's own values into the document.
  for (ToolGroup g : {ToolGroup::Image, ToolGroup::Lighting, ToolGroup::Text, ToolGroup::Deformation,
                      ToolGroup::Material, ToolGroup::Shape, ToolGroup::Borders, ToolGroup::Shadow, ToolGroup::Texture})
    set.Push(g, p);
  set.QuickColorsCollect(p);
  for (auto _ : state) {
    // The flags start false in each iteration, so one raised by a pull cannot carry over into the
    // next. Shadow and Image are missing from the list below because they have pull functions of
    // their own, with other arguments.
    bool colour = false, t = false, b = false;
    for (ToolGroup g : {ToolGroup::Lighting, ToolGroup::Text, ToolGroup::Deformation, ToolGroup::Material,
                        ToolGroup::Borders, ToolGroup::Shape, ToolGroup::Texture})
      benchmark::DoNotOptimize(set.Pull(g, p, colour));
    set.PullShadow(p, t, b, colour);
    benchmark::DoNotOptimize(set.QuickColorsApply(p));
    benchmark::DoNotOptimize(set.PullImage(p, 40, 12));
  }
}
BENCHMARK(BM_ToolWindowPullsNoChange)->Unit(benchmark::kMicrosecond);

void BM_PollTickWithToolWindowsNoChange(benchmark::State& state) {
  HeadlessFrame frame;
  ToolWindowSet set({});
  set.Init(nullptr);
  DocumentController doc{GetAppDirectory(), [](const std::string&) {}};
  doc.New();
  PollingStep step(frame, set);
  // Both timers run once before timing, so the work of a first tick on a new document stays out of
  // the quiet ticks measured below.
  step.Run(PollingStep::kSlowTimer, &doc);
  step.Run(PollingStep::kFastTimer, &doc);
  for (auto _ : state) step.Run(PollingStep::kFastTimer, &doc);
}
BENCHMARK(BM_PollTickWithToolWindowsNoChange)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
