// The clamped copy of a project that the movie builders read. The project as edited or loaded
// stays as it is; the copy has every number inside the range its form allows, finite colours
// inside their scales, valid layer counts and current indexes, terminated texts and bounded
// labels and links, so no value from a file can overflow a field, a table or a loop.
#pragma once

#include <cstddef>

#include "barsmith/movie/project.h"

namespace barsmith {

// Longest label (characters) and link (bytes) the copy keeps; longer lines are cut.
inline constexpr size_t kMaxLabelChars = 256;
inline constexpr size_t kMaxLinkBytes = 2048;

Project SanitisedProject(const Project& project);

}  // namespace barsmith
