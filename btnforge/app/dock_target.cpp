#include "btnforge/app/dock_target.h"

#include <algorithm>
#include <climits>

namespace btnforge {
namespace {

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

}  // namespace btnforge
