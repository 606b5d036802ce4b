/*
 * Keeps a scrolling column of child windows in step with a list of item numbers and one selection.
 * Clicks and keys go through Choose, which selects the item and sends wxEVT_LISTBOX; code that
 * calls SetSelection gets the same state without the event. A cell paints by asking the derived
 * list for ItemPicture at its position. The cells_ vector may be longer than items_, since cleared
 * cells are kept hidden for reuse.
 */
#include "btnforge/ui/controls/preview_lists.h"

#include <wx/dc.h>

#include <algorithm>

#include "btnforge/app/controls/list_items_paint.h"
#include "btnforge/ui/controls/item_cell.h"
#include "common/ui/accessible.h"
#include "common/ui/painted_control.h"

namespace btnforge {

PreviewList::PreviewList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                         const std::string& accessibleId, const wxString& name, const wxString& itemName)
    : wxScrolled<wxWindow>(parent, id, pos, size, wxBORDER_SUNKEN | wxVSCROLL | wxWANTS_CHARS),
      palette_(wg::SystemPalette()),
      accessibleId_(accessibleId),
      itemName_(itemName) {
  SetBackgroundColour(*wxWHITE);
  wg::SetAccessible(this, accessibleId, name, wg::AccRole::List);
  // LayoutItems is bound here but not called, because it needs ItemHeight, which is pure virtual
  // until the derived list is constructed.
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    LayoutItems();
    e.Skip();
  });
  Bind(wxEVT_KEY_DOWN, &PreviewList::OnKey, this);
}

void PreviewList::AddItem(int number) {
  const size_t n = items_.size();
  items_.push_back(number);
  if (n < cells_.size()) {
    cells_[n]->Show();
  } else {
    // The cell captures its position, not its number, so after a refill it paints whatever number
    // then stands at n.
    auto* cell = new ItemCell(this, [this, n](wxDC& dc, const wxSize& size) {
      dc.DrawBitmap(wxBitmap(wg::CanvasImage(ItemPicture(n, size.x)), 24), 0, 0);
    });
    cell->Bind(wxEVT_LEFT_DOWN, [this, n](wxMouseEvent&) {
      // Cells refuse the focus, so the list takes it here for the arrow keys to work after a
      // click.
      SetFocus();
      Choose(static_cast<int>(n));
    });
    cells_.push_back(cell);
  }
  // Set on reused cells too, as their new number may differ from the last fill.
  wg::SetAccessible(cells_[n], accessibleId_ + "/" + std::to_string(number),
                    itemName_ + wxString::Format(" %d", number), wg::AccRole::ListItem);
  ShowItemState(n);
  LayoutItems();
}

void PreviewList::ClearItems() {
  // The item windows stay for the next fill; hidden ones are no items.
  for (wxWindow* cell : cells_) cell->Hide();
  items_.clear();
  selection_ = wxNOT_FOUND;
  wg::SetAccessibleValue(this, wxString());
  // With no items the virtual height becomes 0, which takes the scroll range away.
  LayoutItems();
}

void PreviewList::LayoutItems() {
  const int h = ItemHeight();
  // One scroll unit is one item, so GetViewStart and Scroll count in items; SetSelection relies on
  // this.
  SetScrollRate(0, h);
  SetVirtualSize(1, static_cast<int>(items_.size()) * h);
  const int w = GetClientSize().x;
  for (size_t n = 0; n < items_.size(); ++n) {
    // Child windows sit at scrolled positions: with the view starting at item 2, item 3 goes to y
    // = h and item 0 to -2h.
    const wxPoint at = CalcScrolledPosition(wxPoint(0, static_cast<int>(n) * h));
    cells_[n]->SetSize(at.x, at.y, w, h);
  }
}

void PreviewList::ShowItemState(size_t n) {
  wg::SetAccessibleValue(cells_[n], IsSelected(n) ? "selected" : "");
  cells_[n]->Refresh();
}

