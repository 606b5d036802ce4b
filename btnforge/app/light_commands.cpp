/*
 * Turns command ids into changes of the light angles and into colour dialog entries, mostly by
 * table lookup. A nudge finds its row, moves the one angle that row points to, then wraps all
 * four, so a nudge of one light also brings the other's out-of-range angles back. The colour
 * functions share one entry index.
 */
#include "btnforge/app/light_commands.h"

#include <cmath>

#include "btnforge/app/command_table.h"
#include "btnforge/model/button_params.h"

namespace btnforge {
namespace {

struct Nudge {
  int command;
  float ButtonParams::*angle;
  int direction;
};

constexpr Nudge kNudges[] = {
    {cmd::NudgeLight1Up, &ButtonParams::light1FrontBack, +1},
    {cmd::NudgeLight1Down, &ButtonParams::light1FrontBack, -1},
    {cmd::NudgeLight1Left, &ButtonParams::light1Rotate, +1},
    {cmd::NudgeLight1Right, &ButtonParams::light1Rotate, -1},
    {cmd::NudgeLight2Up, &ButtonParams::light2FrontBack, +1},
    {cmd::NudgeLight2Down, &ButtonParams::light2FrontBack, -1},
    {cmd::NudgeLight2Left, &ButtonParams::light2Rotate, +1},
    {cmd::NudgeLight2Right, &ButtonParams::light2Rotate, -1},
};

constexpr float ButtonParams::*kAngles[] = {&ButtonParams::light1Rotate, &ButtonParams::light1FrontBack,
                                            &ButtonParams::light2Rotate, &ButtonParams::light2FrontBack};

// The position is the entry number: kColorNames and the cases in ColorEntryEnabled must keep the
// same order.
constexpr int kColorCommands[kColorEntryCount] = {cmd::ColorLight1, cmd::ColorLight2, cmd::ColorSelfIllumination,
                                                  cmd::ColorText};
constexpr const char* kColorNames[kColorEntryCount] = {"Light Source #1", "Light Source #2", "Self Illumination",
                                                       "Text Color"};

}  // namespace

float WrapAngle(double value) {
  if (!std::isfinite(value)) return 0.0f;
  // Without this early return 1.0 would lose its whole part and become 0.
  if (value >= 0.0 && value <= 1.0) return static_cast<float>(value);
  // floor goes towards minus infinity, so negatives land inside too: -0.015 - (-1) = 0.985.
  const double wrapped = value - std::floor(value);
  // Rounding to float may land on 1 for a value just below a whole number; 1 is inside.
  return static_cast<float>(wrapped);
}

bool NudgeLight(ButtonParams& params, int command, float step) {
  for (const Nudge& n : kNudges) {
    if (n.command != command) continue;
    params.*n.angle = WrapAngle(static_cast<double>(params.*n.angle) + n.direction * static_cast<double>(step));
    // The angle just nudged is already inside and passes through unchanged; this pass is for the
    // other three.
    for (float ButtonParams::*angle : kAngles) params.*angle = WrapAngle(params.*angle);
    return true;
  }
  return false;
}

int ColorCommandEntry(int command) {
  for (int k = 0; k < kColorEntryCount; ++k) {
    if (kColorCommands[k] == command) return k;
  }
  return -1;
}

int ColorEntryCommand(int entry) { return entry >= 0 && entry < kColorEntryCount ? kColorCommands[entry] : 0; }

const char* ColorEntryName(int entry) {
  return entry >= 0 && entry < kColorEntryCount ? kColorNames[entry] : "";
}

bool ColorEntryEnabled(const ButtonParams& params, int entry) {
  switch (entry) {
    case 0: return params.light1On != 0;
    case 1: return params.light2On != 0;
    case 2: return params.selfIllumOn != 0;
    case 3: return true;
    default: return false;
  }
}

}  // namespace btnforge
