// The section header's picture: a horizontal gradient from light grey (250) on the left to the
// button face on the right, each pixel roughened by 0..5 from the 15-bit generator, channels
// held to 255, with an etched line along the top and the bottom. Below 10 x 10 nothing.
#pragma once

#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"
#include "common/random15.h"

namespace barsmith {

// Paints over the whole canvas; false (nothing painted) when it is under 10 pixels either way.
bool PaintGradHdr(wg::PixelCanvas& canvas, const wg::ControlPalette& pal, wg::Random15& random);

}  // namespace barsmith
