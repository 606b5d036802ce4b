#pragma once
// Pictures and pointer rules of the tool windows' marker slider and offset pad.

#include <optional>

#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"

namespace btnforge {

inline constexpr int kMarkerSliderMinWidth = 15;
inline constexpr int kMarkerSliderMinHeight = 12;
// A bracket-shaped track and an upward triangle at the value; dotted in grey text colour when
// disabled. Below its minimum size a flat fill.
void PaintMarkerSlider(wg::PixelCanvas& canvas, float value, bool disabled, const wg::ControlPalette& pal);
// The marker's x for a value: 7 + trunc((w - 14) * value).
int MarkerSliderX(float value, int width);
// The value for a pointer at x: x held to 5..w - 5, then (x - 5) / (w - 10). Nothing for a
// slider 10 pixels wide or less.
std::optional<float> MarkerSliderValue(int x, int width);

inline constexpr int kOffsetPadMinSize = 17;
// The hatched pad with the inner rectangle displaced by 3..13 pixels.
void PaintOffsetPad(wg::PixelCanvas& canvas, float x, float y, const wg::ControlPalette& pal);
// The inner rectangle's top-left corner: trunc(v * 10) + 3.
int OffsetPadInner(float v);

}  // namespace btnforge
