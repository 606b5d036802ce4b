#pragma once
// The Shape and Texture windows' lists of previews. Items carry their number (shape 1..11,
// tile 1..10); a new selection is the list's ordinary selection event. Each item is a small
// window of its own that paints its preview, so the accessibility tree lists every item by
// name and number, where it stands on the screen and whether it is the selected one.

#include <wx/scrolwin.h>

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/paint/control_palette.h"
#include "common/paint/pixel_canvas.h"

namespace btnforge {

class PreviewList : public wxScrolled<wxWindow> {
 public:
  // itemName: what an item is called outside ("Tile" gives "Tile 1", "Tile 2", ...).
  PreviewList(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
              const std::string& accessibleId, const wxString& name, const wxString& itemName);
  void AddItem(int number);
  void ClearItems();
  size_t GetItemCount() const { return items_.size(); }
  int ItemNumber(size_t n) const { return items_[n]; }
  wxWindow* Item(size_t n) const { return cells_[n]; }
  // wxNOT_FOUND when no item is selected.
  int GetSelection() const { return selection_; }
  bool IsSelected(size_t n) const { return static_cast<int>(n) == selection_; }
  // Selects item n (wxNOT_FOUND for none) and scrolls it into view; sends no event.
  void SetSelection(int n);
  // The item's picture at the given width.
  virtual wg::PixelCanvas ItemPicture(size_t n, int width) const = 0;
  // Paints every item again (its source changed).
  void RefreshItems();

 protected:
  virtual int ItemHeight() const = 0;
  wg::ControlPalette palette_;

 private:
  void Choose(int n);  // what the user picked: selection and event
  void LayoutItems();
  void ShowItemState(size_t n);
  void OnKey(wxKeyEvent& e);

  std::string accessibleId_;
  wxString itemName_;
  std::vector<int> items_;
  std::vector<wxWindow*> cells_;
  int selection_ = wxNOT_FOUND;
};

class ShapeListBox : public PreviewList {
 public:
  ShapeListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
               const std::string& accessibleId, const wxString& name)
      : PreviewList(parent, id, pos, size, accessibleId, name, "Shape") {}
  // Not owned; both must be set before items draw.
  void SetStrips(const wg::PixelCanvas* normal, const wg::PixelCanvas* selected);
  wg::PixelCanvas ItemPicture(size_t n, int width) const override;

 private:
  int ItemHeight() const override;
  const wg::PixelCanvas* normal_ = nullptr;
  const wg::PixelCanvas* selected_ = nullptr;
};

class TextureListBox : public PreviewList {
 public:
  TextureListBox(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const std::string& accessibleId, const wxString& name)
      : PreviewList(parent, id, pos, size, accessibleId, name, "Tile") {}
  // Not owned: the 64 x 640 map of the current group.
  void SetTextureMap(std::span<const uint8_t> map);
  wg::PixelCanvas ItemPicture(size_t n, int width) const override;

 private:
  int ItemHeight() const override;
  std::span<const uint8_t> map_;
};

}  // namespace btnforge
