#pragma once
#include <string>
#include <vector>

namespace btnforge {

// The program's command ids. wxWidgets refuses ids of 32767 and above, so every command
// reaches wx through WxId() and comes back through CommandFromWxId().
namespace cmd {
enum : int {
  FileNew = 57600,
  FileOpen = 57601,
  FileSave = 57603,
  FileSaveAs = 57604,
  FileMru1 = 57616,
  FileMru2 = 57617,
  FileMru3 = 57618,
  FileMru4 = 57619,
  EditCopyFramework = 57634,
  AppAbout = 57664,
  AppExit = 57665,
  ViewToolbar = 59392,
  ViewStatusBar = 59393,
  WindowImage = 32771,
  ViewTemplateLibrary = 32772,
  ViewIncreasedSize = 32773,
  ViewActualSize = 32774,
  WindowLight = 32775,
  WindowBorders = 32778,
  WindowShape = 32779,
  WindowMaterial = 32781,
  WindowText = 32782,
  HelpHome = 32789,
  ExportButtonImage = 32791,
  NudgeLight1Up = 32793,
  NudgeLight1Down = 32794,
  NudgeLight1Left = 32795,
  NudgeLight1Right = 32796,
  NudgeLight2Up = 32797,
  NudgeLight2Down = 32798,
  NudgeLight2Left = 32799,
  NudgeLight2Right = 32800,
  EditUndo = 32801,
  EditRedo = 32802,
  EditCopyImage = 32803,
  WindowDeformation = 32805,
  ExportSettings = 32807,
  HelpTopic = 32815,
  HelpSupport = 32818,
  HelpLatest = 32819,
  WindowShadow = 32822,
  WindowTexture = 32824,
  BatchExport = 32828,
  ViewQuickColors = 32829,
  ColorLight1 = 32830,
  ColorLight2 = 32831,
  ColorSelfIllumination = 32832,
  ColorText = 32833,
  SaveAsTemplate = 32836,
  StartNavbarProgram = 32837,
  AboutKestrel = 32838,
  HelpAlbum = 32840,
  HelpLogo = 32841,
  HelpNavbars = 32842,
};
}  // namespace cmd

// The wx id of a command (stock ids for the framework's own commands) and back; 0 when
// the wx id is not one of ours.
int WxId(int command);
int CommandFromWxId(int wxId);

struct MenuEntry {
  int command;        // 0: separator
  const char* label;  // exactly as shown, "&" mnemonic and "\t" shortcut
};

struct MenuPopup {
  const char* title;
  std::vector<MenuEntry> entries;
};

// The main menu, top to bottom.
const std::vector<MenuPopup>& MainMenu();

// Toolbar commands in order; 0 marks a separator.
const std::vector<int>& ToolbarCommands();

struct Accelerator {
  enum Mod { Ctrl = 1, Alt = 2 };
  int modifiers;
  int key;  // an ASCII letter or one of the wx key codes of the arrows
  int command;
};
const std::vector<Accelerator>& Accelerators();

// The two-digit "StringTable" code of a command ("" when it has none) and whether the
// command has a tooltip key (code + "1") besides its status prompt key (code + "0").
std::string StringTableCode(int command, bool* hasTooltip = nullptr);

// The built-in status prompt of a command that has no "StringTable" key.
std::string BuiltInPrompt(int command);

}  // namespace btnforge
