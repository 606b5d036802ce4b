/*
 * Edits the callers' HSL colours in place and mirrors the current one into the view. The strip,
 * the field and the edits' poll change that colour and then call UpdatePickers with their own
 * source, so the control that caused a change is not written back. Variables are added first and
 * Start attaches the view; until then a pick changes the colour but shows nothing.
 */
#include "common/color_bar_model.h"

#include <algorithm>

namespace wg {

namespace {

// The digits' value, saturating at 1000; -1 for empty or unreadable text.
int DigitsValue(const std::string& text) {
  if (text.empty()) return -1;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return -1;
    // Capping at each digit keeps the product at 10009 or less, so a long run of digits cannot
    // overflow, yet the result still reads as above 255.
    value = std::min(value * 10 + (c - '0'), 1000);
  }
  return value;
}

}  // namespace

int ReadChannelDigits(const std::string& text) { return std::clamp(DigitsValue(text), 0, 255); }

void ColorBarModel::AddColor(std::string name, HslColor* color, std::function<void()> redraw) {
  vars_.push_back({std::move(name), color, *color, std::move(redraw)});
}

void ColorBarModel::SetCurrent(int index) {
  const int last = static_cast<int>(vars_.size()) - 1;
  // With no variables last is -1; the inner max keeps the clamp's bounds in order and the index at
  // 0.
  cur_ = std::clamp(index, 0, std::max(last, 0));
}

void ColorBarModel::Start(ColorBarView* view) {
  view_ = view;
  SelectionChanged(cur_);
}

void ColorBarModel::SelectionChanged(int index) {
  SetCurrent(index);
  if (Started()) UpdatePickers(Source::All);
}

void ColorBarModel::UpdatePickers(Source source) {
  HslColor* c = CurrentColor();
  if (!Started() || !c) return;
  // The factors are 1/239 for hue and 1/240 for the other two, so a full-scale value lands at
  // about 1.
  const float h = c->h * 0.0041841003f;
  const float s = c->s * 0.004166667f;
  const float l = c->l * 0.004166667f;
  if (source != Source::HueStrip) view_->SetHuePos(h);
  if (source != Source::Field) {
    view_->SetFieldPoint(s, l);
    view_->SetFieldHue(h);
  }
  view_->SetSwatch(*c);
  const Vector3 rgb = c->HSL2RGB();
  // The cast truncates, so 127.5 becomes 127, and a typed triple may come back different from what
  // was typed.
  last_ = {static_cast<int>(rgb.x * 255.0f), static_cast<int>(rgb.y * 255.0f),
           static_cast<int>(rgb.z * 255.0f)};
  if (source != Source::Edits) {
    for (int i = 0; i < 3; ++i) view_->SetEditText(i, std::to_string(last_[i]));
  }
  if (vars_[cur_].redraw) vars_[cur_].redraw();
}

void ColorBarModel::FieldClicked(float x, float y) {
  HslColor* c = CurrentColor();
  if (!c) return;
  c->s = x * 240.0f;
  c->l = y * 240.0f;
  UpdatePickers(Source::Field);
}

void ColorBarModel::HueClicked(float position) {
  HslColor* c = CurrentColor();
  if (!c) return;
  c->h = position * 239.0f;
  UpdatePickers(Source::HueStrip);
}

void ColorBarModel::GridClicked(std::optional<HslColor> chosen) {
  HslColor* c = CurrentColor();
  if (!c || !chosen) return;
  *c = *chosen;
  UpdatePickers(Source::All);
}

void ColorBarModel::Poll() {
  HslColor* c = CurrentColor();
  if (!Started() || !c) return;
  std::array<int, 3> typed{};
  for (int i = 0; i < 3; ++i) {
    const std::string text = view_->EditText(i);
    typed[i] = ReadChannelDigits(text);
    // Only a number that is too large is rewritten; unreadable text counts as 0 but stays in the
    // edit.
    if (DigitsValue(text) > 255) view_->SetEditText(i, "255");
  }
  // Comparing with the values last shown leaves the colour alone while nobody types, so it is not
  // needlessly replaced by its rounded RGB form.
  if (typed == last_) return;
  Vector3 rgb(static_cast<float>(typed[0]), static_cast<float>(typed[1]), static_cast<float>(typed[2]));
  *c = RGB2HSL(rgb);
  UpdatePickers(Source::Edits);
}

void ColorBarModel::Cancel() {
  // All colours are restored before the first redraw, so a window that paints several of them sees
  // no edited value.
  for (ColorVariable& v : vars_) *v.color = v.saved;
  for (ColorVariable& v : vars_) {
    if (v.redraw) v.redraw();
  }
}

}  // namespace wg
