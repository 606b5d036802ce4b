/*
 * Reads and writes the frame's place as numbers in the profile, and shifts rectangles so that they
 * end up on a work area. MoveIntoView picks the area with the largest overlap, clamps the
 * rectangle into it and then hands it to BesideKeepFree, which tries four shifts past the strip to
 * be left uncovered. Everything is plain rectangle arithmetic, and the Profile passed in by the
 * caller is the only state.
 */
#include "btnforge/app/window_placement.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

namespace btnforge {
namespace {

int Width(const ScreenRect& r) { return r.right - r.left; }
int Height(const ScreenRect& r) { return r.bottom - r.top; }

// Both extents must be tested before multiplying: rectangles apart on both axes give two negative
// extents, whose product would look like a real overlap. {0, 0, 1280, 1024} and {-298, 400, 542,
// 460} share 542 x 60 = 32520 pixels.
int64_t Overlap(const ScreenRect& a, const ScreenRect& b) {
  const int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}

ScreenRect Shifted(const ScreenRect& r, int dx, int dy) { return {r.left + dx, r.top + dy, r.right + dx, r.bottom + dy}; }

bool Inside(const ScreenRect& r, const ScreenRect& area) {
  return r.left >= area.left && r.top >= area.top && r.right <= area.right && r.bottom <= area.bottom;
}

// `r` (inside `area`) moved out of `keepFree` by the shortest shift that keeps it in `area`;
// unchanged when it covers none of it or no shift fits.
ScreenRect BesideKeepFree(const ScreenRect& r, const ScreenRect& area, const ScreenRect& keepFree) {
  if (Overlap(r, keepFree) == 0) return r;
  const ScreenRect candidates[] = {
      Shifted(r, 0, keepFree.bottom - r.top),   // below
      Shifted(r, 0, keepFree.top - r.bottom),   // above
      Shifted(r, keepFree.left - r.right, 0),   // left of it
      Shifted(r, keepFree.right - r.left, 0),   // right of it
  };
  const ScreenRect* best = nullptr;
  int shortest = 0;
  for (const ScreenRect& c : candidates) {
    const int shift = std::abs(c.left - r.left) + std::abs(c.top - r.top);
    // The strict comparison lets the earlier candidate win a tie. For {170, 0, 230, 35} and a
    // strip {200, 0, 1280, 50}, below costs 50 and left costs 30, while above and right leave the
    // area, so left wins.
    if (Inside(c, area) && (!best || shift < shortest)) {
      best = &c;
      shortest = shift;
    }
  }
  return best ? *best : r;
}

}  // namespace

StartPlacement ComputeStartPlacement(Profile& profile, int sx, int sy) {
  StartPlacement p;
  p.x = profile.GetInt("DefWnd", "x", 0);
  p.y = profile.GetInt("DefWnd", "y", 0);
  // At least 100 pixels must remain between the frame's corner and the screen's far edge. With sx
  // = 1280, an x of 1180 is kept and 1181 becomes 0.
  if (p.x < 0 || p.x > sx - 100) p.x = 0;
  if (p.y < 0 || p.y > sy - 100) p.y = 0;
  p.width = std::max(profile.GetInt("DefWnd", "cx", sx), 200);
  p.height = std::max(profile.GetInt("DefWnd", "cy", sy), 200);
  p.maximised = profile.GetInt("DefWnd", "zoom", 1) != 0;
  // GetInt's default hides whether a size was stored, hence the Has checks. A 1280 x 1024 screen
  // gives 960 x 768 at (160, 128).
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
  // When one edge fails this test, none of the four values is written, so position and size never
  // come from different saves.
  auto inside = [](int v) { return v > 0 && v < 10000; };
  if (inside(r.left) && inside(r.right) && inside(r.top) && inside(r.bottom)) {
    profile.WriteInt("DefWnd", "x", r.left);
    profile.WriteInt("DefWnd", "y", r.top);
    profile.WriteInt("DefWnd", "cx", r.right - r.left);
    profile.WriteInt("DefWnd", "cy", r.bottom - r.top);
  }
  profile.WriteInt("DefWnd", "zoom", maximised ? 1 : 0);
}

ScreenRect MoveIntoView(const ScreenRect& r, const std::vector<ScreenRect>& workAreas, const ScreenRect& keepFree) {
  if (workAreas.empty()) return r;
  const ScreenRect* target = &workAreas.front();
  int64_t most = 0, covered = 0;
  for (const ScreenRect& area : workAreas) {
    const int64_t o = Overlap(area, r);
    // Summing is valid only because work areas don't overlap. {1200, 100, 2040, 160} across two
    // screens meeting at 1280 gives 4800 + 45600 = 50400, its full area, and stays put.
    covered += o;
    if (o > most) {
      most = o;
      target = &area;
    }
  }
  if (covered >= int64_t{Width(r)} * Height(r)) return r;  // whole on the screens, across one or several
  const int w = Width(r), h = Height(r);
  // The outer max makes the left edge win over the right when the rectangle is too wide: 1500 wide
  // on 1280 gives min(-100, -220) = -220, then max(0, -220) = 0.
  const int left = std::max(target->left, std::min(r.left, target->right - w));
  const int top = std::max(target->top, std::min(r.top, target->bottom - h));
  return BesideKeepFree({left, top, left + w, top + h}, *target, keepFree);
}

}  // namespace btnforge
