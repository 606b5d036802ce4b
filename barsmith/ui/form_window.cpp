/*
 * Carries out a ProForm's layout with real wx controls: the form asks for windows by plan and
 * afterwards reads and changes them by id. The controls sit on one inner panel that the scrolled
 * window moves, and a map from id to window serves the accessors. User events go the other way,
 * from the panel to the form's handlers. Accessible values are refreshed on both paths, because
 * changes made by the program raise no events.
 */
#include "barsmith/ui/form_window.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>
#include <cmath>

#include "barsmith/ui/grad_hdr.h"
#include "barsmith/ui/slider2.h"
#include "common/ui/up_down.h"
#include "common/ui/accessible.h"
#include "common/ui/toolkit_workarounds.h"
#include "common/stepped_number.h"

namespace barsmith {

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s); }

// Headers are reported as labels; a value outside the enum falls through to the plain window role.
wg::AccRole RoleOf(WindowRole role) {
  switch (role) {
    case WindowRole::Label: return wg::AccRole::Label;
    case WindowRole::Header: return wg::AccRole::Label;
    case WindowRole::Choice: return wg::AccRole::ComboBox;
    case WindowRole::Button: return wg::AccRole::PushButton;
    case WindowRole::ReadOnlyEdit:
    case WindowRole::Edit:
    case WindowRole::MultiLineEdit: return wg::AccRole::Text;
    case WindowRole::SpinButton: return wg::AccRole::SpinButton;
    case WindowRole::CheckBox: return wg::AccRole::CheckBox;
    case WindowRole::Slider: return wg::AccRole::Slider;
  }
  return wg::AccRole::Window;
}

}  // namespace

FormWindow::FormWindow(wxWindow* parent, ProForm& form)
    : wxScrolledWindow(parent, wxID_ANY, wxDefaultPosition, wxSize(432, 300), wxVSCROLL | wxTAB_TRAVERSAL),
      form_(form),
      inner_(new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(432, 10), wxTAB_TRAVERSAL)),
      fctrl_(wxFontInfo(8).FaceName("Arial")),
      fhdr_(wxFontInfo(10).FaceName("Arial")) {
  SetScrollRate(0, 5);
  wg::SetAccessible(this, form.Name(), W(form.Name()), wg::AccRole::Panel);
  wg::SetAccessible(inner_, form.Name() + "/page", W(form.Name()), wg::AccRole::Panel);
  Bind(wxEVT_SIZE, &FormWindow::OnSize, this);
  // Command events travel up from a control to its parent, so one handler on the panel serves the
  // controls, and the event's id tells which one acted.
  inner_->Bind(wxEVT_CHOICE, [this](wxCommandEvent& e) {
    form_.OnSelection(e.GetId());
    // The value outside readers see follows the user's choice as it follows the program's.
    if (auto* c = dynamic_cast<wxChoice*>(Control(e.GetId()))) wg::SetAccessibleValue(c, c->GetStringSelection());
  });
  inner_->Bind(wxEVT_TEXT, [this](wxCommandEvent& e) {
    if (auto* t = dynamic_cast<wxTextCtrl*>(Control(e.GetId()))) wg::SetAccessibleValue(t, t->GetValue());
  });
  inner_->Bind(wxEVT_BUTTON, [this](wxCommandEvent& e) { form_.OnClick(e.GetId()); });
  inner_->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& e) { OnSpin(e.GetId(), 1); });
  inner_->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& e) { OnSpin(e.GetId(), -1); });
  // Stays last: the form receives this window here and may call back into it, which needs the
  // panel, the fonts and the handlers in place.
  form.Create(*this);
}

// Gives null for an unknown id; the accessors below turn that into an empty result or do nothing.
wxWindow* FormWindow::Control(int id) const {
  const auto it = windows_.find(id);
  return it == windows_.end() ? nullptr : it->second;
}

wxWindow* FormWindow::ControlByKey(const char* key) const {
  const ControlDescriptor* d = form_.FindControl(key);
  return d ? Control(d->id) : nullptr;
}

