/*
 * Checks the defaults of an empty profile, then saves and reloads the flags and a layout text.
 */
#include "btnforge/app/bar_states.h"

#include <gtest/gtest.h>

#include "btnforge/app/profile.h"

namespace btnforge {
namespace {

TEST(BarStates, ShownUntilTheProfileSaysOtherwiseAndRoundTrip) {
  MemoryProfile profile;
  const BarStates fresh = LoadBarStates(profile);
  EXPECT_TRUE(fresh.toolBar && fresh.statusBar && fresh.templateLibrary);
  EXPECT_EQ(fresh.layout, "");
  // The three bits of mask cover all eight combinations: 5 shows the toolbar and the library but
  // hides the status bar.
  for (int mask = 0; mask < 8; ++mask) {
    const BarStates states{(mask & 1) != 0, (mask & 2) != 0, (mask & 4) != 0, ""};
    SaveBarStates(profile, states);
    const BarStates back = LoadBarStates(profile);
    EXPECT_EQ(back.toolBar, states.toolBar) << mask;
    EXPECT_EQ(back.statusBar, states.statusBar) << mask;
    EXPECT_EQ(back.templateLibrary, states.templateLibrary) << mask;
  }
  // The last mask, 7, left the library shown; -1 would mean the key was not written.
  EXPECT_EQ(profile.GetInt("BarStates", "TemplateLibrary", -1), 1);
  BarStates placed;
  placed.layout = "layout2|name=ToolBar;caption=Toolbar;state=2106108;dir=4;layer=10;row=0;pos=0|dock_size(4,10,0)=33|";
  SaveBarStates(profile, placed);
  EXPECT_EQ(LoadBarStates(profile).layout, placed.layout);
}

}  // namespace
}  // namespace btnforge
