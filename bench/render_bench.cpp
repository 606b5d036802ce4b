// One button render (spans, height field, lighting, coverage, reduction, shadow blur) at the
// sizes users work with, as the polling loop does it on every slider tick.
#include <benchmark/benchmark.h>

#include "btnforge/model/button_renderer.h"
#include "btnforge/model/parallel_rows.h"
#include "btnforge/model/test_blocks.h"

namespace {

using btnforge::ButtonParams;
using btnforge::ButtonRenderer;

ButtonParams Block(int w, int h, float blur, bool textured) {
  ButtonParams p = btnforge::testing::ReliefBlock(2, w, h);
  p.buttonShadow.blur = blur;
  if (textured) {
    p.textureBlend = 1;
    p.textureGroup = 3;
    p.textureOpacity = 0.5f;
  }
  return p;
}

void BM_Render(benchmark::State& state) {
  const int w = static_cast<int>(state.range(0)), h = static_cast<int>(state.range(1));
  const bool draft = state.range(2) != 0;
  const float blur = static_cast<float>(state.range(3)) / 100.0f;
  const ButtonParams p = Block(w, h, blur, state.range(4) != 0);
  const int threads = static_cast<int>(state.range(5));
  const int saved = btnforge::ParallelWorkers();
  if (threads > 0) btnforge::SetParallelWorkers(threads);
  ButtonRenderer r;
  for (auto _ : state) {
    const bool ok = r.Render(p, {.draft = draft});
    benchmark::DoNotOptimize(ok);
  }
  btnforge::SetParallelWorkers(saved);
  state.SetLabel(std::to_string(w) + "x" + std::to_string(h) + (draft ? " draft" : "") + " blur " +
                 std::to_string(blur).substr(0, 4) + (state.range(4) ? " textured" : "") +
                 (threads == 1 ? " one thread" : ""));
}

}  // namespace

// width, height, draft, blur x 100, textured, threads (0: as many as the processors, at most 8)
BENCHMARK(BM_Render)
    ->Args({150, 40, 0, 50, 0, 0})
    ->Args({150, 40, 0, 100, 1, 0})
    ->Args({150, 40, 0, 50, 0, 1})
    ->Args({400, 100, 0, 50, 0, 0})
    ->Args({400, 100, 0, 100, 1, 0})
    ->Args({400, 100, 0, 50, 0, 1})
    ->Args({1000, 1000, 0, 50, 0, 0})
    ->Args({1000, 1000, 0, 100, 0, 0})
    ->Args({1000, 1000, 0, 50, 0, 1})
    ->Args({400, 100, 1, 50, 0, 0})
    ->Args({400, 100, 1, 100, 1, 0})
    ->Args({400, 100, 1, 50, 0, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

BENCHMARK_MAIN();