void PreviewList::SetSelection(int n) {
  // Any index out of range means no selection.
  if (n < 0 || n >= static_cast<int>(items_.size())) n = wxNOT_FOUND;
  const int old = selection_;
  // Stored before the old item is updated, because ShowItemState asks IsSelected, which compares
  // with selection_.
  selection_ = n;
  if (old != wxNOT_FOUND && old < static_cast<int>(items_.size())) ShowItemState(static_cast<size_t>(old));
  // The list's accessible value is the item's number, not its index.
  wg::SetAccessibleValue(this, n == wxNOT_FOUND ? wxString() : wxString::Format("%d", items_[static_cast<size_t>(n)]));
  if (n == wxNOT_FOUND) return;
  ShowItemState(static_cast<size_t>(n));
  // Into view: the list scrolls by whole items.
  const int h = ItemHeight();
  const int top = GetViewStart().y;
  // At least one row, even in a list lower than an item. With 3 rows and top 0, selecting item 4
  // scrolls to 4 - 3 + 1 = 2, so items 2 to 4 show.
  const int rows = std::max(GetClientSize().y / h, 1);
  if (n < top) Scroll(-1, n);
  else if (n >= top + rows) Scroll(-1, n - rows + 1);
}

void PreviewList::RefreshItems() {
  for (size_t n = 0; n < items_.size(); ++n) cells_[n]->Refresh();
}

void PreviewList::Choose(int n) {
  if (n < 0 || n >= static_cast<int>(items_.size())) return;
  SetSelection(n);
  wxCommandEvent e(wxEVT_LISTBOX, GetId());
  e.SetEventObject(this);
  e.SetInt(n);
  ProcessWindowEvent(e);
}

void PreviewList::OnKey(wxKeyEvent& e) {
  const int last = static_cast<int>(items_.size()) - 1;
  const int rows = std::max(GetClientSize().y / ItemHeight(), 1);
  int n = selection_;
  switch (e.GetKeyCode()) {
    case WXK_UP: case WXK_NUMPAD_UP: n = n == wxNOT_FOUND ? 0 : n - 1; break;
    case WXK_DOWN: case WXK_NUMPAD_DOWN: n = n == wxNOT_FOUND ? 0 : n + 1; break;
    case WXK_PAGEUP: case WXK_NUMPAD_PAGEUP: n = n == wxNOT_FOUND ? 0 : n - rows; break;
    case WXK_PAGEDOWN: case WXK_NUMPAD_PAGEDOWN: n = n == wxNOT_FOUND ? 0 : n + rows; break;
    case WXK_HOME: case WXK_NUMPAD_HOME: n = 0; break;
    case WXK_END: case WXK_NUMPAD_END: n = last; break;
    default: e.Skip(); return;
  }
  // Page steps can overshoot: from item 1 with 3 rows, Page Up gives -2, held at 0. The inner max
  // keeps the bounds valid for an empty list, where last is -1.
  n = std::clamp(n, 0, std::max(last, 0));
  // A key that leaves the selection where it was, such as Up on the first item, sends no event.
  if (last >= 0 && n != selection_) Choose(n);
}

// The pointers are kept, so both strips must outlive their use by this list.
void ShapeListBox::SetStrips(const wg::PixelCanvas* normal, const wg::PixelCanvas* selected) {
  normal_ = normal;
  selected_ = selected;
  RefreshItems();
}

int ShapeListBox::ItemHeight() const { return kShapeItemHeight; }

wg::PixelCanvas ShapeListBox::ItemPicture(size_t n, int width) const {
  wg::PixelCanvas item(width, kShapeItemHeight, 0xFFFFFF);
  PaintShapeItem(item, normal_, selected_, ItemNumber(n), IsSelected(n));
  return item;
}

void TextureListBox::SetTextureMap(std::span<const uint8_t> map) {
  // The span is a view: its bytes must stay alive and are read again at each paint.
  map_ = map;
  RefreshItems();
}

int TextureListBox::ItemHeight() const { return kTextureItemHeight; }

wg::PixelCanvas TextureListBox::ItemPicture(size_t n, int width) const {
  wg::PixelCanvas item(width, kTextureItemHeight, 0xFFFFFF);
  PaintTextureItem(item, map_, ItemNumber(n), IsSelected(n), palette_);
  return item;
}

}  // namespace btnforge
