#pragma once
// Where the program's windows stand on the screen: the frame's place from the profile and
// back, and a place kept on the screen. Screen pixels; a ScreenRect's right and bottom are one
// past its last pixel.
#include <vector>

#include "btnforge/app/profile.h"

namespace btnforge {

struct StartPlacement {
  bool maximised = true;
  int x = 0, y = 0, width = 0, height = 0;
};

struct ScreenRect {
  int left = 0, top = 0, right = 0, bottom = 0;
};

// The frame's first placement from the profile section "DefWnd" on a screen of sx x sy: whether
// it starts maximised, and its place and size out of maximised (for a frame that has no saved
// size yet, three quarters of the screen, centred).
StartPlacement ComputeStartPlacement(Profile& profile, int sx, int sy);

// Writes "DefWnd" when the frame closes: the position and size only when every edge lies
// strictly between 0 and 10000, and "zoom" = maximised.
void SavePlacement(Profile& profile, const ScreenRect& frame, bool maximised);

// `r` moved, keeping its size, so that it lies on a screen: unchanged when the work areas
// (side by side, as monitors are) cover it whole; else moved into the area it overlaps most
// (the first when it overlaps none), its left and top edges inside when it is larger. Moved,
// it covers nothing of `keepFree` (the frame's title and menu bars): where it would, it goes
// to the nearest place in that area beside `keepFree` (below, above, left or right of it),
// and stays where it came in when none of those fits.
ScreenRect MoveIntoView(const ScreenRect& r, const std::vector<ScreenRect>& workAreas, const ScreenRect& keepFree = {});

}  // namespace btnforge
