#pragma once
// Base of the owner-drawn controls: the picture comes from a painter into a pixel canvas and
// the paint handler only blits it (no background erase). Holds the mouse capture of a drag.

#include <wx/control.h>
#include <wx/image.h>

#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"

namespace wg {

// The system colours of the desktop theme.
ControlPalette SystemPalette();

// A canvas as an image (for the blit and for tests comparing the screen with the painter).
wxImage CanvasImage(const PixelCanvas& canvas);

class PaintedControl : public wxControl {
 public:
  PaintedControl(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

  // The picture at the current size and state.
  PixelCanvas Picture() const;
  // Tests pass a fixed palette; windows keep the theme's.
  void SetPalette(const ControlPalette& pal);
  const ControlPalette& Palette() const { return palette_; }
  // Invalidate and paint at once, so a drag is followed without waiting for idle time.
  void RedrawNow();
  bool Dragging() const { return dragging_; }

 protected:
  virtual void Paint(PixelCanvas& canvas) const = 0;
  // A drag from a left-button press to its release, the mouse captured meanwhile.
  void BeginDrag();
  void EndDrag();
  wxSize DoGetBestSize() const override { return GetSize(); }
  bool AcceptsFocus() const override { return false; }

 private:
  void OnPaint(wxPaintEvent&);
  void OnCaptureLost(wxMouseCaptureLostEvent&);
  bool Enable(bool enable = true) override;

  ControlPalette palette_;
  bool dragging_ = false;
};

}  // namespace wg
