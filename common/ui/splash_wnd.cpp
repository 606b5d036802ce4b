/*
 * Shows a borderless 400 x 400 picture with a version line, either as a splash that closes by
 * itself or as an about box that stays. A SplashLook holds what differs between the two programs:
 * text, colours, timer counting, closing keys and result. Timer ticks, clicks and keys all end in
 * Finish, which stops the timer and then closes the window in the way its modal state calls for.
 */
#include "common/ui/splash_wnd.h"

#include <wx/dcbuffer.h>
#include <wx/font.h>

#include "common/ui/accessible.h"

namespace wg {

// Counts up from 0 and closes at 30, so a timed window at 100 ms a tick goes on the 30th tick,
// after about 3 seconds.
SplashLook SplashLook::ForButtonProgram(const wxBitmap& picture) {
  SplashLook look;
  look.windowText = "Vantor Button";
  look.picture = picture;
  look.versionText = "Version 3.2";
  look.textColour = wxColour(100, 100, 100);
  // Both corners belong to the rectangle, so it measures 99 x 24.
  look.textRect = wxRect(wxPoint(1, 1), wxPoint(99, 24));
  look.textAlign = wxALIGN_CENTER_HORIZONTAL | wxALIGN_CENTER_VERTICAL;
  look.timerWhenStay = true;
  look.firstTick = 0;
  look.tickStep = 1;
  look.closeTick = 30;
  look.closingKeys = ClosingKey::EscapeOrEnter;
  look.clickAnywhere = false;
  look.result = wxID_CANCEL;
  return look;
}

// Counts down from 30 and closes below 0, not at it: the 31st tick ends a timed window, after
// about 3.1 seconds.
SplashLook SplashLook::ForNavbarProgram(const wxBitmap& picture) {
  SplashLook look;
  look.picture = picture;
  look.versionText = "VERSION: 1.1";
  look.textColour = wxColour(180, 180, 180);
  look.textRect = wxRect(wxPoint(10, 5), wxPoint(389, 49));
  look.textAlign = wxALIGN_RIGHT | wxALIGN_TOP;
  look.timerWhenStay = false;
  look.firstTick = 30;
  look.tickStep = -1;
  look.closeTick = 0;
  look.closingKeys = ClosingKey::Any;
  look.clickAnywhere = true;
  look.result = 0;
  return look;
}

SplashWnd::SplashWnd(const SplashLook& look, bool timed, wxWindow* parent)
    : wxDialog(parent, wxID_ANY, look.windowText, wxDefaultPosition, wxSize(400, 400),
               wxBORDER_NONE | wxSTAY_ON_TOP),
      look_(look),
      timed_(timed),
      ticks_(look.firstTick),
      timer_(this) {
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  // Equal minimum and maximum sizes keep the window at the size the click test and the text
  // rectangles assume.
  SetSizeHints(400, 400, 400, 400);
  SetSize(0, 0, 400, 400);
  CentreOnScreen();
  Bind(wxEVT_PAINT, &SplashWnd::OnPaint, this);
  Bind(wxEVT_TIMER, &SplashWnd::OnTimer, this);
  Bind(wxEVT_LEFT_DOWN, &SplashWnd::OnLeftDown, this);
  // A standard key ends it with its own command (Escape as Cancel, Enter as OK); any other
  // closing key with the program's result.
  CloseOnKey(*this, look_.closingKeys,
             [this](int command) { Finish(command == wxID_NONE ? look_.result : command); });
  // An untimed window may run the timer too; its ticks are then counted but never close it.
  if (timed_ || look_.timerWhenStay) timer_.Start(100);
  // The two uses of this window carry one title; outside readers tell them apart by name.
  const wxString product = look.windowText.empty() ? wxString() : " " + look.windowText;
  if (timed_) {
    SetAccessible(this, "Splash", "Splash" + product, AccRole::Dialog);
  } else {
    SetAccessible(this, "About", "About" + product, AccRole::Dialog);
  }
}

void SplashWnd::OnPaint(wxPaintEvent&) {
  // The buffered DC needs the paint background style set in the constructor; the clear, picture
  // and text reach the screen together, without flicker.
  wxAutoBufferedPaintDC dc(this);
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  // Without a valid picture the version text stands on plain white.
  if (look_.picture.IsOk()) dc.DrawBitmap(look_.picture, 0, 0, false);
  dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
  wxFont font(wxFontInfo(8).Family(wxFONTFAMILY_SWISS).FaceName("Arial"));
  font.SetNumericWeight(500);
  dc.SetFont(font);
  dc.SetTextForeground(look_.textColour);
  dc.DrawLabel(look_.versionText, look_.textRect, look_.textAlign);
}

void SplashWnd::Tick() {
  if (look_.tickStep > 0) {
    ticks_ += look_.tickStep;
    // The test is for equality, so closeTick must be reachable from firstTick in whole steps, or
    // the window never closes by itself.
    if (ticks_ == look_.closeTick && timed_) Finish(look_.result);
  } else if (timed_) {
    ticks_ += look_.tickStep;
    if (ticks_ < look_.closeTick) Finish(look_.result);
  }
}

void SplashWnd::Click(int x, int y) {
  // The bounds are strict: without clickAnywhere, a click at x = 0 or y = 0 does not close the
  // window, while 1 to 399 does.
  if (look_.clickAnywhere || (x > 0 && x < 400 && y > 0 && y < 400)) Finish(look_.result);
}

void SplashWnd::OnTimer(wxTimerEvent&) { Tick(); }

void SplashWnd::OnLeftDown(wxMouseEvent& event) {
  Click(event.GetX(), event.GetY());
  event.Skip();
}

void SplashWnd::Finish(int result) {
  timer_.Stop();
  // EndModal is allowed only inside a modal loop. A modeless window is just hidden: the result is
  // dropped, and the object remains for its owner to destroy.
  if (IsModal()) {
    EndModal(result);
  } else {
    Hide();
  }
}

}  // namespace wg
