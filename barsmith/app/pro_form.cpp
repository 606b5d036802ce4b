/*
 * Turns a table of rows into a form's windows and carries values between them and the bound
 * records. Create sets the pixel metrics and walks the table once, moving a cursor (curx_, cury_,
 * rowh_) while windows are made and a descriptor is kept per control. Refresh and Poll start by
 * binding the descriptors again, so their pointers follow the record SetObject set last. Refresh
 * writes fields to controls, Poll writes control values back, and OnSelection stores a list choice
 * at once. Subclasses hear of changes through OnChange, except for list choices that Poll finds
 * itself.
 */
#include "barsmith/app/pro_form.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "barsmith/movie/failure_report.h"

namespace barsmith {

namespace {

bool IsList(RowKind k) { return k == RowKind::Combo || k == RowKind::TextCombo || k == RowKind::StringCombo; }

// Digits as many as the longest value of a number control's range (a minus counts as one);
// five for a field without a range.
std::string NumberSample(const ControlDescriptor& d) {
  if (!d.field || !d.field->ranged) return "00000";
  // The longer text of the two limits decides: a range of -50 to 1000 has texts of 3 and 4
  // characters and gives "0000".
  return std::string(std::max(std::to_string(d.min).size(), std::to_string(d.max).size()), '0');
}

// Whether a field of `kind` can be edited by a control of row kind `row`.
bool KindFits(RowKind row, wg::FieldKind kind) {
  // Bind relies on this answer before it casts a field's address: Int and Flag are both reached as
  // int32_t. A row kind that edits no field, such as Button, fits nothing.
  switch (row) {
    case RowKind::Combo:
    case RowKind::NumberField:
    case RowKind::NumberEdit:
    case RowKind::Check:
    case RowKind::Slider: return kind == wg::FieldKind::Int || kind == wg::FieldKind::Flag;
    case RowKind::TextCombo:
    case RowKind::Edit: return kind == wg::FieldKind::Text;
    case RowKind::StringCombo:
    case RowKind::MultiLineEdit:
    case RowKind::Header: return kind == wg::FieldKind::String;
    default: return false;
  }
}

bool EqualNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    // Without the casts a byte above 127 could reach tolower as a negative number, which is
    // undefined.
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  }
  return true;
}

bool StartsNoCase(std::string_view text, std::string_view prefix) {
  // An empty prefix matches any text, so an empty stored value selects a list's first item in
  // RefreshOne.
  return text.size() >= prefix.size() && EqualNoCase(text.substr(0, prefix.size()), prefix);
}

// At most `bytes` bytes of `text`, not splitting a UTF-8 sequence.
std::string_view CutUtf8(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[n] is the first byte cut off; while it continues a sequence, the cut moves back. For the
  // bytes 61 C3 A9 and a limit of 2, text[2] is A9, so n drops to 1 and only 61 is left.
  size_t n = bytes;
  while (n > 0 && (static_cast<unsigned char>(text[n]) & 0xC0) == 0x80) --n;
  return text.substr(0, n);
}

}  // namespace

int& cur_id() {
  static int id = kFirstControlId;
  return id;
}

ProForm::ProForm(std::string name, std::span<const FormRow> rows) : name_(std::move(name)), rows_(rows) {}

void ProForm::Fail(const char* expression) const { ReportFailure(0, expression); }

void ProForm::SetObject(int source, void* record, std::span<const wg::FieldDesc> fields) {
  if (source < 0 || source >= kSources) return;
  // Descriptors keep pointing into the former record until the next Build. They also keep pointers
  // into `fields`, so that table must outlive the form's use of it, and a source must be given the
  // same table again.
  obj_[static_cast<size_t>(source)] = {record, fields};
}

