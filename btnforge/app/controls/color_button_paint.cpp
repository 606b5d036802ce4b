/*
 * Paints colour swatches for buttons, filling the whole canvas from its own size. The RGB version
 * draws here, while the HSL one hands its converted colour to the shared swatch painter.
 */
#include "btnforge/app/controls/color_button_paint.h"

#include "common/paint/color_pickers_paint.h"

namespace btnforge {

void PaintColorButton(wg::PixelCanvas& canvas, wg::ColorRef colour, bool disabled,
                      const wg::ControlPalette& pal) {
  const int w = canvas.Width(), h = canvas.Height();
  const wg::PackedPixel c = wg::ColorRefToPacked(colour);
  if (disabled) {
    canvas.HatchRect(0, 0, w, h, c, pal.btnFace);
  } else {
    canvas.FillRect(0, 0, w, h, c);
  }
  // Drawn last, because the fill covers the whole canvas and would hide the edge.
  wg::RaisedEdge(canvas, 0, 0, w, h, pal);
}

void PaintHslColorButton(wg::PixelCanvas& canvas, const wg::HslColor& colour, bool disabled,
                         const wg::ControlPalette& pal) {
  wg::PaintColorInd(canvas, wg::SwatchColor(colour), disabled, pal);
}

}  // namespace btnforge
