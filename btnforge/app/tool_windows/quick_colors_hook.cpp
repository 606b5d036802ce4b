/*
 * Shifts the hue, saturation and lightness of several colours at once with three sliders. Collect
 * must run first: it records the fields each slider governs and centres the sliders; Apply then
 * writes shifted values to the parameters when a slider has moved. The shift is measured from the
 * recorded start, so repeated drags do not add up.
 */
#include <cmath>
#include <cstddef>

#include "btnforge/app/tool_windows/tool_window_hooks.h"

namespace btnforge {

namespace {

constexpr int kSliders[3] = {twc::kHueShift, twc::kSaturationShift, twc::kLightnessShift};
// Full travel of each slider; from the centre a hue moves by at most 119.5 either way, the others
// by 240.
constexpr float kSpan[3] = {239.0f, 480.0f, 480.0f};

// Byte offsets, added up to address one component of a colour inside ButtonParams.
constexpr size_t kH = offsetof(HslColor, h), kS = offsetof(HslColor, s), kL = offsetof(HslColor, l);
constexpr size_t kLight1 = offsetof(ButtonParams, light1Color), kLight2 = offsetof(ButtonParams, light2Color),
                 kSelf = offsetof(ButtonParams, selfIllumColor),
                 kText = offsetof(ButtonParams, text) + offsetof(TextParams, color),
                 kButtonShadow = offsetof(ButtonParams, buttonShadow) + offsetof(ShadowParams, color),
                 kTextShadow = offsetof(ButtonParams, textShadow) + offsetof(ShadowParams, color);

float AverageHue(const ButtonParams& p) {
  const struct {
    int32_t on;
    HslColor c;
  } lights[] = {{p.light1On, p.light1Color}, {p.light2On, p.light2Color}, {p.selfIllumOn, p.selfIllumColor}};
  double sum = 0, weighted = 0;
  for (const auto& l : lights) {
    if (!l.on) continue;
    // Strong colours of middle lightness count most: s 240 weighs 240 at l 120 but about 2 at l 0.
    // The + 1 avoids a division by zero.
    const double w = l.c.s / (std::fabs(120.0 - l.c.l) + 1.0);
    sum += w;
    weighted += w * l.c.h;
  }
  // With no light on, or only grey ones, the sum is 0 and there is no hue to average.
  const float average = sum != 0 && std::isfinite(weighted / sum) ? static_cast<float>(weighted / sum) : 0.0f;
  return average > 239 ? 0.0f : average;
}

}  // namespace

void QuickColorsHook::Collect(ToolWindowCore& w, const ButtonParams& p) {
  average_ = AverageHue(p);
  for (GradientEntries& e : entries_) e.Clear();
  for (size_t colour : {kLight1, kLight2, kSelf, kText, kButtonShadow, kTextShadow}) {
    entries_[0].Add(p, colour + kH);
    entries_[1].Add(p, colour + kS);
  }
  // The text colour is left out here, so the lightness slider does not change it.
  for (size_t colour : {kLight1, kLight2, kSelf, kButtonShadow, kTextShadow}) entries_[2].Add(p, colour + kL);
  for (int i = 0; i < 3; ++i) {
    w.model().SetValue(kSliders[i], 0.5f);
    previous_[i] = 0.5f;
  }
  w.model().SetValue2(twc::kHueShift, average_);
  w.model().SetValue2(twc::kSaturationShift, average_);
}

bool QuickColorsHook::Apply(ToolWindowCore& w, ButtonParams& p) {
  if (!w.ready()) return false;
  float pos[3];
  bool moved = false;
  for (int i = 0; i < 3; ++i) {
    pos[i] = w.model().At(kSliders[i]).value;
    moved = moved || pos[i] != previous_[i];
  }
  if (!moved) return false;
  p.materialPreset = 4;
  // The lightness slider also sets the shininess, from 1 at the left through 21 at the centre to
  // 41.
  p.shininess = static_cast<int32_t>(pos[2] * 40 + 1);
  for (int i = 0; i < 3; ++i) {
    for (const GradientEntries::Entry& e : entries_[i].Entries()) {
      float v = e.start + kSpan[i] * (pos[i] - 0.5f);
      if (i == 0) {
        // Hue wraps round: start 200 with the slider at 1 gives 319.5, then 80.5. The other two
        // stop at 0 and 240.
        if (v > 239) v -= 239;
        else if (v < 0) v += 239;
      } else {
        v = v < 0 ? 0 : v > 240 ? 240 : v;
      }
      GradientEntries::Field(p, e) = v;
    }
  }
  // With the hue slider centred this equals average_, the value Collect set.
  if (pos[0] != previous_[0]) w.model().SetValue2(twc::kSaturationShift, pos[0] * 239 + average_ - 119.5f);
  for (int i = 0; i < 3; ++i) {
    w.model().Redraw(kSliders[i]);  // a slider drawn only here: its drag does not redraw it
    previous_[i] = pos[i];
  }
  return true;
}

}  // namespace btnforge