void ProForm::Create(FormPort& port) {
  if (built_) return;
  port_ = &port;
  // With the base of 6/4 and 13/8, DluX(5) and DluY(5) both round to 8 and the gap is 8 pixels;
  // DluY(12) is 19.5 and starts the row height at 20.
  mgap_ = (DluX(5) + DluY(5)) / 2;
  mlabel_ = DluY(8);
  mhdr_ = DluY(12);
  mcheck_ = DluX(12);
  mrow_ = DluY(12);
  // Rows grow to the toolkit's list, edit and button heights; the up-down buttons take the row's.
  for (WindowRole role : {WindowRole::Choice, WindowRole::Edit, WindowRole::Button}) {
    mrow_ = std::max(mrow_, port.MinSize(role, "Ag").h);
  }
  // NextRow adds one gap before each row, so starting one gap above the form puts the first row at
  // 0.
  cury_ = -mgap_;
  Build();
  built_ = true;
  Refresh(1);
}

void ProForm::Build() {
  if (!built_) {
    if (!port_) return;
    desc_.reserve(rows_.size());
    for (const FormRow& row : rows_) Declare(row);
    return;
  }
  for (ControlDescriptor& d : desc_) Bind(d);
}

void ProForm::Bind(ControlDescriptor& d) {
  // Cleared first, so that each early return below leaves the control unbound, and Refresh and
  // Poll then skip it.
  d.ivar = nullptr;
  d.cvar = nullptr;
  d.svar = nullptr;
  const FormRow& row = *d.row;
  if (!*row.field) return;
  const BoundRecord& bound = obj_[static_cast<size_t>(std::clamp(row.source, 0, kSources - 1))];
  if (!d.field) {
    for (const wg::FieldDesc& f : bound.fields) {
      if (std::strcmp(f.key, row.field) == 0) {
        d.field = &f;
        break;
      }
    }
    if (!d.field) {
      Fail("the bound field exists");
      return;
    }
  }
  // The field must come from the bound record's own table and suit the control.
  const bool sameTable = !bound.fields.empty() && d.field >= bound.fields.data() &&
                         d.field < bound.fields.data() + bound.fields.size();
  // The field is looked up by key once and then kept as a pointer, so a record bound later with
  // another table is refused here even if that table has the same key.
  if (!sameTable || !KindFits(row.kind, d.field->kind)) {
    Fail("the bound field's kind fits the control");
    return;
  }
  // A missing record is no failure. The field is already known at this point, so Declare can still
  // take its range or buffer size.
  if (!bound.record) return;
  char* at = static_cast<char*>(bound.record) + d.field->offset;
  switch (d.field->kind) {
    case wg::FieldKind::Int:
    case wg::FieldKind::Flag: d.ivar = reinterpret_cast<int32_t*>(at); break;
    case wg::FieldKind::Text: d.cvar = at; break;
    case wg::FieldKind::String: d.svar = reinterpret_cast<std::string*>(at); break;
    default: break;
  }
}

void ProForm::NextRow(int n) {
  ++row_;
  curx_ = mgap_;
  // Uses the height of the row being left, so it must come before rowh_ is set anew.
  cury_ += mgap_ + rowh_;
  // A positive n counts text rows, otherwise -n is a height in pixels: with mrow_ at 20, 2 gives
  // 40 and -30 gives 30.
  rowh_ = n > 0 ? n * mrow_ : -n;
  height_ = cury_ + rowh_ + mgap_;
  port_->ResizeForm(height_);
}

int ProForm::AddWindow(WindowPlan plan) {
  plan.id = cur_id()++;
  port_->CreateWindow(plan);
  // windows_ and windowRow_ must grow together, in the order of creation; AlignGroup and Widen use
  // one index for both.
  windows_.push_back(std::move(plan));
  windowRow_.push_back(row_);
  return windows_.back().id;
}