// Creates the control for one plan and registers it under its id. Order of calls matters: a
// label's text is remembered and becomes the accessible name of the lists, edits and spin buttons
// that follow, until the next label replaces it.
void FormWindow::CreateWindow(const WindowPlan& plan) {
  const wxPoint pos(plan.rect.x, plan.rect.y);
  const wxSize size(plan.rect.w, plan.rect.h);
  wxWindow* w = nullptr;
  wxString name = W(plan.text);
  switch (plan.role) {
    case WindowRole::Label:
      // Without autoresizing, a later SetText leaves the label at its planned size.
      w = new wxStaticText(inner_, plan.id, name, pos, size, wxST_NO_AUTORESIZE);
      lastLabel_ = name;
      break;
    case WindowRole::Header: {
      auto* h = new GradHdr(inner_, plan.id, form_.mgap(), name, pos, size);
      h->SetHeaderFont(fhdr_);
      w = h;
      break;
    }
    case WindowRole::Choice: {
      wxArrayString items;
      for (const std::string& s : plan.items) items.Add(W(s));
      w = new wxChoice(inner_, plan.id, pos, size, items, plan.sorted ? wxCB_SORT : 0);
      w->Bind(wxEVT_MOUSEWHEEL, &FormWindow::OnControlWheel, this);
      name = lastLabel_;
      break;
    }
    case WindowRole::Button: w = new wxButton(inner_, plan.id, name, pos, size); break;
    case WindowRole::ReadOnlyEdit:
    case WindowRole::Edit:
      w = new wxTextCtrl(inner_, plan.id, "", pos, size, plan.role == WindowRole::ReadOnlyEdit ? wxTE_READONLY : 0);
      wg::UseNarrowMargins(*static_cast<wxTextCtrl*>(w));
      // Such an edit keeps the plan's own text as its name; if that is empty too, the key or id
      // fills in further down.
      if (!plan.items.empty() || plan.key.empty()) break;
      name = lastLabel_.empty() ? W(plan.key) : lastLabel_;
      break;
    case WindowRole::MultiLineEdit:
      w = new wxTextCtrl(inner_, plan.id, "", pos, size, wxTE_MULTILINE);
      w->Bind(wxEVT_MOUSEWHEEL, &FormWindow::OnControlWheel, this);
      name = lastLabel_;
      break;
    case WindowRole::SpinButton: {
      auto* s = new wg::UpDown(inner_, plan.id, pos, size);
      // A spin button drives the control whose id is one lower: spin 1200 steps edit 1199. OnSpin
      // relies on this pairing and on the range stored with it.
      spinBuddy_[plan.id] = plan.id - 1;
      spinRange_[plan.id] = {plan.min, plan.max};
      name = lastLabel_;
      w = s;
      break;
    }
    case WindowRole::CheckBox: w = new wxCheckBox(inner_, plan.id, name, pos, size); break;
    case WindowRole::Slider: w = new Slider2(inner_, plan.id, name, plan.min, plan.max, plan.display, pos, size); break;
  }
  if (!w) return;
  if (plan.role != WindowRole::Header && plan.role != WindowRole::Slider) w->SetFont(fctrl_);
  if (plan.role == WindowRole::Slider) w->SetFont(fctrl_);
  // Set again after the font, so that the planned rectangle is what stands.
  w->SetSize(pos.x, pos.y, size.x, size.y);
  // Labels and spin buttons are identified by number even when they have a key. In a form named F,
  // a label with id 1200 becomes "F/1200", and an edit with key "size" becomes "F/size".
  const bool byId = plan.key.empty() || plan.role == WindowRole::Label || plan.role == WindowRole::SpinButton;
  const std::string accId = form_.Name() + "/" + (byId ? std::to_string(plan.id) : plan.key);
  if (name.empty()) name = W(plan.key.empty() ? std::to_string(plan.id) : plan.key);
  wg::SetAccessible(w, accId, name, RoleOf(plan.role));
  windows_[plan.id] = w;
  // The left edge and right margin are kept so that OnSize can recompute the width.
  if (plan.stretch) stretch_.push_back({w, plan.rect.x, plan.rightMargin});
}

void FormWindow::MoveWindow(int id, const FormRect& rect) {
  if (wxWindow* w = Control(id)) w->SetSize(rect.x, rect.y, rect.w, rect.h);
}

// The height is remembered because OnSize has to restore it whenever it fits the panel to a new
// width.
void FormWindow::ResizeForm(int height) {
  height_ = height;
  inner_->SetSize(std::max(10, GetClientSize().x), height);
  SetVirtualSize(-1, height);
}

int FormWindow::ClientWidth() const { return std::max(10, GetClientSize().x); }

FormSize FormWindow::MeasureText(const std::string& text) const {
  wxClientDC dc(inner_);
  dc.SetFont(fctrl_);
  const wxSize s = dc.GetTextExtent(W(text));
  // Empty text still gets the height of a line.
  return {s.x, std::max(s.y, dc.GetCharHeight())};
}

