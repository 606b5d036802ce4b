#pragma once
#include <wx/bitmap.h>
#include <wx/dialog.h>
#include <wx/timer.h>

#include "common/ui/closing_keys.h"

namespace wg {

// What differs between the two programs' splash and About windows.
struct SplashLook {
  wxString windowText;   // window title ("" for none)
  wxBitmap picture;      // 400 x 400
  wxString versionText;
  wxColour textColour;
  wxRect textRect;       // in client pixels
  int textAlign = 0;     // wxALIGN_* flags for the text inside textRect
  bool timerWhenStay = true;  // the timer runs also when the window does not close itself
  int firstTick = 0;     // tick counter start
  int tickStep = 1;      // +1 counts up, -1 counts down
  int closeTick = 30;    // closes when the counter reaches this (up) or drops below it (down)
  ClosingKey closingKeys = ClosingKey::EscapeOrEnter;  // in both forms
  bool clickAnywhere = false;  // false: only a press with 0 < x < 400 and 0 < y < 400
  int result = wxID_CANCEL;    // end code of the automatic close, a click or a key under Any

  static SplashLook ForButtonProgram(const wxBitmap& picture);
  static SplashLook ForNavbarProgram(const wxBitmap& picture);
};

// The borderless 400 x 400 picture window shown at start-up (timed: closes itself after
// about three seconds) and as the About box (stays until the user closes it).
class SplashWnd : public wxDialog {
 public:
  SplashWnd(const SplashLook& look, bool timed, wxWindow* parent = nullptr);

  bool timed() const { return timed_; }
  int ticks() const { return ticks_; }
  // One timer tick, as the window's own 100 ms timer delivers it (tests call it directly).
  void Tick();
  // A left-button press at client (x, y).
  void Click(int x, int y);

 private:
  void OnPaint(wxPaintEvent&);
  void OnTimer(wxTimerEvent&);
  void OnLeftDown(wxMouseEvent&);
  void Finish(int result);

  SplashLook look_;
  bool timed_;
  int ticks_;
  wxTimer timer_;
};

}  // namespace wg