int ProForm::AddLabel(const std::string& text, int placement, FormSize* size) {
  FormSize sz = port_->MeasureText(text);
  sz.w += 2;
  sz.h += 2;
  int top = cury_;
  // Placement 1 centres the label in the last text line of a tall row. With rowh_ 60, mrow_ 20 and
  // a label 16 high, it starts 40 + 2 pixels down.
  if (placement == 1) top += std::max(0, rowh_ - mrow_) + std::max(0, (std::min(rowh_, mrow_) - sz.h) / 2);
  WindowPlan plan;
  plan.role = WindowRole::Label;
  plan.rect = {curx_, top, sz.w, sz.h};
  plan.text = text;
  const int id = AddWindow(std::move(plan));
  curx_ += sz.w + 1;
  if (size) *size = sz;
  return id;
}

void ProForm::Declare(const FormRow& row) {
  if (row.kind == RowKind::NextRow) return NextRow(row.width);
  if (row.kind == RowKind::AlignGroup) return AlignGroup(row.label);

  ControlDescriptor d;
  d.kind = KindText(row.kind);
  d.key = row.key;
  d.row = &row;
  // A header opens its own row, and must do so before its rectangle is taken from cury_ and rowh_.
  if (row.kind == RowKind::Header) NextRow(-mhdr_);
  Bind(d);
  if (d.field && d.field->ranged) {
    d.min = static_cast<int>(d.field->min);
    d.max = static_cast<int>(d.field->max);
  }
  if (d.field && d.field->kind == wg::FieldKind::Text) {
    // For text fields min holds the usable buffer size, terminator included. A row may lower it
    // but not raise it: size 64 with length 20 gives 20, so at most 19 bytes are stored.
    d.min = static_cast<int>(d.field->size);
    if (row.length > 0) d.min = std::min(d.min, row.length);
  }

  WindowPlan plan;
  plan.key = row.key;
  plan.text = row.label;
  const int labelLeft = curx_;
  auto widthFor = [&](WindowRole role, int px, const std::string& text) {
    return std::max(px, port_->MinSize(role, text).w);
  };
  switch (row.kind) {
    case RowKind::Header: {
      plan.role = WindowRole::Header;
      plan.rect = {0, cury_, port_->ClientWidth(), rowh_};
      plan.stretch = true;
      if (d.svar) plan.text = *d.svar;
      break;
    }
    case RowKind::Combo:
    case RowKind::TextCombo:
    case RowKind::StringCombo: {
      d.labelid = AddLabel(row.label, 1, nullptr);
      plan.role = WindowRole::Choice;
      plan.text.clear();
      // The item table ends at a null pointer or at an empty string; a row without a table gives
      // an empty list.
      for (const char* const* item = row.items; item && **item; ++item) plan.items.emplace_back(*item);
      // The widest item as drawn, not the longest in bytes.
      std::string widest;
      int widestW = -1;
      for (const std::string& s : plan.items) {
        const int w = port_->MeasureText(s).w;
        if (w > widestW) widest = s, widestW = w;
      }
      plan.sorted = row.display == 1;
      plan.minWidth = port_->MinSize(WindowRole::Choice, widest).w;
      // The row's width covers label and list together. With labelLeft 8, curx_ 60 and a width of
      // 100 units (150 pixels), the list gets 98, or more if its widest item needs it.
      plan.rect = {curx_, cury_, std::max(std::max(10, labelLeft + DluX(row.width) - curx_), plan.minWidth), rowh_};
      break;
    }
    case RowKind::Button: {
      plan.role = WindowRole::Button;
      const int text = port_->MeasureText(row.label).w + mgap_;
      plan.rect = {curx_, cury_, widthFor(WindowRole::Button, std::max(DluX(row.width), text), row.label), rowh_};
      break;
    }
    case RowKind::NumberField:
    case RowKind::NumberEdit: {
      d.labelid = AddLabel(row.label, 1, nullptr);
      plan.role = row.kind == RowKind::NumberField ? WindowRole::ReadOnlyEdit : WindowRole::Edit;
      plan.text.clear();
      // A positive width is the edit's alone; zero or a negative one includes the label. For -60
      // that is 90 pixels, and a label that moved curx_ by 40 leaves 50.
      int w = row.width > 0 ? DluX(row.width) : std::max(10, DluX(-row.width) - (curx_ - labelLeft));
      // The up-down buttons sit at the edit's right end, inside its width.
      if (row.kind == RowKind::NumberEdit) w = std::max(10, w - widthFor(WindowRole::SpinButton, DluX(10), ""));
      plan.minWidth = port_->MinSize(plan.role, NumberSample(d)).w;
      plan.rect = {curx_, cury_, std::max(w, plan.minWidth), rowh_};
      break;
    }
    case RowKind::Check: {
      plan.role = WindowRole::CheckBox;
      const int text = port_->MeasureText(row.label).w + mcheck_;
      plan.rect = {curx_, cury_ + std::max(0, rowh_ - mrow_),
                   widthFor(WindowRole::CheckBox, std::max(DluX(row.width), text), row.label), std::min(rowh_, mrow_)};
      break;
    }
    case RowKind::Slider: {
      plan.role = WindowRole::Slider;
      plan.min = d.field && d.field->ranged ? d.min : 0;
      plan.max = d.field && d.field->ranged ? d.max : 100;
      d.min = plan.min;
      d.max = plan.max;
      plan.display = row.display;
      plan.rect = {curx_, cury_, DluX(row.width), rowh_};
      break;
    }
    case RowKind::Edit: {
      plan.role = WindowRole::Edit;
      plan.text.clear();
      plan.rect = {curx_, cury_, widthFor(WindowRole::Edit, DluX(row.width), "0"), rowh_};
      break;
    }
    case RowKind::MultiLineEdit: {
      FormSize label;
      d.labelid = AddLabel(row.label, 0, &label);
      // The label stands above the edit, so the cursor returns to its left edge.
      curx_ = labelLeft;
      plan.role = WindowRole::MultiLineEdit;
      plan.text.clear();
      const int top = cury_ + label.h;
      const int h = std::max(10, rowh_ - label.h);
      if (row.width > 0) {
        plan.rect = {curx_, top, DluX(row.width), h};
      } else {
        plan.stretch = true;
        // A negative width is the margin kept free at the right, and zero keeps the usual gap; in
        // both cases the edit takes the rest of the form's width.
        plan.rightMargin = row.width < 0 ? DluX(-row.width) : mgap_;
        plan.rect = {curx_, top, std::max(10, port_->ClientWidth() - curx_ - plan.rightMargin), h};
      }
      break;
    }
    default: break;
  }
  // Copied because the plan is moved away in the next step.
  const FormRect placed = plan.rect;
  d.id = AddWindow(std::move(plan));
  int right = placed.Right();
  if (row.kind == RowKind::NumberEdit) {
    WindowPlan spin;
    spin.role = WindowRole::SpinButton;
    spin.key = row.key;
    spin.min = d.min;
    spin.max = d.max;
    spin.rect = {right, cury_, widthFor(WindowRole::SpinButton, DluX(10), ""), rowh_};
    right = spin.rect.Right();
    d.extraid = AddWindow(std::move(spin));
  }
  if (row.kind != RowKind::Header) curx_ = right + mgap_;
  // Added last, so an AlignGroup row finds only controls declared before it in the table.
  desc_.push_back(d);
}

