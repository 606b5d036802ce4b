#include "btnforge/ui/controls/preview_lists.h"

#include <wx/dc.h>

#include "btnforge/app/controls/list_items_paint.h"
#include "common/ui/accessible.h"
#include "common/ui/painted_control.h"

namespace btnforge {

PreviewList::PreviewList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         const std::string& accessibleId, const wxString& name)
    : wxVListBox(parent, id, pos, size, wxBORDER_SUNKEN), palette_(wg::SystemPalette()) {
  SetBackgroundColour(*wxWHITE);
  wg::SetAccessible(this, accessibleId, name, wg::AccRole::List);
  Bind(wxEVT_LISTBOX, [this](wxCommandEvent& e) {
    const int sel = GetSelection();
    wg::SetAccessibleValue(this, sel == wxNOT_FOUND ? wxString() : wxString::Format("%d", items_[sel]));
    e.Skip();
  });
}

void PreviewList::AddItem(int number) {
  items_.push_back(number);
  SetItemCount(items_.size());
  Refresh();
}

void PreviewList::ClearItems() {
  items_.clear();
  SetItemCount(0);
  Refresh();
}

void PreviewList::OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const {
  const wg::PixelCanvas picture = ItemPicture(n, rect.width);
  dc.DrawBitmap(wxBitmap(wg::CanvasImage(picture), 24), rect.x, rect.y);
}

void ShapeListBox::SetStrips(const wg::PixelCanvas* normal, const wg::PixelCanvas* selected) {
  normal_ = normal;
  selected_ = selected;
  Refresh();
}

wxCoord ShapeListBox::OnMeasureItem(size_t) const { return kShapeItemHeight; }

wg::PixelCanvas ShapeListBox::ItemPicture(size_t n, int width) const {
  wg::PixelCanvas item(width, kShapeItemHeight, 0xFFFFFF);
  PaintShapeItem(item, normal_, selected_, ItemNumber(n), IsSelected(n));
  return item;
}

void TextureListBox::SetTextureMap(std::span<const uint8_t> map) {
  map_ = map;
  Refresh();
}

wxCoord TextureListBox::OnMeasureItem(size_t) const { return kTextureItemHeight; }

wg::PixelCanvas TextureListBox::ItemPicture(size_t n, int width) const {
  wg::PixelCanvas item(width, kTextureItemHeight, 0xFFFFFF);
  PaintTextureItem(item, map_, ItemNumber(n), IsSelected(n), palette_);
  return item;
}

}  // namespace btnforge
