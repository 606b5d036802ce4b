// The owner-drawn controls' painters at the sizes the windows use: each drag step of the colour
// dialog repaints the field, the strip and the swatch; Quick Colors repaints its sliders; the
// Shape window builds its strips once at start-up.
#include <benchmark/benchmark.h>

#include "btnforge/app/controls/gradient_slider_paint.h"
#include "btnforge/app/controls/list_items_paint.h"
#include "common/paint/color_pickers_paint.h"

namespace {

const wg::ControlPalette kPal = wg::ControlPalette::Fixed();

void BM_FieldPaint200(benchmark::State& state) {
  wg::PixelCanvas canvas(200, 200);
  float hue = 0.0f;
  for (auto _ : state) {
    wg::PaintSlSlider(canvas, 0.3f, 0.6f, hue, kPal);
    hue = hue > 0.99f ? 0.0f : hue + 0.01f;
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}
BENCHMARK(BM_FieldPaint200);

void BM_GridPaint(benchmark::State& state) {
  wg::PixelCanvas canvas(216, 164);
  for (auto _ : state) {
    wg::HlGrid(216, 164).Paint(canvas, kPal);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}
BENCHMARK(BM_GridPaint);

void BM_HueStripPaint(benchmark::State& state) {
  wg::PixelCanvas canvas(214, 28);
  for (auto _ : state) {
    wg::PaintHueSlider(canvas, 0.4f, kPal);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}
BENCHMARK(BM_HueStripPaint);

void BM_GradientSliderPaint(benchmark::State& state) {
  wg::PixelCanvas canvas(200, 21);
  for (auto _ : state) {
    btnforge::PaintGradientSlider(canvas, btnforge::GradientMode::Hue, 0.5f, 80.0f, kPal);
    benchmark::DoNotOptimize(canvas.Pixels().data());
  }
}
BENCHMARK(BM_GradientSliderPaint);

void BM_ShapeStripsBuild(benchmark::State& state) {
  for (auto _ : state) {
    btnforge::ShapeStrips strips = btnforge::BuildShapeStrips();
    benchmark::DoNotOptimize(strips.normal.Pixels().data());
  }
}
BENCHMARK(BM_ShapeStripsBuild)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
