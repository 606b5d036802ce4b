// The project's own values that the pages show beside its blocks: the captions and links, and
// the sizes and key-frame counts the movie builder computes.
#pragma once

#include <span>

#include "common/field_desc.h"

namespace barsmith {

// Fields of a Project: "captions", "links", "nbsx", "nbsy", "keyfr1".."keyfr3".
std::span<const wg::FieldDesc> ProjectFormFields();

}  // namespace barsmith
