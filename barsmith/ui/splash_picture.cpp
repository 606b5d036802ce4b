#include "barsmith/ui/splash_picture.h"

#include <wx/dcmemory.h>

namespace barsmith {

wxBitmap SplashPicture() {
  wxBitmap bitmap(400, 400, 24);
  wxMemoryDC dc(bitmap);
  dc.GradientFillLinear(wxRect(0, 0, 400, 400), wxColour(28, 64, 112), wxColour(120, 180, 220), wxSOUTH);
  dc.SetBrush(wxBrush(wxColour(250, 250, 250)));
  dc.SetPen(*wxTRANSPARENT_PEN);
  for (int i = 0; i < 4; ++i) dc.DrawRoundedRectangle(60, 150 + i * 34, 280, 26, 8);
  dc.SetTextForeground(*wxWHITE);
  dc.SetFont(wxFontInfo(22).Bold());
  dc.DrawText("Tarnwick Bar Composer", 40, 60);
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace barsmith