// Gives the smallest size at which a control of this role shows the text. With a sample 16 wide
// and a best width of 40, the chrome is 24, so a text 50 wide needs 74. The caches are static and
// shared by all form windows, which works because each measures with the same font.
FormSize FormWindow::MinSize(WindowRole role, const std::string& text) const {
  // Measured once per role on a probe window: its height and what it adds to a text's width.
  struct Probe {
    wxSize best;
    int chrome = 0;
  };
  static std::unordered_map<int, Probe> probes;
  auto it = probes.find(static_cast<int>(role));
  if (it == probes.end()) {
    wxWindow* probe = nullptr;
    const wxString sample = "Ag";
    switch (role) {
      case WindowRole::Choice: probe = new wxChoice(inner_, wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, &sample); break;
      case WindowRole::Button: probe = new wxButton(inner_, wxID_ANY, sample, wxDefaultPosition, wxDefaultSize, wxBU_EXACTFIT); break;
      case WindowRole::Edit:
      case WindowRole::ReadOnlyEdit:
        probe = new wxTextCtrl(inner_, wxID_ANY, sample);
        wg::UseNarrowMargins(*static_cast<wxTextCtrl*>(probe));
        break;
      case WindowRole::CheckBox: probe = new wxCheckBox(inner_, wxID_ANY, sample); break;
      // Roles without a probe have no minimum, and nothing is cached for them.
      default: return {0, 0};
    }
    probe->SetFont(fctrl_);
    Probe measured;
    measured.best = probe->GetBestSize();
    wxClientDC dc(inner_);
    dc.SetFont(fctrl_);
    const int sampleW = dc.GetTextExtent(sample).x;
    if (auto* edit = dynamic_cast<wxTextCtrl*>(probe)) {
      // An entry's natural width is a number of characters, not its text: take its margins,
      // and room for the caret.
      measured.chrome = edit->GetSizeFromTextSize(sampleW).x - sampleW + 2;
    } else {
      measured.chrome = measured.best.x - sampleW;
    }
    // The figures were copied out before this, so the probe is no longer needed.
    probe->Destroy();
    it = probes.emplace(static_cast<int>(role), measured).first;
  }
  const Probe& probe = it->second;
  if (role == WindowRole::Choice && !text.empty()) {
    // A list's width is the toolkit's own for that item: its arrow and margins are not a
    // constant added to the text. Forms repeat their lists, so each item is measured once.
    static std::unordered_map<std::string, int> widths;
    auto known = widths.find(text);
    if (known == widths.end()) {
      const wxString item = W(text);
      auto* list = new wxChoice(inner_, wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, &item);
      list->SetFont(fctrl_);
      known = widths.emplace(text, list->GetBestSize().x).first;
      list->Destroy();
    }
    return {known->second, probe.best.y};
  }
  const bool edit = role == WindowRole::Edit || role == WindowRole::ReadOnlyEdit;
  // An empty edit gets a token width of 10 instead of its chrome.
  const int w = edit && text.empty() ? 10 : probe.chrome + MeasureText(text).w;
  return {w, probe.best.y};
}

int FormWindow::ItemCount(int id) const {
  auto* c = dynamic_cast<wxChoice*>(Control(id));
  return c ? static_cast<int>(c->GetCount()) : 0;
}

std::string FormWindow::ItemText(int id, int index) const {
  auto* c = dynamic_cast<wxChoice*>(Control(id));
  if (!c || index < 0 || index >= static_cast<int>(c->GetCount())) return {};
  return c->GetString(static_cast<unsigned>(index)).utf8_string();
}

// -1 stands both for no selection and for an id that is not a list.
int FormWindow::Selection(int id) const {
  auto* c = dynamic_cast<wxChoice*>(Control(id));
  return c ? c->GetSelection() : -1;
}

void FormWindow::Select(int id, int index) {
  if (auto* c = dynamic_cast<wxChoice*>(Control(id))) {
    // SetSelection raises no choice event, so the form's OnSelection is not entered again from
    // here.
    if (c->GetSelection() != index) c->SetSelection(index);
    wg::SetAccessibleValue(c, c->GetStringSelection());
  }
}

void FormWindow::InsertItem(int id, int index, const std::string& text) {
  if (auto* c = dynamic_cast<wxChoice*>(Control(id))) {
    // An index out of range is pulled to the nearest end: in a list of 3, 99 appends and -1
    // inserts at the front.
    c->Insert(W(text), static_cast<unsigned>(std::clamp<int>(index, 0, static_cast<int>(c->GetCount()))));
  }
}

// An edit gives its content, any other control its label.
std::string FormWindow::Text(int id) const {
  wxWindow* w = Control(id);
  if (auto* t = dynamic_cast<wxTextCtrl*>(w)) return t->GetValue().utf8_string();
  return w ? w->GetLabel().utf8_string() : std::string();
}

