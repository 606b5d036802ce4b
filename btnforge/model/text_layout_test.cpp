#include "btnforge/model/text_layout.h"

#include <gtest/gtest.h>

using namespace btnforge;

namespace {

ButtonParams Layout(int alignH, int alignV, int marginH, int marginV) {
  ButtonParams p{};
  p.alignH = alignH;
  p.alignV = alignV;
  p.marginH = marginH;
  p.marginV = marginV;
  return p;
}

}  // namespace

TEST(PlaceTextLayer, AlignsBetweenTheMarginsWhenTheTextFits) {
  // w = 100, h = 30, margins 10 / 5, layer 40 x 20: the ink starts exactly at the margin.
  struct Case {
    int alignH, alignV;
    TextOrigin at;
  } cases[] = {
      {0, 0, {7, 2}}, {1, 1, {30, 5}}, {2, 2, {53, 8}}, {0, 2, {7, 8}}, {2, 0, {53, 2}},
      {3, -1, {0, 0}},  // an alignment outside 0..2 puts the layer at the button's corner
  };
  for (const Case& c : cases)
    EXPECT_EQ(PlaceTextLayer(Layout(c.alignH, c.alignV, 10, 5), 100, 30, 40, 20, false), c.at)
        << c.alignH << "," << c.alignV;
}

TEST(PlaceTextLayer, TextWiderThanTheMarginsIsCentred) {
  // 80 - 6 = 74 is not below 100 - 2 * 13 = 74: centred whatever the alignment.
  for (int align : {0, 1, 2, 7}) {
    const TextOrigin o = PlaceTextLayer(Layout(align, align, 13, 5), 100, 30, 80, 20, false);
    EXPECT_EQ(o.x, 10) << align;
  }
  // One pixel less and it fits.
  EXPECT_EQ(PlaceTextLayer(Layout(0, 1, 13, 5), 100, 30, 79, 20, false).x, 10);
  EXPECT_EQ(PlaceTextLayer(Layout(2, 1, 13, 5), 100, 30, 79, 20, false).x, 11);
}

TEST(PlaceTextLayer, MarginsThatMeetCollapseToTheMiddle) {
  // Margin 50 on w = 100: bounds 49..51, only a 1-pixel text (layer 7) still aligns.
  EXPECT_EQ(PlaceTextLayer(Layout(0, 1, 50, 0), 100, 30, 7, 20, false).x, 46);
  EXPECT_EQ(PlaceTextLayer(Layout(2, 1, 50, 0), 100, 30, 7, 20, false).x, 47);
  for (int align : {0, 1, 2})
    EXPECT_EQ(PlaceTextLayer(Layout(align, 1, 50, 0), 100, 30, 8, 20, false).x, 46) << align;
  // Odd size, margin above half: 101 / 2 = 50, bounds 49..51.
  EXPECT_EQ(PlaceTextLayer(Layout(1, 1, 100, 100), 101, 31, 30, 20, false),
            (TextOrigin{50 - 15, 15 - 10}));
}

TEST(PlaceTextLayer, DraftWorksAtFourTimesTheSize) {
  // The layout example at four times the size lands at four times the positions.
  struct Case {
    int align;
    TextOrigin at;
  } cases[] = {{0, {28, 8}}, {1, {120, 20}}, {2, {212, 32}}};
  for (const Case& c : cases)
    EXPECT_EQ(PlaceTextLayer(Layout(c.align, c.align, 10, 5), 400, 120, 160, 80, true), c.at);
}
