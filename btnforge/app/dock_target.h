#pragma once
// Where a floating bar docks when the user drops it.
// Everything in screen pixels; a ScreenRect's right and bottom are one past its last pixel.
#include "btnforge/app/window_placement.h"

namespace btnforge {

enum class DockSide { None, Top, Bottom, Left, Right };

// The side a bar dropped with the pointer at (x, y) docks on: the side of the frame's docking
// area (its client area, between menu bar and status bar) whose edge is nearest the pointer,
// when the pointer is at most kDockReachInside pixels inside that edge, or anywhere between
// that edge and kDockReachOutside pixels past the frame's outer edge (over the menu bar, the
// title bar, the border, or just beyond them). None elsewhere: the bar floats where it is.
inline constexpr int kDockReachInside = 48;
inline constexpr int kDockReachOutside = 32;
DockSide DockSideAt(int x, int y, const ScreenRect& dockArea, const ScreenRect& frame);

// Where a bar docked on `side` will lie: along that edge of the docking area, `thickness`
// pixels deep. Empty for None.
ScreenRect DockHintRect(DockSide side, const ScreenRect& dockArea, int thickness);

}  // namespace btnforge
