// The layer name dialog's check of a new layer's name against the set it joins.
#pragma once

#include <optional>
#include <string>

#include "barsmith/movie/layer_set.h"

namespace barsmith {

inline constexpr int kMaxLayerNameChars = 10;
inline constexpr char kMouseOverLayerName[] = "MOVER";

// The message that keeps the dialog open, or nothing when the name may be used: too long
// (more than 10 characters or 11 bytes), or equal to a layer's name (case counts).
std::optional<std::string> LayerNameProblem(const std::string& name, const LayerSet& set);

}  // namespace barsmith
