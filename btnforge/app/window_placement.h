#pragma once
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

}  // namespace btnforge
