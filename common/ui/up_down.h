#pragma once
// The up-down buttons beside a number edit (forms, dialogs and tool windows of both programs):
// two halves, one above the other, painted to any size (GTK's own spin button will not shrink
// to a row and lays its buttons side by side). A click on a half or the Up and Down keys send
// the toolkit's spin events (wxEVT_SPIN_UP, wxEVT_SPIN_DOWN) to the parent.

#include <wx/control.h>
#include <wx/spinbutt.h>  // wxSpinEvent

namespace wg {

class UpDown : public wxControl {
 public:
  UpDown(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

  // Sends the event of the upper half (up) or the lower one.
  void Step(bool up);
  // The half under the pointer while the left button is down: 1 upper, -1 lower, 0 none.
  int Pressed() const { return pressed_; }

 private:
  void OnPaint(wxPaintEvent&);
  void OnLeftDown(wxMouseEvent& e);
  void OnLeftUp(wxMouseEvent&);
  void OnKeyDown(wxKeyEvent& e);
  wxSize DoGetBestSize() const override { return GetSize(); }

  int pressed_ = 0;
};

}  // namespace wg
