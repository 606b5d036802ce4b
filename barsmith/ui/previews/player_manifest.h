// The bundled player's files as the build copied them (generated at build time).
#pragma once

#include <vector>

#include "barsmith/app/player_check.h"

namespace barsmith {

const std::vector<ManifestEntry>& BundledPlayerManifest();

}  // namespace barsmith
