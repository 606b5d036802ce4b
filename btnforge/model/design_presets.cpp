/*
 * Turns a deformation type and a material preset number into fixed parameter values. Each number
 * is checked against its range and then used as a table index; one outside it gives nullopt, and
 * ApplyDesignPresets then leaves that group's parameters as they were.
 */
#include "btnforge/model/design_presets.h"

namespace btnforge {

namespace {
// The type is the row index, so row order matters and the bound in DeformationPresetFor must
// follow the row count.
constexpr DeformationPreset kDeformationPresets[] = {
    {true, 10, false, 0, false, 30, false, 0}, {true, 10, false, 1, false, 30, false, 0},
    {false, 10, false, 0, true, 30, false, 0}, {false, 10, false, 0, true, 20, false, 1},
    {true, 10, true, 0, true, 10, true, 0},    {true, 10, true, 1, true, 20, true, 0},
    {false, 10, false, 0, false, 30, false, 0},
};
constexpr MaterialPreset kMaterialPresets[] = {{20, 20}, {50, 40}, {20, 2}, {5, 5}};
}  // namespace

std::optional<DeformationPreset> DeformationPresetFor(int type) {
  if (type < 0 || type > 6) return std::nullopt;
  return kDeformationPresets[type];
}

std::optional<MaterialPreset> MaterialPresetFor(int preset) {
  if (preset < 0 || preset > 3) return std::nullopt;
  return kMaterialPresets[preset];
}

void ApplyDesignPresets(ButtonParams& p) {
  if (const auto d = DeformationPresetFor(p.deformPreset)) {
    p.extrudeH = d->extrudeH, p.depthH = d->depthH, p.splitH = d->shiftH, p.profileMethodH = d->methodH;
    p.extrudeV = d->extrudeV, p.depthV = d->depthV, p.splitV = d->shiftV, p.profileMethodV = d->methodV;
    p.splitPosH = p.splitPosV = 0.5f;
  }
  if (const auto m = MaterialPresetFor(p.materialPreset)) p.shininess = m->shininess, p.highlight = m->strength;
}

}  // namespace btnforge