void ProForm::AlignGroup(std::string_view keys) {
  const std::vector<std::string_view> names = SplitNames(keys);
  if (names.size() < 2 || names.size() > 99) {
    Fail("nid>1&&nid<100");
    return;
  }
  // The members' windows, each with its column: how many members stand before it in its row.
  struct Member {
    size_t index;
    int column;
  };
  std::vector<Member> group;
  int width = 10000, needed = 0, columns = 0;
  for (std::string_view key : names) {
    const ControlDescriptor* c = FindControl(key);
    if (!c) {
      Fail("c!=0");
      continue;
    }
    for (size_t i = 0; i < windows_.size(); ++i) {
      // Only the control's own window joins the group; labels and up-down buttons are moved along
      // by Widen.
      if (windows_[i].id != c->id) continue;
      int column = 0;
      // The column follows from the order of the names, not from positions: the second name listed
      // from one row gets column 1.
      for (const Member& m : group) column += windowRow_[m.index] == windowRow_[i] ? 1 : 0;
      group.push_back({i, column});
      columns = std::max(columns, column + 1);
      width = std::min(width, windows_[i].rect.w);
      needed = std::max(needed, windows_[i].minWidth);
    }
  }
  // One width for the whole group: the narrowest member's, unless a member's content needs
  // more (the toolkit's lists and edits are wider than the dialog units allow).
  width = std::max(width, needed);
  // One left edge per column: right of every member's label, and far enough right that the
  // column keeps its rightmost edge. Members that grow push the rest of their row along, so
  // later columns are measured after the earlier ones have moved.
  for (int column = 0; column < columns; ++column) {
    int left = 0, right = 0;
    for (const Member& m : group) {
      if (m.column != column) continue;
      left = std::max(left, windows_[m.index].rect.x);
      right = std::max(right, windows_[m.index].rect.Right());
    }
    // Members at 50 to 150 and 70 to 150 with width 80 both end up at 70 to 150. If content needs
    // 120, left stays 70 and the right edge moves to 190.
    left = std::max(left, right - width);
    for (const Member& m : group) {
      if (m.column == column) Widen(m.index, {left, windows_[m.index].rect.y, width, windows_[m.index].rect.h});
    }
  }
}

