// The value slider's picture without its caption: face, focus frame, track and marker. The
// window draws the caption over it (its text rectangle is CaptionRect).
#pragma once

#include "barsmith/app/value_slider.h"
#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"

namespace barsmith {

struct SliderLook {
  bool focused = false;
  bool enabled = true;
};

void PaintValueSlider(wg::PixelCanvas& canvas, const ValueSlider& slider, const SliderLook& look,
                      const wg::ControlPalette& pal);

// Where the caption goes in a picture of w x h: (7, 0) to (w - 8, h - 8).
struct CaptionBox {
  int left, top, right, bottom;
};
inline CaptionBox CaptionRect(int w, int h) { return {7, 0, w - 8, h - 8}; }

}  // namespace barsmith
