#pragma once
// The Shape and Texture windows' lists of previews. Items carry their number (shape 1..11,
// tile 1..10); a new selection is the list's ordinary selection event.

#include <cstdint>
#include <span>
#include <vector>

#include <wx/vlbox.h>

#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"

namespace btnforge {

class PreviewList : public wxVListBox {
 public:
  PreviewList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
              const std::string& accessibleId, const wxString& name);
  void AddItem(int number);
  void ClearItems();
  int ItemNumber(size_t n) const { return items_[n]; }
  // The item's picture at the given width.
  virtual wg::PixelCanvas ItemPicture(size_t n, int width) const = 0;

 protected:
  wg::ControlPalette palette_;

 private:
  void OnDrawItem(wxDC& dc, const wxRect& rect, size_t n) const override;
  void OnDrawBackground(wxDC&, const wxRect&, size_t) const override {}
  std::vector<int> items_;
};

class ShapeListBox : public PreviewList {
 public:
  using PreviewList::PreviewList;
  // Not owned; both must be set before items draw.
  void SetStrips(const wg::PixelCanvas* normal, const wg::PixelCanvas* selected);
  wg::PixelCanvas ItemPicture(size_t n, int width) const override;

 private:
  wxCoord OnMeasureItem(size_t) const override;
  const wg::PixelCanvas* normal_ = nullptr;
  const wg::PixelCanvas* selected_ = nullptr;
};

class TextureListBox : public PreviewList {
 public:
  using PreviewList::PreviewList;
  // Not owned: the 64 x 640 map of the current group.
  void SetTextureMap(std::span<const uint8_t> map);
  wg::PixelCanvas ItemPicture(size_t n, int width) const override;

 private:
  wxCoord OnMeasureItem(size_t) const override;
  std::span<const uint8_t> map_;
};

}  // namespace btnforge
