/*
 * Paints from the outside in, each layer over the last, and leaves out the inner layers when the
 * client area is too small to hold them.
 */
#include "barsmith/ui/previews/preview_frame.h"

#include <wx/dc.h>

namespace barsmith {

namespace {

// An etched edge: a dark line with a light one just inside it.
void Etched(wxDC& dc, wxRect r) {
  dc.SetBrush(*wxTRANSPARENT_BRUSH);
  dc.SetPen(wxPen(wxColour(0xA0, 0xA0, 0xA0)));
  // Both rectangles are one pixel smaller than r and the light one is shifted by one, so the pair
  // together stays within r.
  dc.DrawRectangle(r.x, r.y, r.width - 1, r.height - 1);
  dc.SetPen(*wxWHITE_PEN);
  dc.DrawRectangle(r.x + 1, r.y + 1, r.width - 1, r.height - 1);
}

}  // namespace

void PaintPreviewFrame(wxDC& dc, const wxSize& client, bool checkerboard) {
  wxRect r(client);
  dc.SetPen(*wxTRANSPARENT_PEN);
  dc.SetBrush(wxBrush(wxColour(0xF0, 0xF0, 0xF0)));
  dc.DrawRectangle(r);
  Etched(dc, r);
  r.Deflate(5);
  if (r.IsEmpty()) return;
  r.Deflate(1);
  // Etched draws rectangles one pixel smaller than r, so a side of 1 would give it a zero size.
  if (r.width > 1 && r.height > 1) Etched(dc, r);
  if (!checkerboard) return;
  const wxRect board = wxRect(client).Deflate(7);
  if (board.IsEmpty()) return;
  dc.SetPen(*wxTRANSPARENT_PEN);
  const wxBrush grey(wxColour(0xB4, 0xB4, 0xB4)), light(wxColour(0xFA, 0xFA, 0xFA));
  // Squares are drawn whole, so the clip trims the last ones: a board 20 wide has columns at 0, 8
  // and 16, the last cut to 4 pixels.
  dc.SetClippingRegion(board);
  for (int y = 0; y < board.height; y += 8) {
    for (int x = 0; x < board.width; x += 8) {
      dc.SetBrush(((x / 8 + y / 8) % 2) == 0 ? grey : light);
      dc.DrawRectangle(board.x + x, board.y + y, 8, 8);
    }
  }
  dc.DestroyClippingRegion();
}

}  // namespace barsmith
