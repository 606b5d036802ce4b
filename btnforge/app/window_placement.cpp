#include "btnforge/app/window_placement.h"

#include <algorithm>

namespace btnforge {

StartPlacement ComputeStartPlacement(Profile& profile, int sx, int sy) {
  StartPlacement p;
  p.x = profile.GetInt("DefWnd", "x", 0);
  p.y = profile.GetInt("DefWnd", "y", 0);
  if (p.x < 0 || p.x > sx - 100) p.x = 0;
  if (p.y < 0 || p.y > sy - 100) p.y = 0;
  p.width = std::max(profile.GetInt("DefWnd", "cx", sx), 200);
  p.height = std::max(profile.GetInt("DefWnd", "cy", sy), 200);
  p.maximised = profile.GetInt("DefWnd", "zoom", 1) != 0;
  if (p.maximised && !(profile.Has("DefWnd", "cx") && profile.Has("DefWnd", "cy"))) {
    // Never shown in its normal state: out of maximised it stands three quarters of the
    // screen, centred.
    p.width = sx * 3 / 4;
    p.height = sy * 3 / 4;
    p.x = (sx - p.width) / 2;
    p.y = (sy - p.height) / 2;
  }
  return p;
}

void SavePlacement(Profile& profile, const ScreenRect& r, bool maximised) {
  auto inside = [](int v) { return v > 0 && v < 10000; };
  if (inside(r.left) && inside(r.right) && inside(r.top) && inside(r.bottom)) {
    profile.WriteInt("DefWnd", "x", r.left);
    profile.WriteInt("DefWnd", "y", r.top);
    profile.WriteInt("DefWnd", "cx", r.right - r.left);
    profile.WriteInt("DefWnd", "cy", r.bottom - r.top);
  }
  profile.WriteInt("DefWnd", "zoom", maximised ? 1 : 0);
}

}  // namespace btnforge
