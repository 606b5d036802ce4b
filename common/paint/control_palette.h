#pragma once
// The system colours the owner-drawn controls paint with. The windows fill it from the desktop
// theme; tests and the command-line tools use the fixed one.

#include "common/pixel.h"

namespace wg {

struct ControlPalette {
  PackedPixel btnFace = 0xC0C0C0;
  PackedPixel btnShadow = 0x808080;
  PackedPixel btnHighlight = 0xFFFFFF;
  PackedPixel btnText = 0x000000;
  PackedPixel grayText = 0x808080;
  PackedPixel light3d = 0xDFDFDF;
  PackedPixel darkShadow3d = 0x404040;

  static constexpr ControlPalette Fixed() { return {}; }
};

// The two-ring sunken edge round (l, t, r, b): shadow and highlight outside, dark shadow and
// 3-D light inside.
class PixelCanvas;
void SunkenEdge(PixelCanvas& canvas, int l, int t, int r, int b, const ControlPalette& pal);
// The two-ring raised edge: 3-D light and dark shadow outside, highlight and shadow inside.
void RaisedEdge(PixelCanvas& canvas, int l, int t, int r, int b, const ControlPalette& pal);

}  // namespace wg
