/*
 * Fills in related controls when the user picks a deformation or material preset. OnUser filters
 * the control ids and ApplyPreset writes the preset's values to the model, not to the parameters.
 */
#include <string>

#include "btnforge/app/tool_windows/tool_window_hooks.h"
#include "btnforge/model/design_presets.h"

namespace btnforge {


void DeformationPresetHook::OnUser(ToolWindowCore& w, int id) {
  if (id == twc::kDeformType || id == twc::kDeformExtrudeH || id == twc::kDeformShiftH ||
      id == twc::kDeformExtrudeV || id == twc::kDeformShiftV)
    ApplyPreset(w);
}

void DeformationPresetHook::ApplyPreset(ToolWindowCore& w) {
  const std::optional<DeformationPreset> preset = DeformationPresetFor(w.Index(twc::kDeformType));
  // An index without a preset leaves the user's values alone.
  if (!preset) return;
  const DeformationPreset& d = *preset;
  ControlModel& m = w.model();
  m.SetText(twc::kDeformDepthH, std::to_string(d.depthH));
  m.SetText(twc::kDeformDepthV, std::to_string(d.depthV));
  m.SetValue(twc::kDeformSliderH, 0.5f);
  m.SetValue(twc::kDeformSliderV, 0.5f);
  // These setters only mark controls and do not call OnUser, so setting the boxes that trigger a
  // preset starts no second round.
  m.SetChecked(twc::kDeformExtrudeH, d.extrudeH);
  m.SetChecked(twc::kDeformExtrudeV, d.extrudeV);
  m.SetChecked(twc::kDeformShiftH, d.shiftH);
  m.SetChecked(twc::kDeformShiftV, d.shiftV);
  // The two buttons of a method have consecutive ids, and comparing with 0 and 1 checks at most
  // one of them.
  m.SetChecked(twc::kDeformMethodH, d.methodH == 0);
  m.SetChecked(twc::kDeformMethodH + 1, d.methodH == 1);
  m.SetChecked(twc::kDeformMethodV, d.methodV == 0);
  m.SetChecked(twc::kDeformMethodV + 1, d.methodV == 1);
}

bool MaterialPresetHook::Pull(ToolWindowCore& w, ButtonParams& p) {
  bool changed = w.PullBindings(p);
  for (float& r : p.materialReserved) {
    // A NaN also differs from 1 and is replaced; a correction counts as a change even when no
    // control moved.
    if (r != 1.0f) r = 1.0f, changed = true;
  }
  for (int32_t& r : p.materialReserved2) {
    if (r != 0) r = 0, changed = true;
  }
  return changed;
}

void MaterialPresetHook::OnUser(ToolWindowCore& w, int id) {
  if (id == twc::kMaterialPreset) ApplyPreset(w);
}

void MaterialPresetHook::ApplyPreset(ToolWindowCore& w) {
  const std::optional<MaterialPreset> preset = MaterialPresetFor(w.Index(twc::kMaterialPreset));
  if (!preset) return;
  w.model().SetText(twc::kMaterialShininess, std::to_string(preset->shininess));
  w.model().SetText(twc::kMaterialStrength, std::to_string(preset->strength));
}

}  // namespace btnforge
