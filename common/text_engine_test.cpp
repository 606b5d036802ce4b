/*
 * Checks the point-to-pixel rounding and the mapping of style numbers to bold and italic.
 */
#include "common/text_engine.h"

#include <gtest/gtest.h>

using namespace wg;

TEST(TextEngine, PointSizesBecomePixelsAt96Dpi) {
  struct Case {
    int pt, px;
  } cases[] = {{5, 7}, {8, 11}, {9, 12}, {10, 13}, {11, 15}, {12, 16}, {20, 27}, {40, 53},
               {48, 64}, {192, 256}, {0, 1}};
  // 11 pt gives (110 * 96 + 360) / 720 = 15; 0 pt is raised to 1.
  for (const Case& c : cases) EXPECT_EQ(PixelSizeForPoints(c.pt), c.px) << c.pt;
}

TEST(TextEngine, StyleGivesWeightAndSlant) {
  struct Case {
    int style;
    bool bold, italic;
  } cases[] = {{0, false, false}, {1, false, true}, {2, true, false}, {3, true, true},
               {4, false, false}, {-1, false, false}};
  // Without the range check, 4 would come out bold and -1 italic.
  for (const Case& c : cases) {
    const FontRequest r = FontRequestForStyle("Arial", c.style, 13);
    EXPECT_EQ(r.bold, c.bold) << c.style;
    EXPECT_EQ(r.italic, c.italic) << c.style;
    EXPECT_EQ(r.face, "Arial");
  }
}
