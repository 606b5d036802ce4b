#pragma once
// Pictures of the tool windows' colour buttons.

#include "common/hsl_color.h"
#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"

namespace btnforge {

// An RGB swatch: the colour (diagonal-cross hatched over button face when disabled) inside a
// raised edge.
void PaintColorButton(wg::PixelCanvas& canvas, wg::ColorRef colour, bool disabled,
                      const wg::ControlPalette& pal);

// A swatch of an HSL colour, drawn as the colour dialog's swatch (truncated channels).
void PaintHslColorButton(wg::PixelCanvas& canvas, const wg::HslColor& colour, bool disabled,
                         const wg::ControlPalette& pal);

}  // namespace btnforge
