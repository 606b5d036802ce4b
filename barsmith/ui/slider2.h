#pragma once
// The navbar program's value slider: caption with the value, a thin track and a triangular
// marker. Dragged with the mouse, stepped with Left and Right, typed as digits. It stores into
// no variable; its owner reads Value().

#include <wx/control.h>

#include <string>

#include "barsmith/app/value_slider.h"
#include "common/paint/control_palette.h"

namespace barsmith {

class Slider2 : public wxControl {
 public:
  Slider2(wxWindow* parent, wxWindowID id, const wxString& caption, int vmin, int vmax, int display,
          const wxPoint& pos, const wxSize& size);

  void SetPos(int value);
  int Value() const { return model_.Value(); }
  const ValueSlider& Model() const { return model_; }
  // The caption as drawn, with the value.
  wxString CaptionText() const;
  // The picture as painted (tests compare it with the screen).
  wxBitmap Picture() const;
  void SetPalette(const wg::ControlPalette& pal) { palette_ = pal; }

  bool AcceptsFocus() const override { return IsEnabled(); }
  bool Enable(bool enable = true) override;

 private:
  void OnPaint(wxPaintEvent&);
  void OnLeftDown(wxMouseEvent& e);
  void OnMotion(wxMouseEvent& e);
  void OnLeftUp(wxMouseEvent&);
  void OnCaptureLost(wxMouseCaptureLostEvent&);
  void OnKeyDown(wxKeyEvent& e);
  void Changed(bool notify);
  wxSize DoGetBestSize() const override { return GetSize(); }

  ValueSlider model_;
  std::string caption_;
  wg::ControlPalette palette_;
  bool dragging_ = false;
};

}  // namespace barsmith