void ProForm::Widen(size_t index, const FormRect& rect) {
  // Must be taken before the old rectangle is overwritten. The loop below then shifts what follows
  // in the row, while the window's own label, made earlier, stays in place.
  const int shift = rect.Right() - windows_[index].rect.Right();
  windows_[index].rect = rect;
  port_->MoveWindow(windows_[index].id, rect);
  for (size_t i = index + 1; i < windows_.size() && windowRow_[i] == windowRow_[index]; ++i) {
    windows_[i].rect.x += shift;
    port_->MoveWindow(windows_[i].id, windows_[i].rect);
  }
}

int ProForm::Refresh(int fromRefresh) {
  if (!built_) return 0;
  Build();
  for (size_t i = 0; i < desc_.size(); ++i) RefreshOne(desc_[i], fromRefresh);
  // Makes the next Poll report a change even if no control differs from its field by then.
  pending_ = true;
  return static_cast<int>(desc_.size());
}

void ProForm::RefreshOne(ControlDescriptor& d, int fromRefresh) {
  FormPort& p = *port_;
  if (!p.Exists(d.id)) return;
  const RowKind kind = d.row->kind;
  if (kind == RowKind::Slider && d.ivar) {
    p.SetSliderValue(d.id, *d.ivar);
  } else if (kind == RowKind::Combo && d.ivar) {
    const int count = p.ItemCount(d.id);
    if (count <= 0) return;
    // An index outside the list shows and keeps the nearest item.
    const int index = std::clamp<int>(*d.ivar, 0, count - 1);
    *d.ivar = index;
    p.Select(d.id, index);
  } else if ((kind == RowKind::TextCombo && d.cvar) || (kind == RowKind::StringCombo && d.svar)) {
    // The length is bounded by the buffer size, so a buffer filled without a terminator is not
    // read past its end.
    const std::string_view text = d.cvar ? std::string_view(d.cvar, strnlen(d.cvar, static_cast<size_t>(d.min)))
                                         : std::string_view(*d.svar);
    int found = -1;
    for (int i = 0, n = p.ItemCount(d.id); i < n && found < 0; ++i) {
      if (StartsNoCase(p.ItemText(d.id, i), text)) found = i;
    }
    // With no match the current selection stays, or the first item is taken. The prefix search
    // lets a shortened value find its item: "Verd" from a 5-byte buffer selects "Verdana".
    if (found < 0) found = p.Selection(d.id) >= 0 ? p.Selection(d.id) : 0;
    if (p.ItemCount(d.id) > 0) p.Select(d.id, found);
  } else if (kind == RowKind::NumberEdit && d.ivar) {
    // An empty edit reads as 0 but shows nothing: it gets the number too.
    const std::string shown = p.Text(d.id);
    // Text that already means the same number is left as typed: "007" stays while the field holds
    // 7.
    if (shown.empty() || ParseDlgInt(shown) != *d.ivar) p.SetText(d.id, std::to_string(*d.ivar));
  } else if (kind == RowKind::Edit && d.cvar) {
    p.SetText(d.id, std::string(d.cvar, strnlen(d.cvar, static_cast<size_t>(d.min))));
  } else if (kind == RowKind::MultiLineEdit && d.svar) {
    p.SetText(d.id, ToToolkitLines(*d.svar));
  } else if (kind == RowKind::Check && d.ivar) {
    p.SetChecked(d.id, *d.ivar != 0);
  } else {
    // Unbound controls and buttons end here without OnChange, as do NumberField and Header, whose
    // text Poll brings up to date.
    return;
  }
  OnChange(d, fromRefresh);
}

