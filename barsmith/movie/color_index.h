// The colour indexes of layers and text (0 black, 1 white, 2 "Foreground #1", 3 "Foreground
// #2", 4 the "Define Colors..." entry, which is Foreground #2 as well) and the conversions the
// movie builders share.
#pragma once

#include <cstdint>

#include "barsmith/movie/project_blocks.h"
#include "common/hsl_color.h"

namespace barsmith {

// The colour of an index as 0xRRGGBB. Any index but 0..4 fails the check "nc==0" and is black.
uint32_t ColorIndexRGB(const ButtonBlock& button, int nc);
// The colour of an index as HSL; black and white carry the hue of Foreground #1. Any index but
// 0..4 fails the check "nc==0" and gives black.
HslColor ColorIndexHSL(const ButtonBlock& button, int nc);
// Channels 0..1 to 0xRRGGBB: above 1 gives 255, below 0 gives 0, else trunc(v * 255).
uint32_t PackRGB(float r, float g, float b);

struct Rgb255 {
  float r = 0;
  float g = 0;
  float b = 0;
};
// HSL2RGB with each channel times 256, capped at 255.
Rgb255 HSL2RGB255(const HslColor& c);

}  // namespace barsmith
