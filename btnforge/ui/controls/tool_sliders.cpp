/*
 * Turns mouse drags into values for three painted controls. A press starts a drag without changing
 * anything, motion during the drag converts the pointer's place in the client area into a value,
 * and the release ends it. The setters also refresh the accessible text; MarkerSlider and
 * OffsetPad redraw at once, while GradientSlider leaves its redraw to others.
 */
#include "btnforge/ui/controls/tool_sliders.h"

#include "btnforge/app/controls/tool_controls_paint.h"
#include "common/paint/color_pickers_paint.h"
#include "common/ui/accessible.h"

namespace btnforge {

namespace {

// The %g format drops trailing zeros, so 0.5 reads "0.5" and 1 reads "1".
wxString Number(float v) { return wxString::Format("%g", static_cast<double>(v)); }

}  // namespace

MarkerSlider::MarkerSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                           const std::string& accessibleId, const wxString& name)
    : PaintedControl(parent, id, pos, size) {
  wg::SetAccessible(this, accessibleId, name, wg::AccRole::Slider);
  wg::SetAccessibleValue(this, Number(value_));
  for (auto type : {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP}) Bind(type, &MarkerSlider::OnMouse, this);
}

// Both code and drags come through here. The value is stored as given, with no clamping at this
// point.
void MarkerSlider::SetValue(float v) {
  value_ = v;
  wg::SetAccessibleValue(this, Number(v));
  RedrawNow();
}

void MarkerSlider::Paint(wg::PixelCanvas& canvas) const {
  PaintMarkerSlider(canvas, value_, !IsEnabled(), Palette());
}

void MarkerSlider::OnMouse(wxMouseEvent& e) {
  if (e.LeftDown()) {
    BeginDrag();  // a press alone leaves the value
  } else if (e.LeftUp()) {
    EndDrag();
  } else if (Dragging()) {
    // The position counts across the whole client width: in a slider 110 wide, x = 55 gives 0.5.
    // When no value comes back, the old one stays.
    if (auto v = MarkerSliderValue(e.GetX(), GetClientSize().x)) SetValue(*v);
  }
}

OffsetPad::OffsetPad(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                     const std::string& accessibleId, const wxString& name)
    : PaintedControl(parent, id, pos, size) {
  wg::SetAccessible(this, accessibleId, name, wg::AccRole::Slider);
  wg::SetAccessibleValue(this, "0 0");
  for (auto type : {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP}) Bind(type, &OffsetPad::OnMouse, this);
}

void OffsetPad::SetOffset(float x, float y) {
  x_ = x;
  y_ = y;
  // Both axes go into one text, x first, as in "0.5 1".
  wg::SetAccessibleValue(this, Number(x) + " " + Number(y));
  RedrawNow();
}

void OffsetPad::Paint(wg::PixelCanvas& canvas) const { PaintOffsetPad(canvas, x_, y_, Palette()); }

void OffsetPad::OnMouse(wxMouseEvent& e) {
  if (e.LeftDown()) {
    BeginDrag();
  } else if (e.LeftUp()) {
    EndDrag();
  } else if (Dragging()) {
    const wxSize size = GetClientSize();
    auto x = wg::DragFraction(e.GetX(), size.x);
    auto y = wg::DragFraction(e.GetY(), size.y);
    // The offset changes when both axes yield a fraction; otherwise the pair is left as it was.
    if (x && y) SetOffset(*x, *y);
  }
}

GradientSlider::GradientSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                               const std::string& accessibleId, const wxString& name)
    : PaintedControl(parent, id, pos, size) {
  wg::SetAccessible(this, accessibleId, name, wg::AccRole::Slider);
  wg::SetAccessibleValue(this, Number(position_));
  for (auto type : {wxEVT_LEFT_DOWN, wxEVT_MOTION, wxEVT_LEFT_UP}) Bind(type, &GradientSlider::OnMouse, this);
}

// Updates the number and its accessible text but not the picture, so a caller that needs the
// marker moved at once must refresh the control.
void GradientSlider::SetPosition(float position) {
  position_ = position;
  wg::SetAccessibleValue(this, Number(position));
}

void GradientSlider::Paint(wg::PixelCanvas& canvas) const {
  // The picture also depends on the mode and reference hue, not just on the position.
  PaintGradientSlider(canvas, mode_, position_, referenceHue_, Palette());
}

void GradientSlider::OnMouse(wxMouseEvent& e) {
  if (e.LeftDown()) {
    BeginDrag();
  } else if (e.LeftUp()) {
    EndDrag();
  } else if (Dragging()) {
    // No redraw: the Quick Colors window sees the position on its next poll and redraws then.
    if (auto v = wg::DragFraction(e.GetX(), GetClientSize().x)) SetPosition(*v);
  }
}

}  // namespace btnforge
