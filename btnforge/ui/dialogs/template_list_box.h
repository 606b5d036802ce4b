// The template list: seven rows of 75 pixels in three columns of thumbnails drawn at their
// natural size, centred and clipped to their cells. It fills the height it is given and scrolls
// a row at a time when that is less than seven rows. Pointing frames a thumbnail; a click
// applies it. Each cell is a small window of its own so the accessibility tree lists every
// template by number and category.
#pragma once

#include <wx/bitmap.h>
#include <wx/panel.h>
#include <wx/scrolwin.h>
#include <wx/timer.h>

#include <array>
#include <functional>
#include <string>

#include "btnforge/app/template_grid.h"

namespace btnforge {

class TemplateLibrary;

class TemplateListBox : public wxScrolled<wxPanel> {
 public:
  static constexpr int kControlId = 1026;
  using Apply = std::function<void(int index)>;

  TemplateListBox(wxWindow* parent, const TemplateLibrary& library, Apply apply);

  // The thumbnails of the library's current category, read again.
  void Reload();
  int Hover() const { return hover_; }
  // The pointer at (x, y) of the list's client area (as scrolled), as a mouse move reports it.
  void PointerAt(int x, int y);
  // A left click at the hovered thumbnail.
  void ClickHovered();
  // The wheel turned over the list: a row per line, as the desktop counts lines per notch.
  void Wheel(const wxMouseEvent& e);
  wxWindow* Cell(int index) const { return cells_[static_cast<size_t>(index)]; }

 private:
  void SetHover(int hover);
  void Layout2();
  void PaintCell(int index, wxDC& dc);
  void OnTimer();

  const TemplateLibrary& library_;
  Apply apply_;
  int hover_ = -1;
  int wheelRotation_ = 0;  // rotation short of a whole notch, kept for the next turn
  wxTimer timer_;
  std::array<wxWindow*, kTemplateCount> cells_{};
  std::array<wxBitmap, kTemplateCount> bitmaps_;
};

}  // namespace btnforge
