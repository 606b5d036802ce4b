/*
 * Draws the swatch, the preset grid, the hue strip and the saturation and lightness field, and
 * turns mouse input on the last three into button events. A mouse handler stores the new value
 * first and then notifies, so the receiver can read it back from the control. The strip and the
 * field notify on the press and while dragging; the grid picks its colour on the press but
 * notifies on the release.
 */
#include "common/ui/color_pickers.h"

#include <wx/cursor.h>

#include "common/paint/color_pickers_paint.h"
#include "common/ui/accessible.h"

namespace wg {

namespace {

// The button event a picker sends its parent, synchronously.
void Notify(wxWindow* control) {
  wxCommandEvent e(wxEVT_BUTTON, control->GetId());
  e.SetEventObject(control);
  control->ProcessWindowEvent(e);
}

// Pixel value 0 takes the magenta mask colour and so becomes transparent, 2 becomes white, and
// other values become black.
wxCursor PenCursor() {
  const auto pixels = PenCursorImage();
  wxImage image(kPenCursorSize, kPenCursorSize);
  image.SetMask(true);
  image.SetMaskColour(255, 0, 255);
  for (int y = 0; y < kPenCursorSize; ++y) {
    for (int x = 0; x < kPenCursorSize; ++x) {
      const uint8_t p = pixels[y * kPenCursorSize + x];
      const unsigned char v = p == 2 ? 255 : 0;
      if (p == 0) {
        image.SetRGB(x, y, 255, 0, 255);
      } else {
        image.SetRGB(x, y, v, v, v);
      }
    }
  }
  // The wxCursor constructor reads the hot spot from these options, so they must be set before it
  // runs.
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_X, kPenCursorHotX);
  image.SetOption(wxIMAGE_OPTION_CUR_HOTSPOT_Y, kPenCursorHotY);
  return wxCursor(image);
}

}  // namespace

wxString HslText(const HslColor& c) {
  return wxString::Format("H %g S %g L %g", static_cast<double>(c.h), static_cast<double>(c.s),
                          static_cast<double>(c.l));
}

ColorInd::ColorInd(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : PaintedControl(parent, id, pos, size) {}

void ColorInd::SetColor(const HslColor& c) {
  hsl_ = c;
  colour_ = SwatchColor(c);
  SetAccessibleValue(this, HslText(c));
  RedrawNow();
}

void ColorInd::Paint(PixelCanvas& canvas) const { PaintColorInd(canvas, colour_, !IsEnabled(), Palette()); }

HLPicker::HLPicker(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : PaintedControl(parent, id, pos, size) {
  SetCursor(PenCursor());
  Bind(wxEVT_LEFT_DOWN, &HLPicker::OnLeftDown, this);
  Bind(wxEVT_LEFT_UP, &HLPicker::OnLeftUp, this);
}

// The grid is laid out from the current size both here and in OnLeftDown, so the cell that is hit
// is the cell that was painted.
void HLPicker::Paint(PixelCanvas& canvas) const {
  HlGrid(canvas.Width(), canvas.Height()).Paint(canvas, Palette());
}

// A press that misses the cells keeps the earlier choice, yet still counts as a press for the
// release.
void HLPicker::OnLeftDown(wxMouseEvent& e) {
  const wxSize size = GetClientSize();
  if (auto hit = HlGrid(size.x, size.y).Hit(e.GetX(), e.GetY())) {
    chosen_ = hit;
    SetAccessibleValue(this, HslText(*hit));
  }
  pressed_ = true;
  BeginDrag();
}

void HLPicker::OnLeftUp(wxMouseEvent& e) {
  const bool wasPressed = pressed_;
  pressed_ = false;
  EndDrag();
  const wxSize size = GetClientSize();
  // Letting go outside the control sends no event, though chosen_ keeps the cell pressed. In a
  // width of 100, x 99 is inside and x 100 is not.
  if (wasPressed && e.GetX() >= 0 && e.GetY() >= 0 && e.GetX() < size.x && e.GetY() < size.y) {
    Notify(this);
  }
}

HueSlider::HueSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : PaintedControl(parent, id, pos, size) {
  Bind(wxEVT_LEFT_DOWN, &HueSlider::OnMouse, this);
  Bind(wxEVT_MOTION, &HueSlider::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &HueSlider::OnMouse, this);
}

// Does not notify the parent, so the model can move the marker without being called back.
void HueSlider::SetPos(float position) {
  position_ = position;
  SetAccessibleValue(this, wxString::Format("%g", static_cast<double>(position)));
  RedrawNow();
}

void HueSlider::Paint(PixelCanvas& canvas) const { PaintHueSlider(canvas, position_, Palette()); }

void HueSlider::OnMouse(wxMouseEvent& e) {
  // The release only ends the drag, since the press and the moves have already reported their
  // positions.
  if (e.LeftUp()) {
    EndDrag();
    return;
  }
  if (e.LeftDown()) BeginDrag();
  // Drops moves made without a drag, such as the pointer just passing over.
  if (!Dragging()) return;
  if (auto v = DragFraction(e.GetX(), GetClientSize().x)) {
    SetPos(*v);
    Notify(this);
  }
}

SLSlider::SLSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : PaintedControl(parent, id, pos, size) {
  Bind(wxEVT_LEFT_DOWN, &SLSlider::OnMouse, this);
  Bind(wxEVT_MOTION, &SLSlider::OnMouse, this);
  Bind(wxEVT_LEFT_UP, &SLSlider::OnMouse, this);
}

void SLSlider::SetPoint(float x, float y) {
  x_ = x;
  y_ = y;
  SetAccessibleValue(this, wxString::Format("%g %g", static_cast<double>(x), static_cast<double>(y)));
  RedrawNow();
}

// The accessible value holds only the point, so a new hue leaves it alone.
void SLSlider::SetHue(float hue) {
  hue_ = hue;
  RedrawNow();
}

void SLSlider::Paint(PixelCanvas& canvas) const { PaintSlSlider(canvas, x_, y_, hue_, Palette()); }

void SLSlider::OnMouse(wxMouseEvent& e) {
  if (e.LeftUp()) {
    EndDrag();
    return;
  }
  if (e.LeftDown()) BeginDrag();
  if (!Dragging()) return;
  const wxSize size = GetClientSize();
  auto x = DragFraction(e.GetX(), size.x);
  auto y = DragFraction(e.GetY(), size.y);
  // Both axes must give a fraction; otherwise the point stays and nothing is sent.
  if (x && y) {
    SetPoint(*x, *y);
    Notify(this);
  }
}

}  // namespace wg
