/*
 * Builds sunken and raised edges from two nested one-pixel rings, the second inset by one. They
 * overwrite the outer two pixels on each side, so content is painted first.
 */
#include "common/paint/control_palette.h"

#include "common/paint/pixel_canvas.h"

namespace wg {

void SunkenEdge(PixelCanvas& canvas, int l, int t, int r, int b, const ControlPalette& pal) {
  canvas.Frame3d(l, t, r, b, pal.btnShadow, pal.btnHighlight);
  canvas.Frame3d(l + 1, t + 1, r - 1, b - 1, pal.darkShadow3d, pal.light3d);
}

void RaisedEdge(PixelCanvas& canvas, int l, int t, int r, int b, const ControlPalette& pal) {
  canvas.Frame3d(l, t, r, b, pal.light3d, pal.darkShadow3d);
  canvas.Frame3d(l + 1, t + 1, r - 1, b - 1, pal.btnHighlight, pal.btnShadow);
}

}  // namespace wg
