/*
 * Checks the command table's internal rules and pins its fixed contents: the bound keys, the
 * codes, selected labels and web pages, and the toolbar order. The first test walks the rows, the
 * menu and the toolbar for consistency, so it covers new rows by itself. The others hold literal
 * counts and values, which must be changed together with the table.
 */
#include "btnforge/app/command_table.h"

#include <gtest/gtest.h>

#include <set>

namespace btnforge {
namespace {

// The shortcut text a menu label shows for an accelerator ("Ctrl+N", "Alt+T").
std::string ShortcutText(const Accelerator& a) {
  // Any modifier other than Ctrl reads as Alt, and the cast is meaningful only for letter keys.
  // The arrow keys do not get this far, because their rows have no label to compare.
  std::string text = a.modifiers == Accelerator::Ctrl ? "Ctrl+" : "Alt+";
  return text + static_cast<char>(a.key);
}

TEST(CommandTable, RowsAreConsistent) {
  std::set<int> ids;
  std::set<std::pair<int, int>> keys;
  std::set<std::string> codes;
  for (const CommandInfo& row : Commands()) {
    EXPECT_TRUE(ids.insert(row.id).second) << row.id;
    // Compares addresses, so it fails for a copied row and also for the first of two rows with the
    // same id.
    EXPECT_EQ(FindCommand(row.id), &row);
    // A code and a built-in prompt exclude each other; a tooltip key needs a code.
    EXPECT_FALSE(row.code && row.prompt) << row.id;
    EXPECT_TRUE(!row.tooltip || row.code) << row.id;
    if (row.code) {
      EXPECT_TRUE(codes.insert(row.code).second) << row.code;
    }
    if (row.accel.key != Accelerator::NoKey) {
      EXPECT_TRUE(keys.insert({row.accel.modifiers, row.accel.key}).second) << row.id;
      // A bound key is the one the menu shows.
      const std::string label = row.label ? row.label : "";
      const size_t tab = label.find('\t');
      if (tab != std::string::npos) {
        EXPECT_EQ(label.substr(tab + 1), ShortcutText(row.accel)) << row.id;
      }
    }
  }
  for (const MenuPopup& popup : MainMenu()) {
    for (const MenuEntry& e : popup.entries) {
      if (e.command == 0) continue;
      EXPECT_NE(FindCommand(e.command), nullptr) << e.command;
      // Catches a menu entry whose row has no label and which brings none itself, as FileMru2
      // would.
      EXPECT_STRNE(EntryLabel(e), "") << e.command;
    }
  }
  for (int c : ToolbarCommands()) {
    if (c) {
      EXPECT_FALSE(FindCommand(c)->picture.empty()) << c;
    }
  }
  EXPECT_EQ(FindCommand(1), nullptr);
}

TEST(CommandTable, KeysMenusAndWebPages) {
  // The accelerator table: 17 letter keys (Ctrl+C copies the image, Alt+X shows Texture) and
  // the eight light nudges, which have no menu item.
  int letters = 0, nudges = 0;
  for (const CommandInfo& row : Commands()) {
    if (row.accel.key == Accelerator::NoKey) continue;
    // The arrows start at 0x10001, above any letter code ('X' is 88), so one comparison separates
    // the two groups.
    if (row.accel.key >= Accelerator::Up) {
      ++nudges;
      EXPECT_EQ(row.label, nullptr);
    } else {
      ++letters;
    }
  }
  EXPECT_EQ(letters, 17);
  EXPECT_EQ(nudges, 8);
  EXPECT_EQ(FindCommand(cmd::NudgeLight2Left)->accel.modifiers, Accelerator::Alt);
  EXPECT_EQ(FindCommand(cmd::NudgeLight2Left)->accel.key, Accelerator::Left);
  EXPECT_EQ(FindCommand(cmd::WindowShadow)->accel.key, Accelerator::NoKey);  // Alt+H is Help's mnemonic
  // One command, two menus, two names.
  EXPECT_STREQ(EntryLabel(MainMenu()[0].entries[5]), "Export &Settings...");
  // Entry 10 counts the separators: four of them and six commands come before it in the Edit menu.
  EXPECT_STREQ(EntryLabel(MainMenu()[1].entries[10]), "Export/&Display Options...");
  EXPECT_STREQ(FindCommand(cmd::HelpLatest)->webPage, "last");
  EXPECT_STREQ(FindCommand(cmd::AboutKestrel)->webPage, "kestrel");
  EXPECT_EQ(FindCommand(cmd::WindowLight)->check, CheckKind::Check);
  EXPECT_EQ(FindCommand(cmd::EditUndo)->check, CheckKind::None);
}

TEST(CommandTable, PlainLabels) {
  const struct {
    const char* label;
    const char* plain;
  } cases[] = {
      {"&Open Project...\tCtrl+O", "Open Project..."},
      {"Light Source #&1 Color...", "Light Source #1 Color..."},
      {"Fish && &Chips", "Fish & Chips"},
      {"", ""},
      {nullptr, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(PlainLabel(c.label), c.plain) << (c.label ? c.label : "null");
}

TEST(CommandTable, StringTableCodes) {
  bool tip = true;
  EXPECT_EQ(StringTableCode(cmd::FileNew, &tip), "01");
  EXPECT_TRUE(tip);
  // tip is still true from the call before, so the false expected next proves that StringTableCode
  // writes it even without a tooltip.
  EXPECT_EQ(StringTableCode(cmd::FileSaveAs, &tip), "04");
  EXPECT_FALSE(tip);
  EXPECT_EQ(StringTableCode(cmd::ExportButtonImage, &tip), "05");
  EXPECT_EQ(StringTableCode(cmd::WindowImage, &tip), "25");
  EXPECT_EQ(StringTableCode(cmd::WindowShadow, &tip), "");
  EXPECT_EQ(StringTableCode(cmd::AppAbout, &tip), "31");
  EXPECT_FALSE(tip);
  EXPECT_EQ(BuiltInPrompt(cmd::WindowShadow), "Show or hide the Shadow Options window");
  EXPECT_EQ(BuiltInPrompt(cmd::FileNew), "");
  // 19 tooltips and 27 prompts in all.
  int tips = 0, prompts = 0;
  // The range spans the command ids, from 32771 to 59393; numbers between them that are no command
  // give an empty code and are not counted.
  for (int c = 32700; c < 60000; ++c) {
    if (!StringTableCode(c, &tip).empty()) {
      ++prompts;
      tips += tip;
    }
  }
  EXPECT_EQ(prompts, 27);
  EXPECT_EQ(tips, 19);
}

TEST(CommandTable, ToolbarOrder) {
  // Written as plain numbers and not as cmd names, so that renumbering an id in the header fails
  // here too.
  const std::vector<int> want = {57600, 57601, 57603, 32791, 0, 32801, 32802, 32803, 0, 32773, 32774, 32772, 0,
                                 32782, 32771, 32824, 32775, 32781, 32822, 32778, 32779, 32805, 0, 32789, 32815};
  EXPECT_EQ(ToolbarCommands(), want);
}

}  // namespace
}  // namespace btnforge
