/*
 * Paints the header from a cached bitmap. A paint event asks Picture(), which hands back the cache
 * while the client size and the label still match those it was made for, and otherwise draws the
 * gradient and lays the text over it. SetLabel stores the text and asks for a repaint, so the new
 * picture is made when that paint arrives.
 */
#include "barsmith/ui/grad_hdr.h"

#include <wx/dcbuffer.h>
#include <wx/dcmemory.h>

#include "barsmith/app/controls/grad_hdr_paint.h"
#include "common/ui/accessible.h"
#include "common/ui/painted_control.h"

namespace barsmith {

GradHdr::GradHdr(wxWindow* parent, wxWindowID id, int dxy, const wxString& text, const wxPoint& pos,
                 const wxSize& size)
    : wxControl(parent, id, pos, size, wxBORDER_NONE), dxy_(dxy), palette_(wg::SystemPalette()) {
  // wxAutoBufferedPaintDC requires this style, which leaves the whole background to OnPaint.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  wxControl::SetLabel(text);
  Bind(wxEVT_PAINT, &GradHdr::OnPaint, this);
}

void GradHdr::SetHeaderFont(const wxFont& font) {
  SetFont(font);
  Refresh();
}

void GradHdr::SetLabel(const wxString& text) {
  if (text == GetLabel()) return;
  wxControl::SetLabel(text);
  wg::SetAccessibleName(this, text);
  Refresh();
}

const wxBitmap& GradHdr::Picture() {
  const wxSize size = GetClientSize();
  // A failed paint leaves an invalid bitmap, so the next call tries again even at the same size
  // and text.
  if (size == cachedSize_ && GetLabel() == cachedText_ && cache_.IsOk()) return cache_;
  cachedSize_ = size;
  cachedText_ = GetLabel();
  wg::PixelCanvas canvas(size.x, size.y, palette_.btnFace);
  if (!PaintGradHdr(canvas, palette_, wg::ProcessRandom())) {
    cache_ = wxBitmap();
    return cache_;
  }
  cache_ = wxBitmap(wg::CanvasImage(canvas), 24);
  if (!cachedText_.empty()) {
    wxMemoryDC dc(cache_);
    dc.SetFont(GetFont());
    dc.SetTextForeground(*wxBLACK);
    const int th = dc.GetTextExtent(cachedText_).y;
    // Centred vertically: text 14 pixels high in a header of 20 starts at 3.
    dc.DrawText(cachedText_, dxy_, (size.y - th) / 2);
    dc.SelectObject(wxNullBitmap);
  }
  return cache_;
}

void GradHdr::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  const wxBitmap& picture = Picture();
  if (picture.IsOk()) {
    dc.DrawBitmap(picture, 0, 0);
  } else {
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
  }
}

}  // namespace barsmith
