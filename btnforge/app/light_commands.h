#pragma once
// What the light commands do to a design, without a display: the eight nudges of the light
// angles (keys only) and the colour commands' entries and their enabling.

#include <string>

namespace btnforge {

struct ButtonParams;

// The step of one nudge.
inline constexpr float kNudgeStep = 0.025f;

// An angle brought into 0..1: values inside stay as they are, any other value loses its whole
// part once (1.015 gives 0.015, -0.015 gives 0.985, 7.25 gives 0.25); a value that is not a
// number or infinite gives 0.
float WrapAngle(double value);

// Applies the nudge command (light 1 or 2, front-back or rotate, up or down by step) and
// wraps all four light angles into 0..1. False, and nothing changed, for any other command.
bool NudgeLight(ButtonParams& params, int command, float step = kNudgeStep);

// The colour commands' entries of the colour dialog, in its order: "Light Source #1",
// "Light Source #2", "Self Illumination", "Text Color".
inline constexpr int kColorEntryCount = 4;
// The entry of a colour command, -1 for any other command.
int ColorCommandEntry(int command);
int ColorEntryCommand(int entry);  // 0 outside the entries
const char* ColorEntryName(int entry);
// The first three entries only while their light is on; the text colour always.
bool ColorEntryEnabled(const ButtonParams& params, int entry);

}  // namespace btnforge
