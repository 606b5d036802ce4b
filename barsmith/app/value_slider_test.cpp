/*
 * Checks the slider's logic without a window. The step choice is tested on its own; the other
 * tests set a range on a slider, move the marker by arrows, digits or drags, and read back the
 * value. Failure reports arrive through a plain function pointer, which carries no state, so they
 * collect in a file-level list.
 */
#include "barsmith/app/value_slider.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace barsmith {
namespace {

std::vector<std::string> g_failures;
void Record(const char* e) { g_failures.push_back(e); }

TEST(ValueSlider, StepFollowsPixelWidth) {
  // The track is the width less 10: 360 over 90 pixels is 360 / 80 = 4.5 per pixel, so the step is
  // 5.
  struct Case { int range, width, step; } cases[] = {
      {100, 110, 1}, {100, 90, 2}, {360, 90, 5}, {360, 40, 10}, {100, 10, 10}, {100, 0, 10}, {100, 5, 10}};
  for (const Case& c : cases) EXPECT_EQ(SliderStep(c.range, c.width), c.step) << c.range << " at " << c.width;
}

TEST(ValueSlider, ShowingAStoredValueKeepsItUntilMoved) {
  ValueSlider s;
  s.SetRange(0, 360, ValueSlider::kDegrees, 10, 75);
  s.SetPos(45);
  EXPECT_EQ(s.Value(), 45);
  EXPECT_EQ(s.Position(), 5);  // nearest step
  EXPECT_EQ(s.Caption("Angle: "), "Angle: 45'");
  EXPECT_TRUE(s.Arrow(+1));
  // The arrow counts from the shown step 5, not from the stored 45, so the result is 60 and not
  // 55.
  EXPECT_EQ(s.Value(), 60);
  s.SetPos(50);
  EXPECT_TRUE(s.Arrow(-1));
  EXPECT_EQ(s.Value(), 40);
}

TEST(ValueSlider, ArrowsStopAtTheEnds) {
  ValueSlider s;
  s.SetRange(0, 100, 0, 0, 110);
  s.SetPos(0);
  EXPECT_FALSE(s.Arrow(-1));
  s.SetPos(100);
  EXPECT_FALSE(s.Arrow(+1));
  EXPECT_EQ(s.Value(), 100);
}

TEST(ValueSlider, TypedDigitsBuildANumberWithinTwoSeconds) {
  ValueSlider s;
  s.SetRange(0, 360, 2, 1, 400);
  // 1507 would exceed 360, so the 7 starts a new number; the 3 comes 2500 ms later and starts
  // another.
  struct Step { int digit; int64_t ms; int value; } steps[] = {{1, 10000, 1}, {5, 10500, 15}, {0, 11000, 150}, {7, 11500, 7}, {3, 14000, 3}};
  for (const Step& st : steps) {
    s.Digit(st.digit, st.ms);
    EXPECT_EQ(s.Value(), st.value) << st.digit << " at " << st.ms;
  }
  ValueSlider low;
  low.SetRange(10, 200, 0, 1, 300);
  low.SetPos(100);
  // 5 is below vmin and moves nothing but stays pending, so the 0 typed 500 ms later makes 50.
  EXPECT_FALSE(low.Digit(5, 1000));
  EXPECT_EQ(low.Value(), 100);
  EXPECT_TRUE(low.Digit(0, 1500));
  EXPECT_EQ(low.Value(), 50);
}

TEST(ValueSlider, DragsAndFailuresStayInsideTheRange) {
  g_failures.clear();
  ValueSlider s(Record);
  s.SetRange(0, 100, 1, 0, 110);
  s.DragTo(-50, 110);
  EXPECT_EQ(s.Value(), 0);
  s.DragTo(1000, 110);
  EXPECT_EQ(s.Value(), 100);
  s.DragTo(55, 110);
  EXPECT_EQ(s.Value(), 50);
  EXPECT_EQ(s.Caption("Transparency #1: "), "Transparency #1: 50%");
  // Ten pixels or less: no division by zero.
  s.SetRange(0, 100, 0, 0, 8);
  s.DragTo(4, 8);
  EXPECT_TRUE(g_failures.empty());
  // A range that fails becomes vmin .. vmin + 1; a value outside is reported, then held.
  s.SetRange(5, 5, 0, 0, 100);
  EXPECT_EQ(s.Max(), 6);
  s.SetPos(99);
  EXPECT_EQ(s.Position(), s.LastPosition());
  EXPECT_EQ(g_failures, (std::vector<std::string>{"v2>v1", "v>=vmin&&v<=vmax"}));
}

}  // namespace
}  // namespace barsmith
