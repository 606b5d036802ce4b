/*
 * Checks the docking rules against one fixed frame and docking area, so each expected result can
 * be worked out from those two rectangles and the reach constants. One test goes from pointer
 * positions to sides, the other from sides to hint rectangles. The functions get all their input
 * as arguments, so the tests need no setup or order.
 */
#include "btnforge/app/dock_target.h"

#include <gtest/gtest.h>

namespace btnforge {
namespace {

// A frame at (100, 50), 800 x 600 with a 20-pixel title bar, a 25-pixel menu bar and a
// 20-pixel status bar: its docking area runs from (101, 96) to (899, 629).
constexpr ScreenRect kFrame{100, 50, 900, 650};
// The frame's border adds one pixel a side: 50 + 1 + 20 + 25 = 96 at the top, 650 - 1 - 20 = 629
// at the bottom.
constexpr ScreenRect kArea{101, 96, 899, 629};

TEST(DockTarget, TheSideFollowsThePointerNearOrPastAnEdge) {
  struct Case {
    int x, y;
    DockSide side;
    const char* where;
  };
  // Near a corner two edges compete and the smaller inside distance wins. At (105, 120) that is 4
  // from the left against 24 from the top; at (95, 60) the pointer is 36 past the top but only 6
  // past the left, so Top wins.
  const Case cases[] = {
      {400, 100, DockSide::Top, "just inside the top edge"},
      {400, 96 + kDockReachInside - 1, DockSide::Top, "at the inner reach"},
      {400, 96 + kDockReachInside, DockSide::None, "just past the inner reach"},
      {400, 80, DockSide::Top, "over the menu bar"},
      {400, 55, DockSide::Top, "over the title bar"},
      {400, 50 - kDockReachOutside, DockSide::Top, "just above the frame"},
      {400, 50 - kDockReachOutside - 1, DockSide::None, "too far above the frame"},
      {105, 300, DockSide::Left, "just inside the left edge"},
      {90, 300, DockSide::Left, "just left of the frame"},
      {895, 300, DockSide::Right, "just inside the right edge"},
      {400, 625, DockSide::Bottom, "just above the status bar"},
      {400, 640, DockSide::Bottom, "over the status bar"},
      {400, 350, DockSide::None, "the middle of the view"},
      {110, 104, DockSide::Top, "inside the top-left corner, nearer the top"},
      {105, 120, DockSide::Left, "inside the top-left corner, nearer the left"},
      {90, 100, DockSide::Left, "left of the frame near its top"},
      {95, 60, DockSide::Top, "beside the title bar"},
      {1200, 300, DockSide::None, "far right of the frame"},
      {400, 900, DockSide::None, "far below the frame"},
  };
  for (const Case& c : cases) EXPECT_EQ(DockSideAt(c.x, c.y, kArea, kFrame), c.side) << c.where;
}

TEST(DockTarget, TheHintLiesAlongItsEdgeAsDeepAsTheBar) {
  // Only the far edge depends on the thickness: 96 + 42 = 138 here, 899 - 42 = 857 for Right and
  // 629 - 42 = 587 for Bottom.
  const ScreenRect top = DockHintRect(DockSide::Top, kArea, 42);
  EXPECT_EQ(top.left, 101);
  EXPECT_EQ(top.top, 96);
  EXPECT_EQ(top.right, 899);
  EXPECT_EQ(top.bottom, 138);
  const ScreenRect left = DockHintRect(DockSide::Left, kArea, 42);
  EXPECT_EQ(left.right - left.left, 42);
  EXPECT_EQ(left.bottom - left.top, 533);
  const ScreenRect right = DockHintRect(DockSide::Right, kArea, 42);
  EXPECT_EQ(right.left, 857);
  const ScreenRect bottom = DockHintRect(DockSide::Bottom, kArea, 42);
  EXPECT_EQ(bottom.top, 587);
  const ScreenRect none = DockHintRect(DockSide::None, kArea, 42);
  EXPECT_EQ(none.right - none.left, 0);
  // A bar deeper than the area stays inside it.
  EXPECT_EQ(DockHintRect(DockSide::Left, ScreenRect{0, 0, 30, 100}, 42).right, 30);
}

}  // namespace
}  // namespace btnforge
