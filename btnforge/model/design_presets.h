#pragma once
// The deformation types and material presets that fix their group's values: types 0..6 and
// presets 0..3. Type 7 and preset 4 leave the values to the user.

#include <optional>

#include "btnforge/model/button_params.h"

namespace btnforge {

struct DeformationPreset {
  bool extrudeH;
  int depthH;
  bool shiftH;
  int methodH;
  bool extrudeV;
  int depthV;
  bool shiftV;
  int methodV;
};
std::optional<DeformationPreset> DeformationPresetFor(int type);

struct MaterialPreset {
  int shininess;
  int strength;
};
std::optional<MaterialPreset> MaterialPresetFor(int preset);

// Writes the values the design's type and preset fix (both shift positions at the middle).
void ApplyDesignPresets(ButtonParams& p);

}  // namespace btnforge
