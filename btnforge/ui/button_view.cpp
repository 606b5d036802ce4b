/*
 * Shows the button picture from a cached bitmap. UpdatePicture asks the source, converts the
 * pixels and stores bitmap and surrounding colour; OnPaint only draws what is stored, so a plain
 * repaint never reaches the source.
 */
#include "btnforge/ui/button_view.h"

#include <wx/dcbuffer.h>
#include <wx/image.h>

#include "btnforge/model/composite.h"
#include "btnforge/ui/packed_image.h"
#include "common/ui/accessible.h"

namespace btnforge {

CVantorView::CVantorView(wxWindow* parent, PictureSource& source)
    : wxWindow(parent, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxFULL_REPAINT_ON_RESIZE | wxBORDER_NONE),
      source_(source) {
  // The paint covers the whole client area, so there is no background erase.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, &CVantorView::OnPaint, this);
  wg::SetAccessible(this, "MainFrame/View", "Button Picture", wg::AccRole::Canvas);
}

void CVantorView::UpdatePicture() {
  ScreenPicture picture;
  wxImage image;
  // The image stays invalid when the source has no picture, so that case and a failed conversion
  // both take the else branch.
  if (source_.CurrentPicture(picture)) image = PackedPixelsToImage(picture.pixels, picture.width, picture.height);
  if (image.IsOk()) {
    bitmap_ = wxBitmap(image, 24);
    fill_ = picture.fill;
    wg::SetAccessibleValue(this, wxString::Format("%d x %d", picture.width, picture.height));
  } else {
    // The old surrounding colour stays in use while there is no picture.
    bitmap_ = wxBitmap();
    wg::SetAccessibleValue(this, wxString());
  }
  Refresh(false);
}

void CVantorView::OnPaint(wxPaintEvent&) {
  wxAutoBufferedPaintDC dc(this);
  // Unpacks 0x00RRGGBB: 0xFF8000 gives red 255, green 128, blue 0.
  const wxColour fill((fill_ >> 16) & 0xFF, (fill_ >> 8) & 0xFF, fill_ & 0xFF);
  dc.SetBackground(wxBrush(fill));
  dc.Clear();
  if (!bitmap_.IsOk()) return;
  const wxSize client = GetClientSize();
  const ViewLayout layout = LayoutView(client.x, client.y, bitmap_.GetWidth(), bitmap_.GetHeight());
  dc.DrawBitmap(bitmap_, layout.x, layout.y, false);
}

}  // namespace btnforge
