// The colour dialog's logic on a recording view: showing, picking, the edits' poll, Cancel.
#include "common/color_bar_model.h"

#include <gtest/gtest.h>

namespace wg {
namespace {

// Remembers the last value sent to each control. The -1 starting values mean never set, and tests
// write to edits directly to imitate typing.
struct FakeView : ColorBarView {
  float huePos = -1, fieldX = -1, fieldY = -1, fieldHue = -1;
  HslColor swatch;
  std::string edits[3];
  void SetHuePos(float p) override { huePos = p; }
  void SetFieldPoint(float x, float y) override { fieldX = x, fieldY = y; }
  void SetFieldHue(float h) override { fieldHue = h; }
  void SetSwatch(const HslColor& c) override { swatch = c; }
  void SetEditText(int i, const std::string& t) override { edits[i] = t; }
  std::string EditText(int i) const override { return edits[i]; }
};

// Start shows the current variable at once, so its redraw count is already 1 and the three edits
// are filled when a test begins. The callbacks capture this, so a fixture must stay where it was
// built.
struct Fixture {
  HslColor colors[3] = {{10, 200, 100}, {80, 120, 60}, {200, 30, 180}};
  int redraws[3] = {};
  FakeView view;
  ColorBarModel bar;
  explicit Fixture(int current = 0) {
    const char* names[] = {"Foreground Color #1", "Foreground Color #2", "Background Window"};
    for (int i = 0; i < 3; ++i) bar.AddColor(names[i], &colors[i], [this, i] { ++redraws[i]; });
    bar.SetCurrent(current);
    bar.Start(&view);
  }
};

TEST(ColorBarModel, CurrentVariableIsHeldToTheVariablesAndNoneDoesNotOpen) {
  // Asking for -1 gives the first variable, and 7 gives the last one, index 2.
  for (auto [asked, got] : {std::pair{-1, 0}, {1, 1}, {7, 2}}) {
    Fixture f(asked);
    EXPECT_EQ(f.bar.Current(), got);
    EXPECT_EQ(f.bar.CurrentColor(), &f.colors[got]);
  }
  ColorBarModel empty;
  EXPECT_FALSE(empty.CanOpen());
  empty.SetCurrent(3);
  empty.HueClicked(0.5f);  // nothing to edit, no fault
  EXPECT_EQ(empty.CurrentColor(), nullptr);
}

TEST(ColorBarModel, TypedDigitsAboveByteRangeRead255) {
  // The twenty nines are held at 1000 while being read and end as 255; "abc" reads as -1 first and
  // ends as 0.
  struct Case { const char* text; int value; } cases[] = {
      {"", 0}, {"abc", 0}, {"0", 0}, {"128", 128}, {"255", 255}, {"300", 255},
      {"99999999999999999999", 255},
  };
  for (const auto& k : cases) EXPECT_EQ(ReadChannelDigits(k.text), k.value) << k.text;
}

TEST(ColorBarModel, PollRewritesOverflowAndConvertsTheTypedTriple) {
  Fixture f;
  // Only red is typed over, so green and blue must still be the values Start put into the edits.
  const auto last = f.bar.LastRgb();
  f.view.edits[0] = "300";
  f.bar.Poll();
  EXPECT_EQ(f.view.edits[0], "255");
  Vector3 rgb(255.0f, static_cast<float>(last[1]), static_cast<float>(last[2]));
  const HslColor want = RGB2HSL(rgb);
  EXPECT_EQ(f.colors[0].h, want.h);
  EXPECT_EQ(f.colors[0].s, want.s);
  EXPECT_EQ(f.colors[0].l, want.l);
  EXPECT_EQ(f.view.swatch.h, want.h);
  // One redraw comes from Start and at least one more from the poll.
  EXPECT_GE(f.redraws[0], 2);

  for (auto& e : f.view.edits) e = "128";
  f.bar.Poll();
  // Equal channels have no hue of their own; the conversion is expected to report 160 with zero
  // saturation.
  EXPECT_EQ(f.colors[0].h, 160.0f);
  EXPECT_EQ(f.colors[0].s, 0.0f);
  // The model multiplies by a rounded reciprocal instead of dividing, so the comparison allows for
  // float error.
  EXPECT_FLOAT_EQ(f.view.huePos, 160.0f / 239.0f);
  EXPECT_EQ(f.view.fieldX, 0.0f);
  EXPECT_EQ(f.view.edits[1], "128") << "the edits keep what was typed";
}

TEST(ColorBarModel, ATripleThatDoesNotSurviveTheRoundTripConvertsAgainTheSame) {
  Fixture f;
  // Walks a coarse grid of red and green to find the first triple whose RGB, after going through
  // HSL and truncation, differs from what was typed.
  for (int r = 0; r < 256; r += 5) {
    for (int g = 0; g < 256; g += 7) {
      f.view.edits[0] = std::to_string(r);
      f.view.edits[1] = std::to_string(g);
      f.view.edits[2] = "33";
      f.bar.Poll();
      if (f.bar.LastRgb() == std::array{r, g, 33}) continue;
      const HslColor first = f.colors[0];
      const int before = f.redraws[0];
      f.bar.Poll();
      EXPECT_EQ(f.colors[0].h, first.h);
      EXPECT_EQ(f.colors[0].s, first.s);
      EXPECT_EQ(f.colors[0].l, first.l);
      // Exactly one more redraw proves that the second poll got past its equality check, while the
      // checks above show that the colour did not drift.
      EXPECT_EQ(f.redraws[0], before + 1) << "converted again on the next tick";
      EXPECT_EQ(f.view.edits[0], std::to_string(r));
      return;
    }
  }
  // Getting here means that the case under test never came up, which must not count as a pass.
  FAIL() << "no triple off the round trip found";
}

TEST(ColorBarModel, PickersChangeTheVariableAndRedrawItsWindow) {
  Fixture f(1);
  const int before = f.redraws[1];
  for (float pos : {0.1f, 0.2f, 0.3f}) {
    f.bar.HueClicked(pos);
    EXPECT_EQ(f.colors[1].h, pos * 239.0f);
  }
  EXPECT_EQ(f.redraws[1], before + 3);
  // The strip still has its position from Start, hue 80, because a change that came from the strip
  // skips SetHuePos.
  EXPECT_EQ(f.view.huePos, 80.0f * 0.0041841003f) << "the strip is not set back from itself";
  f.bar.FieldClicked(0.5f, 0.25f);
  // Half of 240 is 120 and a quarter is 60.
  EXPECT_EQ(f.colors[1].s, 120.0f);
  EXPECT_EQ(f.colors[1].l, 60.0f);
}

TEST(ColorBarModel, GridReleaseBeforeAnyCellChangesNothing) {
  Fixture f;
  const HslColor before = f.colors[0];
  f.bar.GridClicked(std::nullopt);
  EXPECT_EQ(f.colors[0].h, before.h);
  EXPECT_EQ(f.colors[0].l, before.l);
  f.bar.GridClicked(HslColor(100, 240, 120));
  EXPECT_EQ(f.colors[0].h, 100.0f);
}

TEST(ColorBarModel, CancelRestoresEveryVariableAndRedrawsEveryWindow) {
  Fixture f;
  const HslColor saved0 = f.colors[0], saved1 = f.colors[1];
  f.bar.HueClicked(0.9f);
  // Moving to a second variable before cancelling shows that Cancel is not limited to the current
  // one.
  f.bar.SelectionChanged(1);
  f.bar.FieldClicked(0.1f, 0.9f);
  // Variable 2 was never current, so this count is still 0 and the redraw expected below can only
  // come from Cancel.
  const int r2 = f.redraws[2];
  f.bar.Cancel();
  EXPECT_EQ(f.colors[0].h, saved0.h);
  EXPECT_EQ(f.colors[1].s, saved1.s);
  EXPECT_EQ(f.colors[1].l, saved1.l);
  EXPECT_EQ(f.redraws[2], r2 + 1) << "also the window of a variable not being edited";
}

}  // namespace
}  // namespace wg
