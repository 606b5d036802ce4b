#pragma once
// Which of the frame's bars are shown, kept in the profile section "BarStates" and restored at
// start. Every bar is shown until the profile says otherwise.

namespace btnforge {

class Profile;

struct BarStates {
  bool toolBar = true;
  bool statusBar = true;
  bool templateLibrary = true;
};

BarStates LoadBarStates(Profile& profile);
void SaveBarStates(Profile& profile, const BarStates& states);

}  // namespace btnforge
