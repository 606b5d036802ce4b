/*
 * Draws a slider and an offset pad into a canvas the caller owns, and maps pointer positions to
 * slider values. The painters take their positions from the same small functions the header
 * exposes, so a position can be checked without reading pixels. No state is kept between calls.
 */
#include "btnforge/app/controls/tool_controls_paint.h"

namespace btnforge {

int MarkerSliderX(float value, int width) {
  return 7 + static_cast<int>(static_cast<float>(width - 14) * wg::UnitFraction(value));
}

// Not the inverse of MarkerSliderX: the pointer range is inset by 5 pixels at each end, the
// marker's by 7.
std::optional<float> MarkerSliderValue(int x, int width) {
  // Keeps the divisor width - 10 above zero.
  if (width <= 10) return std::nullopt;
  if (x < 5) x = 5;
  if (x > width - 5) x = width - 5;
  return wg::UnitFraction(static_cast<float>(x - 5) / static_cast<float>(width - 10));
}

void PaintMarkerSlider(wg::PixelCanvas& canvas, float value, bool disabled, const wg::ControlPalette& pal) {
  const int w = canvas.Width(), h = canvas.Height();
  canvas.FillRect(0, 0, w, h, pal.btnFace);
  if (w < kMarkerSliderMinWidth || h < kMarkerSliderMinHeight) return;
  const wg::PackedPixel pen = disabled ? pal.grayText : pal.btnText;
  const int m = MarkerSliderX(value, w);
  const int points[][2][2] = {
      {{7, 2}, {7, 5}}, {{7, 5}, {w - 7, 5}}, {{w - 7, 5}, {w - 7, 1}},
  };
  const int marker[][2][2] = {
      {{m, 6}, {m - 5, 11}}, {{m - 5, 11}, {m + 5, 11}}, {{m + 5, 11}, {m - 1, 5}},
  };
  for (const auto* poly : {points, marker}) {
    // The three segments of one polyline share a phase, which starts again at 0 for the marker.
    int phase = 0;
    for (int s = 0; s < 3; ++s) {
      const auto& seg = poly[s];
      if (disabled) {
        canvas.DottedLine(seg[0][0], seg[0][1], seg[1][0], seg[1][1], pen, phase);
      } else {
        canvas.Line(seg[0][0], seg[0][1], seg[1][0], seg[1][1], pen);
      }
    }
  }
}

int OffsetPadInner(float v) { return static_cast<int>(wg::UnitFraction(v) * 10.0f) + 3; }

void PaintOffsetPad(wg::PixelCanvas& canvas, float x, float y, const wg::ControlPalette& pal) {
  const int w = canvas.Width(), h = canvas.Height();
  if (w < kOffsetPadMinSize || h < kOffsetPadMinSize) {
    canvas.FillRect(0, 0, w, h, pal.btnFace);
    return;
  }
  constexpr wg::PackedPixel kWhite = 0xFFFFFF, kInner = 0xC8C8C8;
  canvas.HatchRect(0, 0, w, h, pal.btnFace, pal.btnShadow);
  canvas.Frame3d(0, 0, w, h, kWhite, kWhite);
  const int a = OffsetPadInner(x), b = OffsetPadInner(y);
  // The inner rectangle is 16 pixels smaller than the pad each way, so at the largest offset, 13,
  // it still ends 3 pixels short of the edge.
  canvas.FillRect(a, b, a + w - 16, b + h - 16, kInner);
  canvas.Frame3d(a, b, a + w - 16, b + h - 16, kWhite, kWhite);
}

}  // namespace btnforge
