#pragma once
// The description of every field of ButtonParams in file order: key, place, range, what a
// tool window's read-back does with a value outside the range, whether the clamped copy for
// the renderer holds it in range, and the value of a new design (the default template's, with
// the caption "your text"). The file readers, the clamped copy, the inspection tool and the
// tool windows read the block through it. An HslColor is one field of three float parts.

#include <span>

#include "btnforge/model/button_params.h"
#include "common/field_desc.h"

namespace btnforge {

std::span<const wg::FieldDesc> ButtonParamFields();

// The fields of the block that the window of `group` edits ("image", "lighting", "text",
// "deformation", "material", "borders", "shape", "shadow", "texture"), in file order.
std::span<const wg::FieldDesc> ButtonParamGroup(std::string_view group);

// Replaces every NaN or infinite float of the block by 0; returns how many were replaced.
int ZeroNonFiniteFloats(ButtonParams& p);

}  // namespace btnforge
