/*
 * Draws a value slider and turns mouse and key input into changes of model_, which holds the
 * position. The handlers change the model first and then call Changed, which passes the value to
 * accessibility, repaints at once and, for a drag, sends a wxEVT_BUTTON to the owner. Painting
 * goes through Picture, so a caller asking for the bitmap gets it from the same code as the
 * screen.
 */
#include "barsmith/ui/slider2.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>
#include <wx/settings.h>
#include <wx/time.h>

#include "barsmith/app/controls/value_slider_paint.h"
#include "barsmith/movie/failure_report.h"
#include "common/ui/accessible.h"
#include "common/ui/painted_control.h"

namespace barsmith {

namespace {
void SliderFail(const char* expression) { ReportFailure(0, expression); }

// Red is taken from bits 16 to 23, green from 8 to 15 and blue from 0 to 7, so 0xFF8000 becomes
// (255, 128, 0).
wxColour Colour(wg::PackedPixel p) { return wxColour((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }
}  // namespace

Slider2::Slider2(wxWindow* parent, wxWindowID id, const wxString& caption, int vmin, int vmax, int display,
                 const wxPoint& pos, const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE | wxWANTS_CHARS),
      model_(SliderFail),
      caption_(caption.utf8_string()),
      palette_(wg::SystemPalette()) {
  // wxAutoBufferedPaintDC needs this style; OnPaint then has to cover the whole client area
  // itself.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  model_.SetRange(vmin, vmax, display, 0, size.GetWidth());
  SetLabel(caption);
  Bind(wxEVT_PAINT, &Slider2::OnPaint, this);
  Bind(wxEVT_LEFT_DOWN, &Slider2::OnLeftDown, this);
  Bind(wxEVT_MOTION, &Slider2::OnMotion, this);
  Bind(wxEVT_LEFT_UP, &Slider2::OnLeftUp, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &Slider2::OnCaptureLost, this);
  Bind(wxEVT_KEY_DOWN, &Slider2::OnKeyDown, this);
  Bind(wxEVT_SET_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
  Bind(wxEVT_KILL_FOCUS, [this](wxFocusEvent& e) { Refresh(); e.Skip(); });
}

wxString Slider2::CaptionText() const { return wxString::FromUTF8(model_.Caption(caption_)); }

void Slider2::SetPos(int value) {
  model_.SetPos(value);
  Changed(false);
}

bool Slider2::Enable(bool enable) {
  const bool changed = wxControl::Enable(enable);
  Refresh();
  return changed;
}

void Slider2::Changed(bool notify) {
  wg::SetAccessibleValue(this, wxString::Format("%d", model_.Value()));
  Refresh();
  // Paints now instead of at the next idle moment, so the screen already shows the value when the
  // owner's handler runs below.
  Update();
  if (notify) {
    wxCommandEvent e(wxEVT_BUTTON, GetId());
    e.SetEventObject(this);
    ProcessWindowEvent(e);
  }
}

wxBitmap Slider2::Picture() const {
  const wxSize size = GetClientSize();
  wg::PixelCanvas canvas(size.x, size.y);
  PaintValueSlider(canvas, model_, {HasFocus(), IsEnabled()}, palette_);
  wxBitmap bitmap(wg::CanvasImage(canvas), 24);
  wxMemoryDC dc(bitmap);
  dc.SetFont(GetFont());
  dc.SetTextForeground(Colour(IsEnabled() ? palette_.btnText : palette_.grayText));
  const CaptionBox box = CaptionRect(size.x, size.y);
  // Keeps a long caption inside its box; the width and height are held at 0 when a small control
  // turns the box inside out.
  dc.SetClippingRegion(box.left, box.top, std::max(0, box.right - box.left), std::max(0, box.bottom - box.top));
  const wxString text = CaptionText();
  const int th = dc.GetTextExtent(text).y;
  // Centres the text vertically: a box 20 high with text 14 high starts it 3 down. Taller text
  // starts at the top edge.
  dc.DrawText(text, box.left, box.top + std::max(0, (box.bottom - box.top - th) / 2));
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

void Slider2::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  if (GetClientSize().x > 0 && GetClientSize().y > 0) dc.DrawBitmap(Picture(), 0, 0);
}

// A press alone does not move the value; only motion does. The capture keeps motion and the
// release coming here when the pointer leaves the control.
void Slider2::OnLeftDown(wxMouseEvent& e) {
  dragging_ = true;
  if (!HasCapture()) CaptureMouse();
  if (!HasFocus()) SetFocus();
  e.Skip(false);
}

void Slider2::OnMotion(wxMouseEvent& e) {
  if (!dragging_) return;
  model_.DragTo(e.GetX(), GetClientSize().x);
  Changed(true);
}

void Slider2::OnLeftUp(wxMouseEvent&) {
  dragging_ = false;
  if (HasCapture()) ReleaseMouse();
}

// The system has already taken the capture away, so there is nothing to release.
void Slider2::OnCaptureLost(wxMouseCaptureLostEvent&) { dragging_ = false; }

void Slider2::OnKeyDown(wxKeyEvent& e) {
  const int key = e.GetKeyCode();
  if (key == WXK_LEFT || key == WXK_RIGHT) {
    // Keys send no event, so an owner that must notice them has to read Value() itself.
    if (model_.Arrow(key == WXK_LEFT ? -1 : 1)) Changed(false);
    return;
  }
  int digit = -1;
  if (key >= '0' && key <= '9') digit = key - '0';
  if (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9) digit = key - WXK_NUMPAD0;
  if (digit >= 0) {
    if (model_.Digit(digit, wxGetLocalTimeMillis().GetValue())) Changed(false);
    return;
  }
  // Other keys, such as Tab, go on to their default handling.
  e.Skip();
}

}  // namespace barsmith
