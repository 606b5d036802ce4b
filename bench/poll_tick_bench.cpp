// The main frame's polling step as the 25 ms timer runs it, with no tool window changing
// anything: the cost the program pays 40 times a second while the user does nothing. Also a
// tick that finds a change (text layer and button rendered again), and the slow timer's tick
// with its undo snapshot.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/headless_frame.h"
#include "btnforge/model/app_directory.h"
#include "btnforge/model/button_params.h"
#include "btnforge/model/text_params.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/polling_step.h"

namespace {

using namespace btnforge;

// A tool window that changes the first light's hue on every pull when asked to.
struct TouchingTools : NoToolWindows {
  bool touch = false;
  bool Pull(ToolGroup g, ButtonParams& p, bool& colour) override {
    if (!touch || g != ToolGroup::Lighting) return false;
    p.light1Color.h = p.light1Color.h > 100 ? 10.f : 200.f;
    colour = true;
    return true;
  }
};

struct Setup {
  HeadlessFrame frame;
  TouchingTools tools;
  DocumentController doc{GetAppDirectory(), [](const std::string&) {}};
  PollingStep step{frame, tools};
  Setup(bool withLabels) {
    doc.New();  // the default template beside the program
    if (withLabels) SetNavbarLabels(doc.Params().text, {"Home", "Products", "About us", "Contact"});
    step.Run(PollingStep::kSlowTimer, &doc);  // first render and snapshot
    step.Run(PollingStep::kFastTimer, &doc);
  }
};

void BM_PollTickNoChange(benchmark::State& state) {
  Setup s(state.range(0) != 0);
  for (auto _ : state) s.step.Run(PollingStep::kFastTimer, &s.doc);
  state.SetLabel(state.range(0) ? "four navbar labels" : "caption only");
}
BENCHMARK(BM_PollTickNoChange)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SlowTickNoChange(benchmark::State& state) {
  Setup s(false);
  for (auto _ : state) s.step.Run(PollingStep::kSlowTimer, &s.doc);
}
BENCHMARK(BM_SlowTickNoChange)->Unit(benchmark::kMicrosecond);

void BM_PollTickWithChange(benchmark::State& state) {
  Setup s(false);
  s.tools.touch = true;
  for (auto _ : state) s.step.Run(PollingStep::kFastTimer, &s.doc);
}
BENCHMARK(BM_PollTickWithChange)->Unit(benchmark::kMillisecond);

// What one tick would pay without the engine's cache: measuring the caption and four labels.
void BM_MeasureLabelsUncached(benchmark::State& state) {
  Setup s(true);
  for (auto _ : state) benchmark::DoNotOptimize(s.frame.engine.text.MeasureLabels(s.doc.Params().text));
}
BENCHMARK(BM_MeasureLabelsUncached)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
