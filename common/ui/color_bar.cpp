/*
 * Builds the colour dialog and carries events between its controls and the model, which calls back
 * through the ColorBarView methods to move the pickers and fill the edits and the swatch. Callers
 * add their variables first and then run the dialog; the init event fills the selector, starts the
 * model and then the timer. Picker clicks reach the model at once, while typed numbers wait for
 * the next timer tick. Ok leaves the colours as edited, and Cancel has the model put them back.
 */
#include "common/ui/color_bar.h"

#include <wx/button.h>
#include <wx/statline.h>
#include <wx/utils.h>
#include <wx/stattext.h>
#include <wx/valtext.h>

#include "common/check_hook.h"
#include "common/ui/accessible.h"

namespace wg {

namespace {

constexpr char kWindow[] = "ColorBar";

// Turns 1006 into "ColorBar/1006". The number is the control's Id value, so renumbering a control
// also changes the id that outside readers find it by.
std::string AccId(int id) { return std::string(kWindow) + "/" + std::to_string(id); }

}  // namespace

ColorBar::ColorBar(wxWindow* parent)
    : wxDialog(parent, wxID_ANY, "Color Options: Current Object", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      timer_(this) {
  Build();
  Bind(wxEVT_INIT_DIALOG, &ColorBar::OnInit, this);
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { Poll(); });
  Bind(wxEVT_CHOICE, &ColorBar::OnSelection, this, kSelector);
  for (int id : {kField, kHueStrip, kGrid}) Bind(wxEVT_BUTTON, &ColorBar::OnPicker, this, id);
  Bind(wxEVT_BUTTON, &ColorBar::OnOk, this, kOk);
  Bind(wxEVT_BUTTON, &ColorBar::OnCancel, this, wxID_CANCEL);
  Bind(wxEVT_CHAR_HOOK, &ColorBar::OnCharHook, this);
}

ColorBar::~ColorBar() { timer_.Stop(); }

void ColorBar::Build() {
  // Positions and sizes below are in dialog units, so the layout scales with the dialog's font.
  auto px = [this](int x, int y) { return ConvertDialogToPixels(wxPoint(x, y)); };
  auto sz = [this](int w, int h) { return ConvertDialogToPixels(wxSize(w, h)); };
  SetClientSize(sz(236, 185));

  // Only the width is converted; the height of -1 leaves it to the control's own best size.
  selector_ = new wxChoice(this, kSelector, px(7, 7), wxSize(sz(107, 14).x, -1));
  SetAccessible(selector_, AccId(kSelector), "Colour", AccRole::ComboBox);
  field_ = new SLSlider(this, kField, px(7, 25), sz(107, 106));
  SetAccessible(field_, AccId(kField), "Saturation and lightness", AccRole::Slider);
  strip_ = new HueSlider(this, kHueStrip, px(7, 135), sz(107, 14));
  SetAccessible(strip_, AccId(kHueStrip), "Hue", AccRole::Slider);
  swatch_ = new ColorInd(this, kSwatch, px(122, 7), sz(65, 54));
  SetAccessible(swatch_, AccId(kSwatch), "Current colour", AccRole::PushButton);
  grid_ = new HLPicker(this, kGrid, px(121, 67), sz(108, 82));
  SetAccessible(grid_, AccId(kGrid), "Preset colours", AccRole::PushButton);

  const struct { int id; int y; const char* label; const char* name; } edits[] = {
      {kRed, 7, "R:", "Red"}, {kGreen, 26, "G:", "Green"}, {kBlue, 44, "B:", "Blue"},
  };
  for (int i = 0; i < 3; ++i) {
    // The label first: it names the edit made right after it.
    new wxStaticText(this, wxID_ANY, edits[i].label, px(196, edits[i].y + 2), sz(8, 8));
    edits_[i] = new wxTextCtrl(this, edits[i].id, "", px(207, edits[i].y), sz(22, 14), 0,
                               wxTextValidator(wxFILTER_DIGITS));
    SetAccessible(edits_[i], AccId(edits[i].id), edits[i].name, AccRole::Text);
  }
  new wxStaticLine(this, wxID_ANY, px(7, 156), wxSize(sz(222, 1).x, 2));
  auto* ok = new wxButton(this, kOk, "Ok", px(126, 164), sz(49, 14));
  SetAccessible(ok, AccId(kOk), "Ok", AccRole::PushButton);
  auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel", px(180, 164), sz(49, 14));
  // The literal 2 gives "ColorBar/2"; wxID_CANCEL has another value in wx and would give a
  // different id.
  SetAccessible(cancel, AccId(2), "Cancel", AccRole::PushButton);
  SetAccessible(this, kWindow, "Color Options...", AccRole::Dialog);
}

void ColorBar::AddColor(const wxString& name, HslColor* color, wxWindow* window) {
  std::function<void()> redraw;
  // The window is captured as a bare pointer, so it must outlive every redraw the model can still
  // ask for. Update paints at once instead of waiting for the event loop.
  if (window) {
    redraw = [window] {
      window->Refresh(false);
      window->Update();
    };
  }
  model_.AddColor(name.utf8_string(), color, std::move(redraw));
}

int ColorBar::RunModal(int n) {
  if (!model_.CanOpen()) return wxID_CANCEL;
  // Has to come before ShowModal, because OnInit selects model_.Current() in the list.
  model_.SetCurrent(n);
  // Every other window of the program is disabled for the dialog's time (the GTK grab alone
  // leaves them enabled), so nothing can switch the colour being edited underneath it.
  wxWindowDisabler others(this);
  return ShowModal();
}

void ColorBar::OnInit(wxInitDialogEvent&) {
  const auto& vars = model_.Variables();
  for (const ColorVariable& v : vars) {
    Checked(selector_->Append(wxString::FromUTF8(v.name)) != -1, "m_selector.AddString(cdesc[n])!=(-1)");
  }
  selector_->SetSelection(model_.Current());
  Checked(selector_->GetSelection() != wxNOT_FOUND, "m_selector.SetCurSel(cur_var)!=(-1)");
  // Hands over this dialog as the view, so the controls must exist by now. The timer starts
  // afterwards, so no tick polls a model that has not been started.
  model_.Start(this);
  if (vars.size() == 1) selector_->Disable();
  SetTitle("Color Options...");
  timer_.Start(100);
  edits_[0]->SetFocus();
}

void ColorBar::OnSelection(wxCommandEvent&) {
  const int sel = selector_->GetSelection();
  if (Checked(sel != wxNOT_FOUND, "cur_var!=(-1)")) model_.SelectionChanged(sel);
}

void ColorBar::OnPicker(wxCommandEvent& e) {
  // A picker stores its new value before it sends the event, so the value is read back from the
  // control here.
  switch (e.GetId()) {
    case kField:
      model_.FieldClicked(field_->x(), field_->y());
      break;
    case kHueStrip:
      model_.HueClicked(strip_->position());
      break;
    case kGrid:
      model_.GridClicked(grid_->chosen());
      break;
  }
}

void ColorBar::OnOk(wxCommandEvent&) {
  timer_.Stop();
  EndModal(wxID_OK);
}

void ColorBar::OnCancel(wxCommandEvent&) {
  timer_.Stop();
  // Restores the colours before the modal loop ends, so the caller of RunModal already finds the
  // old values.
  model_.Cancel();
  EndModal(wxID_CANCEL);
}

// The hook sees keys before the focused control does, so Enter means Ok even with the focus on
// Cancel. Other keys are skipped and stay with wx, which turns Escape into the Cancel button.
void ColorBar::OnCharHook(wxKeyEvent& e) {
  if (e.GetKeyCode() == WXK_RETURN || e.GetKeyCode() == WXK_NUMPAD_ENTER) {
    wxCommandEvent ok(wxEVT_BUTTON, kOk);
    OnOk(ok);
    return;
  }
  e.Skip();
}

// ChangeValue, unlike SetValue, sends no text event.
void ColorBar::SetEditText(int channel, const std::string& text) { edits_[channel]->ChangeValue(text); }

std::string ColorBar::EditText(int channel) const { return edits_[channel]->GetValue().utf8_string(); }

}  // namespace wg