int ProForm::Poll() {
  if (!built_) return 0;
  Build();
  bool changed = pending_;
  // Cleared before the loop, so a Refresh made from OnChange during this poll is still reported by
  // the next one.
  pending_ = false;
  for (size_t i = 0; i < desc_.size(); ++i) changed |= PollOne(desc_[i]);
  return changed ? 1 : 0;
}

bool ProForm::PollOne(ControlDescriptor& d) {
  FormPort& p = *port_;
  if (!p.Exists(d.id)) return false;
  switch (d.row->kind) {
    case RowKind::Slider:
    case RowKind::NumberEdit:
    case RowKind::Check: {
      if (!d.ivar) return false;
      const RowKind k = d.row->kind;
      // A check box yields 0 or 1, so a field holding 2 with the box checked becomes 1 and counts
      // as a change.
      const int v = k == RowKind::Slider ? p.SliderValue(d.id)
                    : k == RowKind::Check ? (p.Checked(d.id) ? 1 : 0)
                                          : ParseDlgInt(p.Text(d.id));
      if (v == *d.ivar) return false;
      *d.ivar = v;
      OnChange(d, 0);
      return true;
    }
    case RowKind::Combo: {
      const int sel = p.Selection(d.id);
      // Without a selection the field keeps its value. A change found here is stored and reported,
      // but OnChange is left to OnSelection.
      if (!d.ivar || sel < 0 || sel == *d.ivar) return false;
      *d.ivar = sel;
      return true;
    }
    case RowKind::TextCombo:
    case RowKind::StringCombo: {
      const int sel = p.Selection(d.id);
      if ((!d.cvar && !d.svar) || sel < 0) return false;
      const std::string text = p.ItemText(d.id, sel);
      if (d.cvar) {
        // Compared as it would be stored, so an item longer than the buffer is no change each tick.
        std::string_view cut = CutUtf8(text, static_cast<size_t>(std::max(0, d.min - 1)));
        if (EqualNoCase(cut, std::string_view(d.cvar, strnlen(d.cvar, static_cast<size_t>(d.min))))) return false;
        // Zeroes the whole buffer first; as at most d.min - 1 bytes follow, the last byte stays
        // the terminator.
        std::memset(d.cvar, 0, static_cast<size_t>(d.min));
        std::memcpy(d.cvar, cut.data(), cut.size());
      } else {
        if (EqualNoCase(text, *d.svar)) return false;
        *d.svar = text;
      }
      return true;
    }
    case RowKind::Edit: {
      // A buffer size of 0 would turn d.min - 1 into a huge length, so such a field is skipped.
      if (!d.cvar || d.min <= 0) return false;
      const std::string text = p.Text(d.id);
      const std::string_view cut = CutUtf8(text, static_cast<size_t>(d.min - 1));
      // Letter case counts here, unlike in the lists above, so retyping a word in capitals is
      // stored.
      if (cut == std::string_view(d.cvar, strnlen(d.cvar, static_cast<size_t>(d.min)))) return false;
      std::memset(d.cvar, 0, static_cast<size_t>(d.min));
      std::memcpy(d.cvar, cut.data(), cut.size());
      OnChange(d, 0);
      return true;
    }
    case RowKind::MultiLineEdit: {
      if (!d.svar) return false;
      std::string text = ToProjectLines(p.Text(d.id));
      if (text == *d.svar) return false;
      *d.svar = std::move(text);
      OnChange(d, 0);
      return true;
    }
    case RowKind::NumberField:
      // The value goes from field to control here, so it is no user change. The comparison avoids
      // setting the text again on each poll.
      if (d.ivar && p.Text(d.id) != std::to_string(*d.ivar)) p.SetText(d.id, std::to_string(*d.ivar));
      return false;
    case RowKind::Header:
      if (d.svar && p.Text(d.id) != *d.svar) p.SetText(d.id, *d.svar);
      return false;
    default: return false;
  }
}

