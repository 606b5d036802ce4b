#pragma once
// One item of a self-drawn list as a window of its own, so that outside readers of the
// accessibility tree find every item by itself, with its place on the screen. It paints what
// its list draws for it; the list binds the mouse on it and keeps the keyboard itself.

#include <wx/window.h>

#include <functional>

class wxDC;

namespace btnforge {

class ItemCell : public wxWindow {
 public:
  // paint: draws the item into the cell's client area of the given size.
  ItemCell(wxWindow* list, std::function<void(wxDC&, const wxSize&)> paint);
  bool AcceptsFocus() const override { return false; }
  bool AcceptsFocusFromKeyboard() const override { return false; }

 private:
  std::function<void(wxDC&, const wxSize&)> paint_;
};

}  // namespace btnforge
