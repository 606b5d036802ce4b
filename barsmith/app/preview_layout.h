// Where the previews' headers and players go: the main dialog's preview panel (a header over
// the whole bar, a header over the 100-pixel current layer view) and the single preview of the
// template and export dialogs (one header over the movie area; the export preview centres the
// movie in it).
#pragma once

namespace barsmith {

struct PxRect {
  int left = 0, top = 0, right = 0, bottom = 0;
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  bool IsEmpty() const { return right <= left || bottom <= top; }
  friend bool operator==(const PxRect&, const PxRect&) = default;
};

inline constexpr int kPreviewMargin = 7;
inline constexpr int kPreviewHeaderHeight = 30;
inline constexpr int kLowerPlayerHeight = 100;

// The panel's four rectangles for a client size cx x cy. `full` is false when the panel is too
// low (cy - 174 of 10 or less): then only hd1 is placed and the others are left as they were.
struct PanelLayout {
  PxRect hd1, flash1, hd2, flash2;
  bool full = false;
};
PanelLayout LayoutPanel(int cx, int cy);

// The single preview: its header and movie area for a client size cx x cy.
struct SingleLayout {
  PxRect hd1, area;
};
SingleLayout LayoutSingle(int cx, int cy);

// The export preview's player for a movie of w x h pixels: the size cut to the area, centred
// in it with integer halves.
PxRect CentreInArea(const PxRect& area, int w, int h);

}  // namespace barsmith
