/*
 * Draws a control by letting the derived class paint into a pixel canvas, which is then turned
 * into a bitmap and put on the screen. The same canvas can be had without a screen, so the picture
 * depends on the client size, the palette and the derived state. Dragging pairs a flag with the
 * mouse capture, and losing the capture ends the drag too.
 */
#include "common/ui/painted_control.h"

#include <wx/dcclient.h>
#include <wx/settings.h>

namespace wg {

namespace {

PackedPixel Sys(wxSystemColour which) {
  const wxColour c = wxSystemSettings::GetColour(which);
  return PackRgbBytes(c.Red(), c.Green(), c.Blue());
}

}  // namespace

ControlPalette SystemPalette() {
  ControlPalette p;
  p.btnFace = Sys(wxSYS_COLOUR_BTNFACE);
  p.btnShadow = Sys(wxSYS_COLOUR_BTNSHADOW);
  p.btnHighlight = Sys(wxSYS_COLOUR_BTNHIGHLIGHT);
  p.btnText = Sys(wxSYS_COLOUR_BTNTEXT);
  p.grayText = Sys(wxSYS_COLOUR_GRAYTEXT);
  p.light3d = Sys(wxSYS_COLOUR_3DLIGHT);
  p.darkShadow3d = Sys(wxSYS_COLOUR_3DDKSHADOW);
  return p;
}

wxImage CanvasImage(const PixelCanvas& canvas) {
  // The image starts uncleared because the loop overwrites it, three bytes a pixel in red, green,
  // blue order.
  wxImage image(canvas.Width(), canvas.Height(), false);
  unsigned char* d = image.GetData();
  for (PackedPixel p : canvas.Pixels()) {
    *d++ = static_cast<unsigned char>(PackedRed(p));
    *d++ = static_cast<unsigned char>(PackedGreen(p));
    *d++ = static_cast<unsigned char>(PackedBlue(p));
  }
  return image;
}

PaintedControl::PaintedControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size)
    : palette_(SystemPalette()) {
  // The base is default-constructed and the window made by Create, so the style is already set
  // when the native window comes into being.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Create(parent, id, pos, size, wxBORDER_NONE);
  SetInitialSize(size);
  Bind(wxEVT_PAINT, &PaintedControl::OnPaint, this);
  Bind(wxEVT_MOUSE_CAPTURE_LOST, &PaintedControl::OnCaptureLost, this);
}

PixelCanvas PaintedControl::Picture() const {
  const wxSize size = GetClientSize();
  PixelCanvas canvas(size.x, size.y, palette_.btnFace);
  // Pixels the derived class leaves alone keep the button face colour.
  Paint(canvas);
  return canvas;
}

void PaintedControl::SetPalette(const ControlPalette& pal) {
  palette_ = pal;
  Refresh();
}

void PaintedControl::RedrawNow() {
  Refresh(false);
  // Update runs the paint handler before returning; Refresh alone would wait for the event loop.
  Update();
}

void PaintedControl::BeginDrag() {
  dragging_ = true;
  // A second press during a drag must not capture again, as wxWidgets stacks captures and each
  // needs its own release.
  if (!HasCapture()) CaptureMouse();
}

void PaintedControl::EndDrag() {
  dragging_ = false;
  // The capture may already be lost, and releasing one not held is an error in wxWidgets.
  if (HasCapture()) ReleaseMouse();
}

void PaintedControl::OnPaint(wxPaintEvent&) {
  wxPaintDC dc(this);
  const PixelCanvas canvas = Picture();
  // A window shrunk to nothing has no valid bitmap to draw.
  if (canvas.Width() > 0 && canvas.Height() > 0) dc.DrawBitmap(wxBitmap(CanvasImage(canvas), 24), 0, 0);
}

// The toolkit has already taken the capture away, so the flag alone is reset.
void PaintedControl::OnCaptureLost(wxMouseCaptureLostEvent&) { dragging_ = false; }

bool PaintedControl::Enable(bool enable) {
  const bool changed = wxControl::Enable(enable);
  if (changed) Refresh();
  return changed;
}

}  // namespace wg
