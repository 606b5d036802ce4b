#include "btnforge/app/dock_target.h"

#include <algorithm>
#include <climits>
#include <cstdint>

namespace btnforge {
namespace {

int Width(const ScreenRect& r) { return r.right - r.left; }
int Height(const ScreenRect& r) { return r.bottom - r.top; }

int64_t Overlap(const ScreenRect& a, const ScreenRect& b) {
  const int64_t w = std::min(a.right, b.right) - std::max(a.left, b.left);
  const int64_t h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  return w > 0 && h > 0 ? w * h : 0;
}


// One side's edge seen from the pointer: how far inside the docking area the pointer is
// (negative outside), and how far outside it may go and still dock there.
struct Edge {
  DockSide side;
  int inside;
  int reachOutside;
};

}  // namespace

DockSide DockSideAt(int x, int y, const ScreenRect& area, const ScreenRect& frame) {
  // Along the edges the pointer stays within the frame (and the slack past it).
  const ScreenRect span{frame.left - kDockReachOutside, frame.top - kDockReachOutside, frame.right + kDockReachOutside,
                        frame.bottom + kDockReachOutside};
  if (x < span.left || x >= span.right || y < span.top || y >= span.bottom) return DockSide::None;
  const Edge edges[] = {
      {DockSide::Top, y - area.top, area.top - span.top},
      {DockSide::Bottom, area.bottom - 1 - y, span.bottom - area.bottom},
      {DockSide::Left, x - area.left, area.left - span.left},
      {DockSide::Right, area.right - 1 - x, span.right - area.right},
  };
  // Past an edge of the area the pointer docks on the side it went furthest past; inside, on
  // the nearest edge within reach.
  DockSide best = DockSide::None;
  int bestInside = INT_MAX;
  for (const Edge& e : edges) {
    const bool reached = e.inside < 0 ? -e.inside <= e.reachOutside : e.inside < kDockReachInside;
    if (reached && e.inside < bestInside) {
      best = e.side;
      bestInside = e.inside;
    }
  }
  return best;
}

ScreenRect DockHintRect(DockSide side, const ScreenRect& a, int thickness) {
  switch (side) {
    case DockSide::Top: return {a.left, a.top, a.right, std::min(a.bottom, a.top + thickness)};
    case DockSide::Bottom: return {a.left, std::max(a.top, a.bottom - thickness), a.right, a.bottom};
    case DockSide::Left: return {a.left, a.top, std::min(a.right, a.left + thickness), a.bottom};
    case DockSide::Right: return {std::max(a.left, a.right - thickness), a.top, a.right, a.bottom};
    case DockSide::None: break;
  }
  return {};
}

ScreenRect MoveIntoView(const ScreenRect& r, const std::vector<ScreenRect>& workAreas) {
  if (workAreas.empty()) return r;
  const ScreenRect* target = &workAreas.front();
  int64_t most = 0, covered = 0;
  for (const ScreenRect& area : workAreas) {
    const int64_t o = Overlap(area, r);
    covered += o;
    if (o > most) {
      most = o;
      target = &area;
    }
  }
  if (covered >= int64_t{Width(r)} * Height(r)) return r;  // whole on the screens, across one or several
  const int w = Width(r), h = Height(r);
  const int left = std::max(target->left, std::min(r.left, target->right - w));
  const int top = std::max(target->top, std::min(r.top, target->bottom - h));
  return {left, top, left + w, top + h};
}

}  // namespace btnforge
