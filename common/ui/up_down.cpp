/*
 * Draws two push-button halves and turns mouse presses and arrow keys into spin events. A press
 * stores its half in pressed_, asks for a repaint and calls Step; the keys call Step directly and
 * leave pressed_ alone. OnPaint reads pressed_ to draw the held half sunken until the release
 * clears it.
 */
#include "common/ui/up_down.h"

#include <wx/dcbuffer.h>
#include <wx/renderer.h>

namespace wg {

UpDown::UpDown(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS) {
  // wxAutoBufferedPaintDC requires this style, which also keeps the background from being erased
  // before OnPaint fills it.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &UpDown::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &UpDown::OnLeftDown, this);
  // The second press of a quick pair arrives as a double click, not a button-down, and would send
  // no step without this binding.
  Bind(wxEVT_LEFT_DCLICK, &UpDown::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &UpDown::OnLeftUp, this);
  Bind(wxEVT_KEY_DOWN, &UpDown::OnKeyDown, this);
}

void UpDown::Step(bool up) {
  if (!IsEnabled()) return;
  wxSpinEvent e(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
  e.SetEventObject(this);
  ProcessWindowEvent(e);
}

void UpDown::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxSize size = GetClientSize();
  dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
  dc.Clear();
  const int half = size.y / 2;
  // An odd height gives the spare pixel to the lower half: 25 splits into 12 and 13. OnLeftDown
  // divides at the same y / 2, so the two must change together.
  const wxRect halves[2] = {wxRect(0, 0, size.x, half), wxRect(0, half, size.x, size.y - half)};
  const wxColour arrow = IsEnabled() ? *wxBLACK : wxColour(0x80, 0x80, 0x80);
  for (int i = 0; i < 2; ++i) {
    const wxRect& r = halves[i];
    const bool pressed = pressed_ == (i == 0 ? 1 : -1);
    const int flags = (pressed ? int{wxCONTROL_PRESSED} : 0) | (IsEnabled() ? 0 : int{wxCONTROL_DISABLED});
    wxRendererNative::Get().DrawPushButton(this, dc, r, flags);
    // A small triangle in the middle of the half, pointing up on the upper one.
    const int cx = r.x + r.width / 2, cy = r.y + r.height / 2;
    const int w = std::max(2, std::min(r.width, r.height) / 4);
    const wxPoint up[3] = {{cx - w, cy + w / 2}, {cx + w, cy + w / 2}, {cx, cy - w / 2 - 1}};
    const wxPoint down[3] = {{cx - w, cy - w / 2}, {cx + w, cy - w / 2}, {cx, cy + w / 2 + 1}};
    dc.SetPen(wxPen(arrow));
    dc.SetBrush(wxBrush(arrow));
    dc.DrawPolygon(3, i == 0 ? up : down);
  }
}

void UpDown::OnLeftDown(wxMouseEvent& e) {
  if (!IsEnabled()) return;
  pressed_ = e.GetY() < GetClientSize().y / 2 ? 1 : -1;
  Refresh();
  Step(pressed_ > 0);
}

void UpDown::OnLeftUp(wxMouseEvent&) {
  pressed_ = 0;
  Refresh();
}

void UpDown::OnKeyDown(wxKeyEvent& e) {
  if (e.GetKeyCode() == WXK_UP) return Step(true);
  if (e.GetKeyCode() == WXK_DOWN) return Step(false);
  e.Skip();
}

}  // namespace wg
