#pragma once
#include <string>
#include <vector>

namespace btnforge {

// The program's command ids.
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

// A key of the accelerator table, without a display library: letters as their upper-case
// ASCII code, the arrows and F1 as the named values below.
struct Accelerator {
  enum Mod { None = 0, Ctrl = 1, Alt = 2 };
  enum Key { NoKey = 0, Up = 0x10001, Down, Left, Right };
  int modifiers = None;
  int key = NoKey;
};

// Menu items that carry a check mark (the zoom levels and the show/hide toggles); their
// toolbar buttons are toggle buttons.
enum class CheckKind { None, Check };

// The picture of a toolbar button (also shown beside its menu item): a stock picture, or a
// tile with one or two letters tinted by the command's group.
struct ToolPicture {
  enum Stock { NoStock, New, Open, Save, Undo, Redo, Copy, Help, Home };
  enum Tint { Plain, File, View, Window };
  Stock stock = NoStock;
  const char* letters = nullptr;
  Tint tint = Plain;
  bool empty() const { return stock == NoStock && letters == nullptr; }
};

// Everything known about one command. Adding a command is one row here and one handler
// registered with the command router by the command's owner.
struct CommandInfo {
  int id = 0;
  const char* label = nullptr;   // the menu label, "&" mnemonic and "\t" shortcut; none for key-only commands
  Accelerator accel;             // the accelerator table's key, if any
  const char* code = nullptr;    // two-digit "StringTable" code: prompt key code + "0"
  bool tooltip = false;          // and a tooltip key code + "1"
  const char* prompt = nullptr;  // the built-in status prompt of a command without a code
  CheckKind check = CheckKind::None;
  ToolPicture picture;
  const char* webPage = nullptr;  // the product web page the command opens
  const char* toolName = nullptr;  // a toolbar button's name when it has no tooltip
};

// Every command, in no particular order.
const std::vector<CommandInfo>& Commands();
// The row of a command; nullptr for an id that is not a command.
const CommandInfo* FindCommand(int id);

// The main menu: popups of command ids, 0 for a separator. An entry may show its own label
// when one command sits in two menus under different names.
struct MenuEntry {
  int command = 0;
  const char* label = nullptr;  // nullptr: the command's label
};
struct MenuPopup {
  const char* title;
  std::vector<MenuEntry> entries;
};
const std::vector<MenuPopup>& MainMenu();

// The label an entry shows.
const char* EntryLabel(const MenuEntry& entry);

// Toolbar commands in order; 0 marks a separator.
const std::vector<int>& ToolbarCommands();

// The two-digit "StringTable" code of a command ("" when it has none) and whether the
// command has a tooltip key (code + "1") besides its status prompt key (code + "0").
std::string StringTableCode(int command, bool* hasTooltip = nullptr);

// The built-in status prompt of a command that has no "StringTable" key.
std::string BuiltInPrompt(int command);

// A menu label without its mnemonic marks and shortcut text ("&Open Project...\tCtrl+O" gives
// "Open Project..."): the fixed name of the command's controls for outside readers.
std::string PlainLabel(const char* label);

}  // namespace btnforge
