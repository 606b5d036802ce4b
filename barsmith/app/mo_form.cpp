/*
 * Builds the mouse-over page and keeps three things in step: the effect block being edited, the
 * elapsed times derived from it and the preset list shown in the combo. Control changes arrive in
 * OnChange, which recomputes the times, applies the enable rules and then hands over to Save or
 * Load. Both work on object 0, the effect block, and touch no file while it is not set. A combo
 * position doubles as an index into presets, so the two have to grow together.
 */
#include "barsmith/app/mo_form.h"

#include <cstddef>
#include <cstring>

#include "barsmith/movie/effect_file.h"
#include "barsmith/movie/project_blocks.h"

namespace barsmith {

namespace {

constexpr const char* kOpacityTargets[] = {"MOVER Layer", "Button Image", ""};
constexpr const char* kScaleTargets[] = {"Vert. & Horiz. Scale", "Vertical Scale", "Horizontal Scale", ""};
constexpr const char* kDirections[] = {"Vertical Direction", "Horizontal Direction", ""};

// The keys here are those of the rows built in MoFormRows; a key renamed in one place has to be
// renamed in the other.
constexpr EnableRule kRules[] = {
    {"btr", 0, "btrt,btrv,keyfr1"},
    {"scl", 0, "sclt,sclv,keyfr2"},
    {"pos", 0, "post,posv,keyfr3"},
};

// The form's own values: the chosen preset's name (source 2) and the two times (source 3).
const wg::FieldDesc kNameField[] = {wg::StringField("effname", {0, sizeof(std::string)}, "")};
// Byte offsets into MoForm::Times: tover at 0 and tout right behind it.
const wg::FieldDesc kTimeFields[] = {wg::AnyIntField("tover", {0, sizeof(int32_t)}, 0),
                                     wg::AnyIntField("tout", {sizeof(int32_t), sizeof(int32_t)}, 0)};

constexpr int kValueEditLength = 100;  // 99 characters and the NUL

}  // namespace

std::span<const EnableRule> MoFormEnableRules() { return kRules; }

namespace detail {

// Fills the members in the order they depend on each other: the presets, then pointers to their
// titles, then the rows that point at those pointers.
MoFormRows::MoFormRows(const std::string& f) : folder(f), presets(ReadEffectList(f)) {
  for (const EffectPreset& p : presets) items.push_back(p.title.c_str());
  // The closing entry goes in before the rows take items.data(), because a later push_back could
  // move the array and leave the row with a stale pointer.
  items.push_back("");
  using R = RowKind;
  rows = {
      {.kind = R::Header, .label = "Reload MouseOver Effect"},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::StringCombo, .key = "effsel", .label = "Reload:", .width = 120, .field = "effname", .items = items.data(), .source = 2},
      {.kind = R::Button, .key = "save", .label = "Save Effect As...", .width = 70},
      {.kind = R::Header, .label = "MouseOver Effect General"},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::NumberEdit, .key = "fps", .label = "Frames per second:", .width = 25, .field = "fps"},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::NumberEdit, .key = "nover", .label = "MouseOut to MouseOver frames:", .width = 25, .field = "nover"},
      {.kind = R::NumberField, .key = "tover", .label = "Elapsed time,(ms):", .width = 25, .field = "tover", .source = 3},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::NumberEdit, .key = "nout", .label = "MouseOver to MouseOut frames:", .width = 25, .field = "nout"},
      {.kind = R::NumberField, .key = "tout", .label = "Elapsed time,(ms):", .width = 25, .field = "tout", .source = 3},
      {.kind = R::Header, .label = "Opacity on MouseOver"},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::Check, .key = "btr", .label = "Opacity (value range 0..100)", .width = 100, .field = "btr"},
      {.kind = R::Combo, .key = "btrt", .label = "Target:", .width = 110, .field = "btrt", .items = kOpacityTargets},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::Edit, .key = "btrv", .width = 160, .field = "btrv", .length = kValueEditLength},
      {.kind = R::NumberField, .key = "keyfr1", .label = "Key frames:", .width = 20, .field = "keyfr1", .source = 1},
      {.kind = R::Header, .label = "Scale on MouseOver"},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::Check, .key = "scl", .label = "Scale (value range 90..110)", .width = 100, .field = "scl"},
      {.kind = R::Combo, .key = "sclt", .label = "Target:", .width = 110, .field = "sclt", .items = kScaleTargets},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::Edit, .key = "sclv", .width = 160, .field = "sclv", .length = kValueEditLength},
      {.kind = R::NumberField, .key = "keyfr2", .label = "Key frames:", .width = 20, .field = "keyfr2", .source = 1},
      {.kind = R::Header, .label = "Position on MouseOver"},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::Check, .key = "pos", .label = "Position (value range -10..10)", .width = 100, .field = "pos"},
      {.kind = R::Combo, .key = "post", .label = "Target:", .width = 110, .field = "post", .items = kDirections},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::Edit, .key = "posv", .width = 160, .field = "posv", .length = kValueEditLength},
      {.kind = R::NumberField, .key = "keyfr3", .label = "Key frames:", .width = 20, .field = "keyfr3", .source = 1},
  };
}

}  // namespace detail

