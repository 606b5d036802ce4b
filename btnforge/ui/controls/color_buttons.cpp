/*
 * Turns a press and release on a swatch into a modal colour choice and keeps the swatch, its
 * accessible value and its stored colour in step. ClickableSwatch tracks the press and calls
 * OnClick. ColorButton then asks its replaceable chooser and stores an accepted answer through
 * SetColor, while HslColorButton lends its own colour to a ColorBar that edits it in place.
 */
#include "btnforge/ui/controls/color_buttons.h"

#include <wx/colordlg.h>

#include "btnforge/app/controls/color_button_paint.h"
#include "common/ui/accessible.h"
#include "common/ui/color_bar.h"

namespace btnforge {

namespace {

class SystemChooser : public ColourChooser {
 public:
  std::optional<wg::ColorRef> Choose(wxWindow* parent, wg::ColorRef initial) override {
    wxColourData data;
    data.SetChooseFull(true);
    data.SetColour(wxColour(wg::ColorRefRed(initial), wg::ColorRefGreen(initial), wg::ColorRefBlue(initial)));
    wxColourDialog dialog(parent, &data);
    // Anything but OK counts as a cancel, so the caller keeps its old colour.
    if (dialog.ShowModal() != wxID_OK) return std::nullopt;
    const wxColour c = dialog.GetColourData().GetColour();
    return wg::MakeColorRef(c.Red(), c.Green(), c.Blue());
  }
};

wxString ColorRefText(wg::ColorRef c) {
  return wxString::Format("#%02X%02X%02X", wg::ColorRefRed(c), wg::ColorRefGreen(c), wg::ColorRefBlue(c));
}

}  // namespace

std::unique_ptr<ColourChooser> SystemColourChooser() { return std::make_unique<SystemChooser>(); }

ClickableSwatch::ClickableSwatch(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : PaintedControl(parent, id, pos, size) {
  Bind(wxEVT_LEFT_DOWN, [this](wxMouseEvent&) {
    pressed_ = true;
    BeginDrag();
  });
  Bind(wxEVT_LEFT_UP, [this](wxMouseEvent& e) {
    // The press is copied and cleared, and the drag ended, before OnClick runs: OnClick opens a
    // modal dialog with its own event loop, which must not find the button still pressed.
    const bool was = pressed_;
    pressed_ = false;
    EndDrag();
    // A release outside the client area drops the click, so the user can back out by dragging
    // away.
    if (was && GetClientRect().Contains(e.GetPosition())) OnClick();
  });
}

ColorButton::ColorButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         const std::string& accessibleId, const wxString& name)
    : ClickableSwatch(parent, id, pos, size), chooser_(SystemColourChooser()) {
  wg::SetAccessible(this, accessibleId, name, wg::AccRole::PushButton);
  wg::SetAccessibleValue(this, ColorRefText(color_));
}

void ColorButton::SetColor(wg::ColorRef c) {
  color_ = c;
  wg::SetAccessibleValue(this, ColorRefText(c));
  RedrawNow();
}

void ColorButton::Paint(wg::PixelCanvas& canvas) const {
  PaintColorButton(canvas, color_, !IsEnabled(), Palette());
}

void ColorButton::OnClick() {
  // An empty answer skips SetColor, leaving colour, accessible value and picture as they were.
  if (auto chosen = chooser_->Choose(GetParent(), color_)) SetColor(*chosen);
}

HslColorButton::HslColorButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               const std::string& accessibleId, const wxString& name)
    : ClickableSwatch(parent, id, pos, size) {
  wg::SetAccessible(this, accessibleId, name, wg::AccRole::PushButton);
}

void HslColorButton::SetColor(float h, float s, float l) {
  hsl_ = wg::HslColor(h, s, l);
  wg::SetAccessibleValue(this, wg::HslText(hsl_));
  RedrawNow();
}

int HslColorButton::Click() {
  wg::ColorBar bar(this);
  // The dialog gets a pointer to hsl_, so the button must outlive the modal run. The label is the
  // one from SetCaption, not the constructor's accessible name.
  bar.AddColor(name_, &hsl_, this);
  const int result = bar.RunModal(0);
  // Refreshed whatever the result, because the dialog wrote to hsl_ directly without going through
  // SetColor.
  wg::SetAccessibleValue(this, wg::HslText(hsl_));
  return result;
}

void HslColorButton::Paint(wg::PixelCanvas& canvas) const {
  PaintHslColorButton(canvas, hsl_, !IsEnabled(), Palette());
}

}  // namespace btnforge
