// Text layer plus final composite of a 400 x 100 button with a two-line caption and the text
// shadow on: what every change of the text group costs (target: under 5 ms).

#include <benchmark/benchmark.h>

#include <cstring>

#include "btnforge/model/button_renderer.h"
#include "btnforge/model/composite.h"
#include "btnforge/model/test_blocks.h"
#include "btnforge/model/text_raster.h"

using namespace btnforge;

namespace {

ButtonParams Block(int renderMode) {
  ButtonParams p = testing::ReliefBlock(1, 400, 100);
  std::strcpy(p.text.text, "Products and\r\nServices");
  std::strcpy(p.text.face, "Liberation Sans");
  p.text.style = 2;
  p.text.pointSize = 20;
  p.text.renderMode = renderMode;
  p.text.color = wg::HslColor(0, 0, 240);
  p.textShadow = ShadowParams{1, wg::HslColor(0, 0, 0), 0.6f, 0.6f, 0.5f};
  p.alignH = p.alignV = 1;
  p.marginH = 10;
  p.marginV = 5;
  return p;
}

void TextAndCompose(benchmark::State& state) {
  const ButtonParams p = Block(static_cast<int>(state.range(0)));
  ButtonRenderer renderer;
  if (!renderer.Render(p)) {
    state.SkipWithError("render failed");
    return;
  }
  const bool unpremultiply = state.range(1) != 0;
  wg::TextEngine& engine = DefaultTextEngine();
  TextRaster text;
  text.Render(p.text, p.textShadow, p.text.text, engine);  // fontconfig match, face loaded
  ComposedImage out;
  for (auto _ : state) {
    text.Render(p.text, p.textShadow, p.text.text, engine);
    renderer.Front().Compose(out, text, unpremultiply);
    benchmark::DoNotOptimize(out.pixels.data());
  }
}
// Arguments: render mode (0 antialiased, 1 crisp), unpremultiply.
BENCHMARK(TextAndCompose)->Args({0, 0})->Args({0, 1})->Args({1, 0})->Unit(benchmark::kMillisecond);

// The two halves on their own.
void TextLayerOnly(benchmark::State& state) {
  const ButtonParams p = Block(0);
  wg::TextEngine& engine = DefaultTextEngine();
  TextRaster text;
  text.Render(p.text, p.textShadow, p.text.text, engine);
  for (auto _ : state) {
    text.Render(p.text, p.textShadow, p.text.text, engine);
    benchmark::DoNotOptimize(text.text1.data());
  }
}
BENCHMARK(TextLayerOnly)->Unit(benchmark::kMillisecond);

void ComposeOnly(benchmark::State& state) {
  const ButtonParams p = Block(0);
  ButtonRenderer renderer;
  renderer.Render(p);
  TextRaster text;
  text.Render(p.text, p.textShadow, p.text.text);
  ComposedImage out;
  for (auto _ : state) {
    renderer.Front().Compose(out, text, false);
    benchmark::DoNotOptimize(out.pixels.data());
  }
}
BENCHMARK(ComposeOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