// MoFormRows is listed as the first base, so rows is already filled when the ProForm constructor
// receives it.
MoForm::MoForm(PageHost& host, const std::string& f) : detail::MoFormRows(f), ProForm("MoForm", rows), host_(host) {
  // kTimeFields addresses tout by a fixed offset; this stops the build if the layout of Times no
  // longer matches.
  static_assert(offsetof(Times, tout) == sizeof(int32_t));
  // The numbers 2 and 3 are the .source values of the effname, tover and tout rows.
  SetObject(2, &name_, kNameField);
  SetObject(3, &times_, kTimeFields);
}

void MoForm::OnChange(const ControlDescriptor& d, int fromRefresh) {
  const bool selector = std::strcmp(d.key, "effsel") == 0;
  if (!selector && loaded_) {
    // A loaded preset the user changes is no longer that preset.
    loaded_ = false;
    if (const ControlDescriptor* s = FindControl("effsel")) Port()->Select(s->id, 0);
  }
  // Runs ahead of the early returns below, so a change to any control brings the times up to date.
  // With no block or a frame rate of 0 the former times stay, which also avoids dividing by zero.
  if (auto* e = static_cast<EffectBlock*>(Object(0)); e && e->fps > 0) {
    // Multiplying first keeps the fraction: 10 frames at 25 per second give 10000 / 25 = 400 ms,
    // while 10 / 25 would already be 0.
    times_.tover = e->nover * 1000 / e->fps;
    times_.tout = e->nout * 1000 / e->fps;
  }
  if (ApplyEnableRules(*this, kRules, d)) return;
  if (std::strcmp(d.key, "save") == 0) return Save();
  // Only a choice made outside a refresh loads a preset; otherwise the Refresh in Load could start
  // another load.
  if (selector && fromRefresh == 0) Load(d);
}

void MoForm::Save() {
  auto* effect = static_cast<EffectBlock*>(Object(0));
  if (!effect) return;
  const std::optional<std::string> asked = host_.EffectName();
  // No name was given, so nothing is written and the list stays as it is.
  if (!asked) return;
  // A name the list holds in other letters is that preset: one file, one item.
  const int listed = FindEffectPreset(presets, *asked);
  // Item 0 is left out because Load takes it as a reset to defaults, not as a preset with a file.
  const bool known = listed > 0;
  const std::string name = known ? presets[static_cast<size_t>(listed)].title : *asked;
  EffectFileResult saved;
  // A listed preset may live in a file not named after its title. With title "Glow" in "g1.sme",
  // saving as "GLOW" writes "g1.sme" again instead of creating "Glow.sme".
  if (known && presets[static_cast<size_t>(listed)].file != name + ".sme") {
    saved = WriteEffectFile(*effect, folder + presets[static_cast<size_t>(listed)].file);
  } else {
    saved = SaveEffectPreset(*effect, folder, name);
  }
  if (!saved.ok) {
    host_.Message(saved.message);
    return;
  }
  // Only a name not yet listed is added, and only after the file was written. It goes at the end
  // of both lists, so earlier positions keep their meaning for Load.
  if (listed < 0) {
    presets.push_back({name, name + ".sme"});
    if (const ControlDescriptor* s = FindControl("effsel")) Port()->InsertItem(s->id, Port()->ItemCount(s->id), name);
  }
}

void MoForm::Load(const ControlDescriptor& selector) {
  // Cleared before the first return, so a load that fails or resets never counts as a loaded
  // preset.
  loaded_ = false;
  const int pos = Port()->Selection(selector.id);
  if (pos < 0) {
    Fail("pos>=0");
    return;
  }
  auto* effect = static_cast<EffectBlock*>(Object(0));
  if (!effect) return;
  if (pos == 0) {
    *effect = EffectBlock{};  // 25 frames per second, 10 and 5 frames, nothing animated
    Refresh(1);
    return;
  }
  if (static_cast<size_t>(pos) >= presets.size()) return;
  const EffectFileResult read = ReadEffectFile(folder + presets[static_cast<size_t>(pos)].file, *effect);
  // On failure the controls are not refreshed and loaded_ stays false.
  if (!read.ok) {
    host_.Message(read.message);
    return;
  }
  Refresh(1);
  // Set after the refresh: a change reported to OnChange during it would otherwise clear the flag
  // and move the combo back to item 0.
  loaded_ = true;
}

}  // namespace barsmith
