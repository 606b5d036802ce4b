/*
 * Passes paint events to the list's callback through a buffered DC, skipping an empty client area.
 */
#include "btnforge/ui/controls/item_cell.h"

#include <wx/dcbuffer.h>

namespace btnforge {

ItemCell::ItemCell(wxWindow* list, std::function<void(wxDC&, const wxSize&)> paint)
    : wxWindow(list, wxID_ANY, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxFULL_REPAINT_ON_RESIZE),
      paint_(std::move(paint)) {
  // wxAutoBufferedPaintDC requires this style; it also stops background erasing.
  SetBackgroundStyle(wxBG_STYLE_PAINT);
  Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    const wxSize size = GetClientSize();
    if (size.x > 0 && size.y > 0) paint_(dc, size);
  });
}

}  // namespace btnforge
