/*
 * Runs one tool window from its table, moving values between the parameters and a control model. A
 * push goes through the hook, lets the hook adjust the controls, then runs the enabling rules; a
 * pull goes through the hook and then refreshes the percentage captions. A user change updates the
 * list index, then the hook, then the rules that name the control. Resolved fields run parallel to
 * the table's bindings, and the last shown values parallel to its captions. Pulls return false
 * until initialisation has finished.
 */
#include "btnforge/app/tool_windows/tool_window_core.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>

#include "btnforge/app/language_table.h"
#include "btnforge/model/button_params_fields.h"
#include "common/stepped_number.h"

namespace btnforge {

namespace {

const wg::FieldDesc* FieldByKey(std::string_view key) {
  for (const wg::FieldDesc& f : ButtonParamFields())
    if (key == f.key) return &f;
  // A table naming an unknown field makes the window's constructor throw, so a wrong key shows at
  // once and not during an exchange.
  throw std::logic_error("no field " + std::string(key));
}

std::vector<std::string> SplitItems(const char* text) {
  std::vector<std::string> items;
  if (!text || !*text) return items;
  std::string_view s(text);
  for (size_t start = 0;;) {
    const size_t bar = s.find('|', start);
    // Empty entries are kept: "a||c" gives three items and "a|" gives two. For the last entry bar
    // is npos, and substr cuts the oversized length to what remains.
    items.emplace_back(s.substr(start, bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return items;
}

bool IsList(CtlKind k) {
  return k == CtlKind::Choice || k == CtlKind::EditCombo || k == CtlKind::List || k == CtlKind::Tab ||
         k == CtlKind::ShapeList || k == CtlKind::TextureList;
}

// The number an edit holds: its leading digits, 0 when it starts with none; held below 2^31.
double EditNumber(const std::string& text) {
  double n = 0;
  size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  // The cap applies at each digit, so a long run of digits stays at 2147483647. "12px" reads 12,
  // while "-5" reads 0 because the sign is not a digit.
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) n = std::min(n * 10 + (text[i] - '0'), 2147483647.0);
  return n;
}

std::string NumberText(double v) {
  // Converting a NaN or an infinity to an integer is undefined, so both are caught before the
  // cast, which drops the fraction: 2.9 shows as "2".
  if (!std::isfinite(v)) return "0";
  return std::to_string(static_cast<long long>(v));
}

}  // namespace

std::string ToolWindowCore::SteppedText(int spinId, int delta) const {
  for (const CtlDesc& c : desc_.controls) {
    // The id must belong to a spin control; for any other id the result is an empty string.
    if (c.id != spinId || c.kind != CtlKind::Spin) continue;
    return std::to_string(wg::SteppedNumber(static_cast<int64_t>(EditNumber(model_.At(c.buddy).text)), delta, c.lo, c.hi));
  }
  return {};
}

int PercentOf(float v, float scale) {
  // Written as a negated test so that a NaN, which fails every ordered comparison, also gives 0.
  if (!(v > 0)) return 0;
  if (v > 1) v = 1;
  // The product is taken in double and truncated. The float nearest 0.29 lies just below it, so
  // with scale 100 it gives 28; a product rounded to float would reach 29.
  return static_cast<int>(static_cast<double>(v) * scale);
}

void ToolWindowHook::Push(ToolWindowCore& w, const ButtonParams& p) { w.PushBindings(p); }
bool ToolWindowHook::Pull(ToolWindowCore& w, ButtonParams& p) { return w.PullBindings(p); }

// The table is held by reference and must outlive the window. A null hook is replaced by the
// default one, so later calls need no null check.
ToolWindowCore::ToolWindowCore(const ToolWindowDesc& desc, std::unique_ptr<ToolWindowHook> hook)
    : desc_(desc), hook_(hook ? std::move(hook) : std::make_unique<ToolWindowHook>()), title_(desc.title) {
  for (const CtlDesc& c : desc.controls) {
    ControlState& s = model_.Add(c.id);
    if (IsList(c.kind)) {
      s.items = SplitItems(c.text);
    } else if (c.kind != CtlKind::NumEdit && c.kind != CtlKind::CaptionEdit) {
      s.text = c.text ? c.text : "";
    }
  }
  for (const Binding& b : desc.bindings) fields_.push_back(FieldByKey(b.field));
  // -1 lies outside the sliders' 0..1 range, so the first update writes a caption even for a
  // slider at 0.
  lastShown_.assign(desc.captions.size(), -1.0f);
}

void ToolWindowCore::Init(LanguageTable* languages) {
  if (languages && desc_.langSection) {
    languages->FindSection(desc_.name);
    for (const LangText& t : desc_.texts) {
      const std::string s = languages->GetString(t.key);
      if (t.id == 0) {
        title_ = s;
      } else {
        model_.SetText(t.id, s);
      }
    }
    for (const LangItem& item : desc_.items) {
      // Language entries are added after the items already in the list, so the table's own items
      // keep their indexes.
      std::vector<std::string> entries = model_.At(item.list).items;
      entries.push_back(languages->GetString(item.key) + item.suffix);
      model_.SetItems(item.list, std::move(entries));
    }
  }
  if (languages && desc_.closeFromCommon) model_.SetText(2, languages->GetString("Common", "6"));
  hook_->Init(*this);
  ready_ = true;
}

void ToolWindowCore::Select(int id, int index) {
  // Index bindings read the stored index while some hooks read the selection, so both are set
  // together to agree.
  model_.SetIndex(id, index);
  model_.SetSel(id, index);
}

void ToolWindowCore::Push(const ButtonParams& p) {
  hook_->Push(*this, p);
  // The hook's adjustments come before the rules, so the rules' conditions see the final control
  // states.
  hook_->AfterPush(*this);
  RunRules();
}

bool ToolWindowCore::Pull(ButtonParams& p) {
  if (!ready_) return false;
  const bool changed = hook_->Pull(*this, p);
  UpdateCaptions();
  return changed;
}

void ToolWindowCore::UserChanged(int id) {
  ControlState& c = model_.User(id);
  for (const CtlDesc& s : desc_.controls) {
    // Clearing the selection keeps the last index, so an index binding does not store -1. This
    // comes before OnUser because a hook may read the new index there, as the shadow hook does.
    if (s.id == id && IsList(s.kind) && c.sel >= 0) c.index = c.sel;
  }
  hook_->OnUser(*this, id);
  RunRules(id);
}

void ToolWindowCore::PushBindings(const ButtonParams& p) {
  for (size_t i = 0; i < desc_.bindings.size(); ++i) {
    const Binding& b = desc_.bindings[i];
    const wg::FieldDesc& f = *fields_[i];
    switch (b.conv) {
      case Conv::Check:
        model_.SetChecked(b.ctl, wg::GetNumber(&p, f) != 0);
        break;
      case Conv::Index: {
        const double v = wg::GetNumber(&p, f);
        model_.SetIndex(b.ctl, static_cast<int>(v));
        // The raw number stays as the index even when no item matches. A stored 12 in a list of
        // ten selects nothing, and a pull without a new choice writes 12 back.
        model_.SetSel(b.ctl, v >= 0 && v < static_cast<double>(model_.At(b.ctl).items.size()) ? static_cast<int>(v) : -1);
        break;
      }
      case Conv::Radio: {
        // A stored value outside the pair checks neither button.
        const double v = wg::GetNumber(&p, f);
        model_.SetChecked(b.ctl, v == 0);
        model_.SetChecked(b.ctl + 1, v == 1);
        break;
      }
      case Conv::Number:
      case Conv::EditNumber:
        model_.SetText(b.ctl, NumberText(wg::GetNumber(&p, f)));
        break;
      case Conv::Value:
      case Conv::PadX:
        model_.SetValue(b.ctl, static_cast<float>(wg::GetNumber(&p, f)));
        break;
      case Conv::PadY:
        model_.SetValue2(b.ctl, static_cast<float>(wg::GetNumber(&p, f)));
        break;
      case Conv::Hsl: {
        wg::HslColor c;
        std::memcpy(&c, reinterpret_cast<const char*>(&p) + f.offset, sizeof c);
        model_.SetHsl(b.ctl, c);
        break;
      }
      case Conv::ColorRef:
        model_.SetColorRef(b.ctl, static_cast<wg::ColorRef>(wg::GetNumber(&p, f)));
        break;
    }
  }
}

bool ToolWindowCore::PullBindings(ButtonParams& p) {
  bool changed = false;
  for (size_t i = 0; i < desc_.bindings.size(); ++i) {
    const Binding& b = desc_.bindings[i];
    const wg::FieldDesc& f = *fields_[i];
    const ControlState& c = model_.At(b.ctl);
    switch (b.conv) {
      case Conv::Check:
        changed |= wg::StoreNumber(&p, f, c.checked ? 1 : 0);
        break;
      case Conv::Index:
        changed |= wg::StoreNumber(&p, f, c.index);
        break;
      case Conv::Radio: {
        const ControlState& second = model_.At(b.ctl + 1);
        // If neither button is checked, a stored value such as 2 survives the pull. The first
        // button decides when both are checked.
        if (c.checked || second.checked) changed |= wg::StoreNumber(&p, f, c.checked ? 0 : 1);
        break;
      }
      case Conv::Number:
      case Conv::EditNumber:
        changed |= wg::StoreNumber(&p, f, EditNumber(c.text));
        break;
      case Conv::Value:
      case Conv::PadX:
      case Conv::PadY: {
        // Floats go across as they are, so a value shown and not moved comes back bit for bit.
        const float v = b.conv == Conv::PadY ? c.value2 : c.value;
        float old;
        std::memcpy(&old, reinterpret_cast<const char*>(&p) + f.offset, sizeof old);
        // Comparing bytes and not values keeps a stored NaN from counting as a change on each
        // pull.
        if (std::memcmp(&old, &v, sizeof v) != 0) {
          std::memcpy(reinterpret_cast<char*>(&p) + f.offset, &v, sizeof v);
          changed = true;
        }
        break;
      }
      case Conv::Hsl: {
        char* at = reinterpret_cast<char*>(&p) + f.offset;
        if (std::memcmp(at, &c.hsl, sizeof c.hsl) != 0) {
          std::memcpy(at, &c.hsl, sizeof c.hsl);
          changed = true;
        }
        break;
      }
      case Conv::ColorRef:
        changed |= wg::StoreNumber(&p, f, c.colorRef);
        break;
    }
  }
  return changed;
}

void ToolWindowCore::RunRules(int id) {
  for (const EnableRule& r : desc_.rules) {
    // Id 0 means every rule here, so it cannot serve as the id of a single control.
    bool triggered = id == 0;
    for (int t : r.triggers) triggered = triggered || t == id;
    if (!triggered) continue;
    const bool on = r.when(*this);
    // Where two triggered rules name the same control, the later one in the table decides.
    for (int target : r.ids) model_.SetEnabled(target, on);
  }
}

void ToolWindowCore::UpdateCaptions() {
  for (size_t i = 0; i < desc_.captions.size(); ++i) {
    const PercentCaption& c = desc_.captions[i];
    const float v = model_.At(c.source).value;
    // A byte comparison also recognises an unchanged NaN, which == would never report as equal.
    if (std::memcmp(&v, &lastShown_[i], sizeof v) == 0) continue;
    lastShown_[i] = v;
    model_.SetText(c.statics, c.prefix + std::to_string(PercentOf(v, c.scale)) + c.suffix);
  }
}

}  // namespace btnforge