void ProForm::StoreSelection(ControlDescriptor& d, int sel) {
  if (sel < 0) return;
  if (d.ivar) *d.ivar = sel;
  if (d.cvar) {
    const std::string text = port_->ItemText(d.id, sel);
    const std::string_view cut = CutUtf8(text, static_cast<size_t>(std::max(0, d.min - 1)));
    std::memset(d.cvar, 0, static_cast<size_t>(d.min));
    std::memcpy(d.cvar, cut.data(), cut.size());
  }
  if (d.svar) *d.svar = port_->ItemText(d.id, sel);
}

bool ProForm::OnSelection(int id) {
  for (ControlDescriptor& d : desc_) {
    if (d.id != id) continue;
    if (!IsList(d.row->kind)) return false;
    StoreSelection(d, port_->Selection(id));
    // The field now equals the control, so Poll would see no difference; the flag keeps the choice
    // from going unreported.
    pending_ = true;
    OnChange(d, 0);
    return true;
  }
  return false;
}

bool ProForm::OnClick(int id) {
  for (ControlDescriptor& d : desc_) {
    if (d.id != id) continue;
    if (d.row->kind != RowKind::Button) return false;
    // A click stores nothing and leaves pending_ alone, so its effect is up to the subclass.
    OnChange(d, 0);
    return true;
  }
  return false;
}

const ControlDescriptor* ProForm::FindControl(std::string_view key) const {
  for (const ControlDescriptor& d : desc_) {
    // If two rows share a key, the first one declared is found.
    if (key == d.key) return &d;
  }
  return nullptr;
}

std::vector<std::string_view> ProForm::SplitNames(std::string_view keys) {
  std::vector<std::string_view> names;
  size_t start = 0;
  for (;;) {
    const size_t comma = keys.find(',', start);
    // Names are views into `keys` and are not trimmed: "a, b" gives "a" and " b", and an empty
    // string gives one empty name.
    names.push_back(keys.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start));
    if (comma == std::string_view::npos) return names;
    start = comma + 1;
  }
}

bool ProForm::NameInList(const ControlDescriptor& d, std::string_view keys) {
  for (std::string_view name : SplitNames(keys)) {
    if (name == d.key) return true;
  }
  return false;
}

void ProForm::EnableByNames(std::string_view keys, bool enable) {
  for (std::string_view key : SplitNames(keys)) {
    const ControlDescriptor* c = FindControl(key);
    if (!c) {
      // An unknown name is reported and skipped; the remaining names are still handled.
      Fail("c!=0");
      continue;
    }
    for (int id : {c->id, c->labelid, c->extraid}) {
      // An id of 0 marks a label or up-down button the control does not have; real ids start at
      // kFirstControlId.
      if (id != 0) port_->Enable(id, enable);
    }
  }
}

}  // namespace barsmith
