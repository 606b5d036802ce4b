/*
 * Keeps the controls' states and a queue of those changed by code. Each setter looks up its
 * control, compares, and calls Mark only on a real difference, so repeating a value costs no
 * redraw. marked_ runs parallel to controls_ and keeps an id from being queued twice; TakeChanged
 * hands the queue over and clears those flags.
 */
#include "btnforge/app/tool_windows/control_model.h"

#include <cmath>
#include <cstring>
#include <stdexcept>

namespace btnforge {

namespace {
// Floats compare as bits so that a NaN shown once is not shown again and again.
bool SameFloat(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }
bool SameHsl(const wg::HslColor& a, const wg::HslColor& b) {
  return SameFloat(a.h, b.h) && SameFloat(a.s, b.s) && SameFloat(a.l, b.l);
}
}  // namespace

// The reference lasts only until the next Add, which may move the vector's storage.
ControlState& ControlModel::Add(int id) {
  if (Find(id)) throw std::logic_error("control id listed twice: " + std::to_string(id));
  controls_.push_back({});
  controls_.back().id = id;
  marked_.push_back(0);
  return controls_.back();
}

const ControlState* ControlModel::Find(int id) const {
  for (const ControlState& c : controls_)
    if (c.id == id) return &c;
  return nullptr;
}

const ControlState& ControlModel::At(int id) const {
  const ControlState* c = Find(id);
  if (!c) throw std::logic_error("no control " + std::to_string(id));
  return *c;
}

// The cast is sound because controls_ itself is not const and Mut is a non-const method.
ControlState& ControlModel::Mut(int id) { return const_cast<ControlState&>(At(id)); }

void ControlModel::Mark(const ControlState& c) {
  // The index comes from the address, so c must be the element inside controls_, never a copy.
  const size_t i = static_cast<size_t>(&c - controls_.data());
  if (!marked_[i]) {
    marked_[i] = 1;
    changed_.push_back(c.id);
  }
}

void ControlModel::SetEnabled(int id, bool on) {
  ControlState& c = Mut(id);
  if (c.enabled != on) c.enabled = on, Mark(c);
}
void ControlModel::SetChecked(int id, bool on) {
  ControlState& c = Mut(id);
  if (c.checked != on) c.checked = on, Mark(c);
}
void ControlModel::SetSel(int id, int sel) {
  ControlState& c = Mut(id);
  // The range is that of the current items, so fill a list with SetItems before selecting in it.
  if (sel < -1 || sel >= static_cast<int>(c.items.size())) sel = -1;
  if (c.sel != sel) c.sel = sel, Mark(c);
}
void ControlModel::SetText(int id, const std::string& text) {
  ControlState& c = Mut(id);
  if (c.text != text) c.text = text, Mark(c);
}
void ControlModel::SetValue(int id, float v) {
  ControlState& c = Mut(id);
  if (!SameFloat(c.value, v)) c.value = v, Mark(c);
}
void ControlModel::SetValue2(int id, float v) {
  ControlState& c = Mut(id);
  if (!SameFloat(c.value2, v)) c.value2 = v, Mark(c);
}
void ControlModel::SetHsl(int id, const wg::HslColor& hsl) {
  ControlState& c = Mut(id);
  if (!SameHsl(c.hsl, hsl)) c.hsl = hsl, Mark(c);
}
void ControlModel::SetColorRef(int id, wg::ColorRef v) {
  ControlState& c = Mut(id);
  if (c.colorRef != v) c.colorRef = v, Mark(c);
}
void ControlModel::SetItems(int id, std::vector<std::string> items) {
  ControlState& c = Mut(id);
  if (c.items != items) {
    c.items = std::move(items);
    // A shorter list drops a selection past its end; one still in range stays, even if its entry
    // now reads differently.
    if (c.sel >= static_cast<int>(c.items.size())) c.sel = -1;
    Mark(c);
  }
}

std::vector<int> ControlModel::TakeChanged() {
  std::vector<int> out;
  out.swap(changed_);
  // Clearing the flags lets a later change queue the control again.
  for (int id : out) marked_[static_cast<size_t>(&At(id) - controls_.data())] = 0;
  return out;
}

}  // namespace btnforge
