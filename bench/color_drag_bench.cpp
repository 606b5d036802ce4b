// One drag step of the colour dialog on screen (run under Xvfb): a move on the hue strip
// changes the variable, and the strip, the field, the swatch and the caller's colour button
// are repainted at once.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "btnforge/ui/controls/color_buttons.h"
#include "common/ui/color_bar.h"
#include "common/ui/gui_test_events.h"

namespace {

void BM_HueDragStepOnScreen(benchmark::State& state) {
  wxFrame frame(nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(200, 100));
  frame.Show();
  auto* button = new btnforge::HslColorButton(&frame, 1014, {10, 10}, {60, 24}, "Lighting/1014", "Light");
  button->SetColor(20, 200, 100);
  wg::ColorBar bar(&frame);
  bar.AddColor("Light Source #1", &button->hsl(), button);
  bar.CallAfter([&] {
    wg::HueSlider* strip = bar.Strip();
    const int w = strip->GetClientSize().x;
    wg::testing::PumpEvents(100);
    wg::testing::SendMouse(strip, wxEVT_LEFT_DOWN, 1, 5);
    int x = 1;
    for (auto _ : state) {
      x = x >= w - 1 ? 1 : x + 1;
      wg::testing::SendMouse(strip, wxEVT_MOTION, x, 5);
    }
    wg::testing::SendMouse(strip, wxEVT_LEFT_UP, x, 5);
    bar.EndModal(wxID_OK);
  });
  bar.RunModal(0);
}
BENCHMARK(BM_HueDragStepOnScreen)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  wxApp::SetInstance(new wxApp);
  if (!wxEntryStart(argc, argv)) return 1;
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  wxEntryCleanup();
  return 0;
}
