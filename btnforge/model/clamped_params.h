#pragma once
// The one clamped copy of a parameter block that feeds the renderer, the text layer and the
// composite. The stored block stays as read (files round-trip byte for byte); everything that
// sizes a buffer, indexes one or divides works on this copy, so no stored value can write
// outside a buffer or overflow. The fields it clamps and their ranges are those the block's
// field description marks for the clamped copy (sizes, margins, point size, depths, material
// strengths, sharpness and every 0..1 float; a NaN becomes the lower end of its range; the
// caption, label block and face name end with a NUL inside their arrays). Colours are clamped
// by their conversions; texture selections are replaced by the renderer.

#include "btnforge/model/button_params.h"

namespace btnforge {

ShadowParams ClampedShadow(const ShadowParams& shadow);
TextParams ClampedTextParams(const TextParams& text);
ButtonParams ClampedParams(const ButtonParams& params);

}  // namespace btnforge
