/*
 * Checks the nudges and the colour entries directly on a ButtonParams, with no window or renderer.
 * The nudge tests cover the wrap at both ends, out-of-range angles that were there before the
 * nudge, and commands that are not nudges. The colour test walks the entry index through command,
 * name and enabling, so a table put out of order shows up.
 */
#include "btnforge/app/light_commands.h"

#include <gtest/gtest.h>

#include <limits>

#include "btnforge/app/command_table.h"
#include "btnforge/model/button_params.h"

namespace btnforge {
namespace {

TEST(LightNudge, EachKeyMovesItsAngleAndWraps) {
  struct Case {
    int command;
    float start;
    float ButtonParams::*angle;
    float expected;
  } cases[] = {
      {cmd::NudgeLight1Up, 0.99f, &ButtonParams::light1FrontBack, 0.015f},
      {cmd::NudgeLight1Down, 0.01f, &ButtonParams::light1FrontBack, 0.985f},
      {cmd::NudgeLight1Left, 0.5f, &ButtonParams::light1Rotate, 0.525f},
      {cmd::NudgeLight1Right, 0.0f, &ButtonParams::light1Rotate, 0.975f},
      {cmd::NudgeLight2Up, 0.99f, &ButtonParams::light2FrontBack, 0.015f},
      {cmd::NudgeLight2Down, 0.3f, &ButtonParams::light2FrontBack, 0.275f},
      {cmd::NudgeLight2Left, 0.98f, &ButtonParams::light2Rotate, 0.005f},
      {cmd::NudgeLight2Right, 0.01f, &ButtonParams::light2Rotate, 0.985f},
  };
  for (const Case& c : cases) {
    ButtonParams p{};
    // The common start lies inside 0..1, so the wrap of all four angles must leave the three
    // others exactly at 0.4; hence EXPECT_EQ for them below.
    p.light1Rotate = p.light1FrontBack = p.light2Rotate = p.light2FrontBack = 0.4f;
    p.*c.angle = c.start;
    ASSERT_TRUE(NudgeLight(p, c.command)) << c.command;
    // A tolerance is needed because the sum is rounded to float: 0.99 + 0.025 - 1 is only close to
    // 0.015.
    EXPECT_NEAR(p.*c.angle, c.expected, 1e-6) << c.command;
    // Only the nudged angle moves.
    for (float ButtonParams::*other : {&ButtonParams::light1Rotate, &ButtonParams::light1FrontBack,
                                       &ButtonParams::light2Rotate, &ButtonParams::light2FrontBack}) {
      if (other != c.angle) {
        EXPECT_EQ(p.*other, 0.4f) << c.command;
      }
    }
  }
}

TEST(LightNudge, AnglesFromAFileComeOutInsideOneWrapNeverLooping) {
  ButtonParams p{};
  p.light1FrontBack = 0.5f;
  p.light1Rotate = 1e30f;  // whole part far beyond float precision: no fraction left
  // floor gives -8, and -7.75 + 8 leaves 0.25.
  p.light2Rotate = -7.75f;
  // A NaN left in place would fail both range comparisons below.
  p.light2FrontBack = std::numeric_limits<float>::quiet_NaN();
  ASSERT_TRUE(NudgeLight(p, cmd::NudgeLight1Up));
  EXPECT_NEAR(p.light1FrontBack, 0.525f, 1e-6);
  EXPECT_NEAR(p.light2Rotate, 0.25f, 1e-6);
  for (float v : {p.light1Rotate, p.light1FrontBack, p.light2Rotate, p.light2FrontBack}) {
    EXPECT_GE(v, 0.0f);
    EXPECT_LE(v, 1.0f);
  }
  // Values inside stay exactly as they are, 1 included.
  EXPECT_EQ(WrapAngle(1.0), 1.0f);
  EXPECT_EQ(WrapAngle(0.0), 0.0f);
  EXPECT_EQ(WrapAngle(std::numeric_limits<double>::infinity()), 0.0f);
}

TEST(LightNudge, OtherCommandsChangeNothing) {
  ButtonParams p{};
  // Out of range on purpose: if an unknown command reached the wrap, 3.5 would become 0.5.
  p.light1Rotate = 3.5f;
  EXPECT_FALSE(NudgeLight(p, cmd::EditCopyImage));
  EXPECT_EQ(p.light1Rotate, 3.5f);
}

TEST(ColorCommands, EntriesAndEnabling) {
  const int commands[] = {cmd::ColorLight1, cmd::ColorLight2, cmd::ColorSelfIllumination, cmd::ColorText};
  const char* names[] = {"Light Source #1", "Light Source #2", "Self Illumination", "Text Color"};
  for (int k = 0; k < kColorEntryCount; ++k) {
    EXPECT_EQ(ColorCommandEntry(commands[k]), k);
    EXPECT_EQ(ColorEntryCommand(k), commands[k]);
    EXPECT_STREQ(ColorEntryName(k), names[k]);
  }
  EXPECT_EQ(ColorCommandEntry(cmd::EditUndo), -1);

  // Each light switch enables exactly its own entry; the text colour is always enabled.
  int32_t ButtonParams::*switches[] = {&ButtonParams::light1On, &ButtonParams::light2On, &ButtonParams::selfIllumOn};
  // The round with -1 leaves all three switches off, so no k equals it and the three entries must
  // be disabled.
  for (int on = -1; on < 3; ++on) {
    ButtonParams p{};
    if (on >= 0) p.*switches[on] = 1;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(ColorEntryEnabled(p, k), k == on) << on << " " << k;
    EXPECT_TRUE(ColorEntryEnabled(p, 3));
  }
}

}  // namespace
}  // namespace btnforge
