/*
 * Shows the selected category's thumbnails as a scrolling grid of child cells that call back into
 * the list to paint and to report the mouse. Reload fills bitmaps_ from the library and PaintCell
 * draws from that cache. Pointer events set hover_, which decides both the framed cell and the
 * template a click applies, and a timer clears it once the pointer is outside. Layout2 positions
 * the cells on each resize.
 */
#include "btnforge/ui/dialogs/template_list_box.h"

#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/utils.h>

#include <algorithm>
#include <cstring>

#include "btnforge/app/template_library.h"
#include "btnforge/ui/controls/item_cell.h"
#include "common/ui/accessible.h"

namespace btnforge {

namespace {

const wxColour kLine(200, 200, 200);
const wxColour kFrame(100, 100, 100);
const wxColour kBar(220, 220, 220);

// Converts RGBA pixels to an opaque bitmap, copying three of every four bytes and dropping alpha.
// The height comes from the buffer size: 24000 bytes at width 100 make 60 rows. A null or empty
// image gives an invalid bitmap, which PaintCell leaves blank.
wxBitmap ToBitmap(const bf::RasterImage* image) {
  if (image == nullptr || image->Width() <= 0) return {};
  const std::vector<uint8_t> rgba = image->ToRgba();
  const int w = image->Width();
  const int h = rgba.size() / 4 / static_cast<size_t>(w);
  if (h <= 0) return {};
  wxImage img(w, h);
  unsigned char* rgb = img.GetData();
  for (size_t i = 0; i < static_cast<size_t>(w) * h; ++i) std::memcpy(rgb + 3 * i, rgba.data() + 4 * i, 3);
  return wxBitmap(img);
}

}  // namespace

TemplateListBox::TemplateListBox(wxWindow* parent, const TemplateLibrary& library, Apply apply)
    : wxScrolled<wxPanel>(parent, kControlId, wxDefaultPosition, wxDefaultSize, wxVSCROLL | wxTAB_TRAVERSAL),
      library_(library),
      apply_(std::move(apply)),
      timer_(this) {
  SetBackgroundColour(*wxWHITE);
  // One cell a thumbnail; the list does the drawing and the hover.
  for (int i = 0; i < kTemplateCount; ++i) {
    auto* cell = new ItemCell(this, [this, i](wxDC& dc, const wxSize&) { PaintCell(i, dc); });
    cell->Bind(wxEVT_MOTION, [this, cell](wxMouseEvent& e) {
      // The event is in cell coordinates; adding the cell's position gives the list coordinates
      // PointerAt expects.
      const wxPoint p = cell->GetPosition() + e.GetPosition();
      PointerAt(p.x, p.y);
    });
    cell->Bind(wxEVT_LEFT_DOWN, [this, cell](wxMouseEvent& e) {
      const wxPoint p = cell->GetPosition() + e.GetPosition();
      // The hover is updated first, so the click applies the cell under the pointer even if no
      // motion came before it.
      PointerAt(p.x, p.y);
      ClickHovered();
    });
    cell->Bind(wxEVT_MOUSEWHEEL, [this](wxMouseEvent& e) { Wheel(e); });
    cells_[static_cast<size_t>(i)] = cell;
  }
  SetMinSize(wxSize(-1, kTemplateRowHeight));
  // One scroll unit is one row, which lets Wheel count in rows.
  SetScrollRate(0, kTemplateRowHeight);
  SetVirtualSize(1, kTemplateListRows * kTemplateRowHeight);
  Bind(wxEVT_SIZE, [this](wxSizeEvent& e) {
    Layout2();
    e.Skip();
  });
  Bind(wxEVT_TIMER, [this](wxTimerEvent&) { OnTimer(); });
  Reload();
}

void TemplateListBox::Layout2() {
  const int w = GetClientSize().x;
  for (int i = 0; i < kTemplateCount; ++i) {
    // Indexes run down the columns: with seven rows, index 9 is row 2 of column 1.
    const int row = i % kTemplateListRows, column = i / kTemplateListRows;
    // Taking both edges from the full width leaves no rounding gaps: 500 pixels in three columns
    // give edges 0, 166, 333 and 500. PaintCell must use the same formula for its left edge.
    const int left = column * w / kTemplateListColumns, right = (column + 1) * w / kTemplateListColumns;
    // Child windows need scrolled coordinates: row 3 lies at 225, but at 75 once the list is
    // scrolled down two rows.
    const wxPoint at = CalcScrolledPosition(wxPoint(left, row * kTemplateRowHeight));
    cells_[static_cast<size_t>(i)]->SetSize(at.x, at.y, right - left, kTemplateRowHeight);
  }
}

void TemplateListBox::Reload() {
  const std::string& folder = library_.CurrentFolder();
  const int tab = library_.Selected();
  const std::string category =
      tab >= 0 && tab < static_cast<int>(library_.Categories().size()) ? library_.Categories()[static_cast<size_t>(tab)] : "";
  wg::SetAccessible(this, "TemplateBar/1026", "Templates of " + wxString::FromUTF8(category), wg::AccRole::List);
  for (int i = 0; i < kTemplateCount; ++i) {
    bitmaps_[static_cast<size_t>(i)] = folder.empty() ? wxBitmap() : ToBitmap(library_.Thumbnail(i));
    wg::SetAccessible(cells_[static_cast<size_t>(i)], "TemplateBar/1026/" + std::to_string(i + 1),
                      wxString::Format("Template %d of ", i + 1) + wxString::FromUTF8(category), wg::AccRole::ListItem);
    cells_[static_cast<size_t>(i)]->Refresh();
  }
}

void TemplateListBox::PaintCell(int index, wxDC& dc) {
  const int row = index % kTemplateListRows, column = index / kTemplateListRows;
  const wxSize cell = cells_[static_cast<size_t>(index)]->GetClientSize();
  const int rowWidth = GetClientSize().x;
  const int cellLeft = column * rowWidth / kTemplateListColumns;
  (void)row;
  dc.SetBackground(*wxWHITE_BRUSH);
  dc.Clear();
  const wxBitmap& bmp = bitmaps_[static_cast<size_t>(index)];
  if (bmp.IsOk()) {
    const ThumbnailPlacement p = PlaceThumbnail(column, rowWidth, kTemplateRowHeight, bmp.GetWidth(), bmp.GetHeight());
    if (p.width > 0 && p.height > 0) {
      wxMemoryDC src;
      src.SelectObjectAsSource(bmp);
      // dstX counts from the list's left edge, so the cell's own left edge is taken off.
      dc.Blit(p.dstX - cellLeft, p.dstY, p.width, p.height, &src, p.srcX, p.srcY);
    }
  }
  dc.SetPen(wxPen(kLine));
  if (column > 0) dc.DrawLine(0, 0, 0, cell.y);
  if (index == hover_) {
    dc.SetBrush(*wxTRANSPARENT_BRUSH);
    dc.SetPen(wxPen(kFrame));
    dc.DrawRectangle(0, 0, cell.x, cell.y - 1);
    dc.SetPen(wxPen(kLine));
    dc.SetBrush(wxBrush(kBar));
    // In a 75 pixel high cell the frame spans rows 0 to 73 and the bars rows 2 to 6 and 67 to 71,
    // leaving row 74 for the dividing line.
    dc.DrawRectangle(2, 2, cell.x - 4, 5);
    dc.DrawRectangle(2, cell.y - 8, cell.x - 4, 5);
  }
  dc.SetPen(wxPen(kLine));
  dc.DrawLine(0, cell.y - 1, cell.x, cell.y - 1);
}

void TemplateListBox::SetHover(int hover) {
  if (hover == hover_) return;
  const int old = hover_;
  hover_ = hover;
  if (old >= 0) cells_[static_cast<size_t>(old)]->Refresh();
  if (hover_ >= 0) cells_[static_cast<size_t>(hover_)]->Refresh();
}

void TemplateListBox::PointerAt(int x, int y) {
  if (!timer_.IsRunning()) timer_.Start(100);
  if (y < 0) return;
  const wxPoint p = CalcUnscrolledPosition(wxPoint(x, y));
  const int hover = HoverIndex(p.y / kTemplateRowHeight, p.x, GetClientSize().x);
  if (hover >= 0) SetHover(hover);  // a pointer over no row leaves the hover as it was
}

void TemplateListBox::Wheel(const wxMouseEvent& e) {
  if (e.GetWheelAxis() != wxMOUSE_WHEEL_VERTICAL || e.GetWheelDelta() <= 0) return;
  // Fine-grained wheels send parts of a notch, so the remainder is carried over: with a delta of
  // 120, three turns of 40 give 0, 0 and then 1 notch. Division truncates toward zero, so the
  // remainder keeps its sign in either direction.
  wheelRotation_ += e.GetWheelRotation();
  const int notches = wheelRotation_ / e.GetWheelDelta();
  wheelRotation_ -= notches * e.GetWheelDelta();
  if (notches == 0) return;
  int first = 0;
  GetViewStart(nullptr, &first);
  // Positive rotation moves up: from row 4, one notch of three lines goes to row 1.
  Scroll(-1, std::max(0, first - notches * std::max(1, e.GetLinesPerAction())));
}

void TemplateListBox::ClickHovered() {
  if (hover_ < 0 || library_.CurrentFolder().empty() || !apply_) return;
  apply_(hover_);
}

void TemplateListBox::OnTimer() {
  // The cells report motion only while the pointer is over them, so its leaving is found by
  // polling the mouse position.
  const wxPoint p = ScreenToClient(wxGetMousePosition());
  if (!wxRect(GetClientSize()).Contains(p)) SetHover(-1);
}

}  // namespace btnforge
