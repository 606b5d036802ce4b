/*
 * Edits two shadow records through one set of controls, with the record list deciding which is
 * shown. A push copies both shadows out of the parameters; a pull reads the controls into the
 * selected record, then copies back the records that differ. Switching the list shows the other
 * record, so edits to the previous one must be pulled first or they are overwritten.
 */
#include <cstring>

#include "btnforge/app/tool_windows/tool_window_hooks.h"

namespace btnforge {

namespace {
bool Same(const ShadowParams& a, const ShadowParams& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameColor(const HslColor& a, const HslColor& b) { return std::memcmp(&a, &b, sizeof a) == 0; }
int SelectedRecord(const ToolWindowCore& w) { return w.Index(twc::kShadowRecord) == 1 ? 1 : 0; }
}  // namespace

void ShadowRecordsHook::Init(ToolWindowCore& w) { w.Select(twc::kShadowRecord, 0); }

void ShadowRecordsHook::ShowRecord(ToolWindowCore& w) {
  ButtonParams scratch{};
  // The selected record travels in the button shadow slot, whichever shadow it belongs to.
  scratch.buttonShadow = records_[SelectedRecord(w)];
  w.PushBindings(scratch);
  w.model().SetText(twc::kShadowColor, w.model().At(twc::kShadowRecord).sel != 0 ? "Text Shadow" : "Button Shadow");
}

void ShadowRecordsHook::Push(ToolWindowCore& w, const ButtonParams& p) {
  records_[0] = p.buttonShadow;
  records_[1] = p.textShadow;
  ShowRecord(w);
}

bool ShadowRecordsHook::Pull(ToolWindowCore& w, ButtonParams& p) {
  ShadowParams& selected = records_[SelectedRecord(w)];
  ButtonParams scratch{};
  // Starting from the selected record keeps the fields that no binding touches.
  scratch.buttonShadow = selected;
  w.PullBindings(scratch);
  selected = scratch.buttonShadow;
  // The comparisons come before the copies below, after which the records and p agree.
  textChanged = !Same(records_[1], p.textShadow);
  buttonChanged = !Same(records_[0], p.buttonShadow);
  colourChanged = !SameColor(records_[1].color, p.textShadow.color) || !SameColor(records_[0].color, p.buttonShadow.color);
  if (textChanged) p.textShadow = records_[1];
  if (buttonChanged) p.buttonShadow = records_[0];
  return textChanged || buttonChanged;
}

void ShadowRecordsHook::OnUser(ToolWindowCore& w, int id) {
  if (id == twc::kShadowRecord) ShowRecord(w);
}

}  // namespace btnforge
