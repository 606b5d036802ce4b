// The main frame's side of the polling step without a window, for benchmarks of the step:
// the engine renders, views and splash do nothing.
#pragma once

#include "btnforge/app/button_engine.h"
#include "btnforge/app/polling_step.h"

namespace btnforge {

struct HeadlessFrame : PollFrame {
  ButtonEngine engine;
  bool TakeUnshownPicture() override { return engine.TakeUnshownPicture(); }
  void UpdateViews() override {}
  void RenderText(const ButtonParams& p) override { engine.RenderText(p); }
  void MeasureLabels(const ButtonParams& p, int& w, int& h) override {
    const TextSize s = engine.MeasureLabels(p);
    w = s.width;
    h = s.height;
  }
  void RenderButton(const ButtonParams& p) override { engine.RenderButton(p, {}); }
  void ShowStartSplash() override {}
};

}  // namespace btnforge
