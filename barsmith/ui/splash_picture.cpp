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
  // The title whole and centred, 20 pixels clear of the sides: a smaller size where the face
  // runs wide.
  const wxString title = "Tarnwick Bar Composer";
  wxFont font(wxFontInfo(22).Bold());
  dc.SetFont(font);
  while (dc.GetTextExtent(title).x > 360 && font.GetPointSize() > 8) {
    font.SetPointSize(font.GetPointSize() - 1);
    dc.SetFont(font);
  }
  dc.DrawText(title, (400 - dc.GetTextExtent(title).x) / 2, 60);
  dc.SelectObject(wxNullBitmap);
  return bitmap;
}

}  // namespace barsmith
