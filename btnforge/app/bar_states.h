#pragma once
// Which of the frame's bars are shown and where they are, kept in the profile section
// "BarStates" and restored at start. Every bar is shown until the profile says otherwise; the
// arrangement is the window side's text, empty until one was saved.
#include <string>

namespace btnforge {

class Profile;

struct BarStates {
  bool toolBar = true;
  bool statusBar = true;
  bool templateLibrary = true;
  std::string layout;
};

BarStates LoadBarStates(Profile& profile);
void SaveBarStates(Profile& profile, const BarStates& states);

}  // namespace btnforge
