/*
 * Runs MoveIntoView over a table of rectangles and compares all four edges of each result with the
 * expected ones. The rows cover rectangles left alone, clamped into an area, and pushed beside a
 * strip that must stay uncovered.
 */
#include "btnforge/app/window_placement.h"

#include <gtest/gtest.h>

namespace btnforge {
namespace {

TEST(WindowPlacement, APlaceOffTheScreenMovesIntoView) {
  const std::vector<ScreenRect> one{{0, 0, 1280, 1024}};
  // The second area starts at 1280, where the first one ends, because right edges are exclusive;
  // there is neither gap nor overlap between them.
  const std::vector<ScreenRect> two{{0, 0, 1280, 1024}, {1280, 0, 2560, 1024}};
  // A frame at (100, 40), 1100 wide, its title and menu bars 50 pixels deep; one at the
  // screen's top left, as wide as the screen.
  const ScreenRect bars{100, 40, 1200, 90};
  // The strip spans the full width, so a rectangle as large as the screen has no shift that fits,
  // and the clamped position is expected.
  const ScreenRect wide{0, 0, 1280, 50};
  struct Case {
    ScreenRect r;
    const std::vector<ScreenRect>* areas;
    ScreenRect keepFree;
    ScreenRect expected;
    const char* what;
  };
  // The corner row shows both stages: {-298, -500, 542, -440} is first clamped to {0, 0, 840, 60},
  // which covers part of the bars. Above, left and right would leave the screen, so it drops to
  // top = 90.
  const Case cases[] = {
      {{300, 400, 1140, 460}, &one, {}, {300, 400, 1140, 460}, "on the screen: kept"},
      {{-298, 400, 542, 460}, &one, {}, {0, 400, 840, 460}, "off the left edge"},
      {{900, -40, 1740, 20}, &one, {}, {440, 0, 1280, 60}, "off the top and right"},
      {{5000, 5000, 5840, 5060}, &one, {}, {440, 964, 1280, 1024}, "far away"},
      {{-100, -100, 1400, 1200}, &one, {}, {0, 0, 1500, 1300}, "larger than the screen: its corner in view"},
      {{1200, 100, 2040, 160}, &two, {}, {1200, 100, 2040, 160}, "spanning two screens: kept"},
      {{2400, 100, 3240, 160}, &two, {}, {1720, 100, 2560, 160}, "off the second screen's right"},
      {{300, 400, 1140, 460}, nullptr, {}, {300, 400, 1140, 460}, "no screens known: kept"},
      {{-298, -500, 542, -440}, &one, bars, {0, 90, 840, 150}, "into the corner over the bars: below them"},
      {{300, 60, 1140, 120}, &one, bars, {300, 60, 1140, 120}, "on the screen over the bars: kept"},
      {{-900, 100, -60, 160}, &one, bars, {0, 100, 840, 160}, "moved in clear of the bars: no further"},
      {{170, -30, 230, 5}, &one, {200, 0, 1280, 50}, {140, 0, 200, 35}, "over the bars' left end: left of them"},
      {{1170, -20, 1230, 20}, &one, {0, 0, 1200, 40}, {1200, 0, 1260, 40}, "over their right end: right of them"},
      {{-10, 0, 1270, 1024}, &one, wide, {0, 0, 1280, 1024}, "no room beside the bars: in view over them"},
  };
  const std::vector<ScreenRect> none;
  for (const Case& c : cases) {
    const ScreenRect got = MoveIntoView(c.r, c.areas ? *c.areas : none, c.keepFree);
    // EXPECT rather than ASSERT lets the remaining edges and rows run after a mismatch, and the
    // row's text tells which one failed.
    EXPECT_EQ(got.left, c.expected.left) << c.what;
    EXPECT_EQ(got.top, c.expected.top) << c.what;
    EXPECT_EQ(got.right, c.expected.right) << c.what;
    EXPECT_EQ(got.bottom, c.expected.bottom) << c.what;
  }
}

}  // namespace
}  // namespace btnforge
