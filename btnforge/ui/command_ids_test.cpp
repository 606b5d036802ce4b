/*
 * Collects the commands that the menus, accelerators and toolbar offer and checks that WxId and
 * CommandFromWxId are inverse on them, with distinct ids inside wx's range. The other tests pin
 * sample string table codes with the tooltip flag, the totals of prompts and tooltips, and the
 * exact toolbar order.
 */
#include "btnforge/ui/command_ids.h"

#include <gtest/gtest.h>

#include <set>

namespace btnforge {
namespace {

TEST(CommandIds, EveryCommandMapsToAUniqueWxIdAndBack) {
  std::set<int> commands;
  for (const MenuPopup& popup : MainMenu()) {
    for (const MenuEntry& e : popup.entries) {
      if (e.command) commands.insert(e.command);
    }
  }
  // The set merges commands offered in several places, so a repeated command does not fail the
  // uniqueness check below.
  for (const Accelerator& a : Accelerators()) commands.insert(a.command);
  for (int c : ToolbarCommands()) {
    if (c) commands.insert(c);
  }
  std::set<int> wxIds;
  for (int c : commands) {
    const int id = WxId(c);
    EXPECT_GT(id, 0) << c;
    EXPECT_LT(id, 32767) << c;
    EXPECT_TRUE(wxIds.insert(id).second) << c;
    EXPECT_EQ(CommandFromWxId(id), c);
  }
  // An id outside the mapping must give 0, which no command uses.
  EXPECT_EQ(CommandFromWxId(1), 0);
}

TEST(CommandIds, StringTableCodes) {
  bool tip = true;
  EXPECT_EQ(StringTableCode(cmd::FileNew, &tip), "01");
  EXPECT_TRUE(tip);
  EXPECT_EQ(StringTableCode(cmd::FileSaveAs, &tip), "04");
  EXPECT_FALSE(tip);
  EXPECT_EQ(StringTableCode(cmd::ExportButtonImage, &tip), "05");
  EXPECT_EQ(StringTableCode(cmd::WindowImage, &tip), "25");
  EXPECT_EQ(StringTableCode(cmd::WindowShadow, &tip), "");
  EXPECT_EQ(StringTableCode(cmd::AppAbout, &tip), "31");
  EXPECT_FALSE(tip);
  // 19 tooltips and 27 prompts in all.
  int tips = 0, prompts = 0;
  // The range spans the lowest and highest command ids, 32771 and 59393. The flag is read just
  // after a non-empty code.
  for (int c = 32700; c < 60000; ++c) {
    if (!StringTableCode(c, &tip).empty()) {
      ++prompts;
      tips += tip;
    }
  }
  EXPECT_EQ(prompts, 27);
  EXPECT_EQ(tips, 19);
}

TEST(CommandIds, ToolbarOrder) {
  const std::vector<int> want = {57600, 57601, 57603, 32791, 0, 32801, 32802, 32803, 0, 32773, 32774, 32772, 0,
                                 32782, 32771, 32824, 32775, 32781, 32822, 32778, 32779, 32805, 0, 32789, 32815};
  EXPECT_EQ(ToolbarCommands(), want);
}

}  // namespace
}  // namespace btnforge