void FormWindow::SetText(int id, const std::string& text) {
  wxWindow* w = Control(id);
  if (auto* t = dynamic_cast<wxTextCtrl*>(w)) {
    // ChangeValue raises no text event, so the handler on the panel does not run and the
    // accessible value is set here.
    t->ChangeValue(W(text));
    wg::SetAccessibleValue(t, W(text));
  } else if (w) {
    w->SetLabel(W(text));
  }
}

bool FormWindow::Checked(int id) const {
  auto* c = dynamic_cast<wxCheckBox*>(Control(id));
  return c && c->GetValue();
}

void FormWindow::SetChecked(int id, bool on) {
  if (auto* c = dynamic_cast<wxCheckBox*>(Control(id))) c->SetValue(on);
}

int FormWindow::SliderValue(int id) const {
  auto* s = dynamic_cast<Slider2*>(Control(id));
  return s ? s->Value() : 0;
}

void FormWindow::SetSliderValue(int id, int value) {
  if (auto* s = dynamic_cast<Slider2*>(Control(id))) s->SetPos(value);
}

void FormWindow::Enable(int id, bool on) {
  if (wxWindow* w = Control(id)) w->Enable(on);
}

// Reads the paired edit as an integer, steps it by delta within the stored range and writes it
// back through SetText.
void FormWindow::OnSpin(int spinId, int delta) {
  const auto buddy = spinBuddy_.find(spinId);
  // Checked before the range lookup, whose operator[] would insert an entry for an unknown id.
  if (buddy == spinBuddy_.end()) return;
  const auto [lo, hi] = spinRange_[spinId];
  SetText(buddy->second, std::to_string(wg::SteppedNumber(ParseDlgInt(Text(buddy->second)), delta, lo, hi)));
}

void FormWindow::OnControlWheel(wxMouseEvent& e) {
  // The wheel over a list or a multi-line edit scrolls the form, as it does anywhere else on
  // it: a list then never picks another item (it changes when opened, or by keys); an edit
  // scrolls its own text first, as long as it can.
  const bool vertical = e.GetWheelAxis() == wxMOUSE_WHEEL_VERTICAL;
  const int delta = e.GetWheelDelta() > 0 ? e.GetWheelDelta() : 120;
  // Turning the wheel up gives a positive rotation: 120 with a delta of 120 becomes -1 step.
  const double steps = vertical ? -static_cast<double>(e.GetWheelRotation()) / delta : 0;  // down is positive
  if (auto* edit = dynamic_cast<wxTextCtrl*>(e.GetEventObject())) {
    const int pos = edit->GetScrollPos(wxVERTICAL);
    // At position 4 with a thumb of 6 in a range of 10 the edit is at its end, so a turn down goes
    // to the form.
    const bool canMove = steps < 0 ? pos > 0 : pos + edit->GetScrollThumb(wxVERTICAL) < edit->GetScrollRange(wxVERTICAL);
    if (steps == 0 || canMove) {
      e.Skip();
      return;
    }
  }
  // Sideways turns over a list end here, without Skip, so the list does not see them.
  if (steps == 0) return;
  // The step the form takes for a notch anywhere else: a few of its lines.
  int units = static_cast<int>(std::lround(steps * std::max(1, e.GetLinesPerAction())));
  // Fine-grained wheels still move the form: a rotation of 10 out of 120 at 3 lines gives -0.25,
  // which rounds to 0 and becomes -1.
  if (units == 0) units = steps < 0 ? -1 : 1;
  // Scroll reads -1 as "leave this axis alone". The floor at 0 therefore also matters near the
  // top, where a start of 2 and a move of -3 would give -1 and not scroll.
  Scroll(-1, std::max(0, GetViewStart().y + units));
}

void FormWindow::OnSize(wxSizeEvent& e) {
  e.Skip();
  const wxSize size = GetClientSize();
  // Sizes this small are passed over, so the controls keep their last usable widths.
  if (size.x < 10 || size.y < 10) return;
  inner_->SetSize(size.x, std::max(height_, 10));
  for (const Stretch& s : stretch_) {
    const wxRect r = s.window->GetRect();
    // Top and height come from the current rectangle, so a vertical MoveWindow survives. With a
    // client width of 432, a left edge of 100 and a right margin of 12, the control becomes 320
    // wide.
    s.window->SetSize(s.left, r.y, std::max(10, size.x - s.rightMargin - s.left), r.height);
  }
  // Each resize that gets this far returns the form to its top.
  Scroll(0, 0);
}

}  // namespace barsmith
