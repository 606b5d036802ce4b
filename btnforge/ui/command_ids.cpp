/*
 * Holds the fixed tables behind the menus, toolbar, keys and prompts, and converts between command
 * numbers and wx ids. WxId and CommandFromWxId must stay exact inverses for the commands in use,
 * since an event brings back only the wx id. A command number of 0 means a separator in the menu
 * and toolbar lists and "not a command" from CommandFromWxId. The tables are built on first use
 * and never change, so the returned references stay valid while the program runs.
 */
#include "btnforge/ui/command_ids.h"

#include <wx/defs.h>

#include <map>

namespace btnforge {
namespace {

// Framework commands keep wx's stock ids, so wx's own behaviour (stock labels in dialogs,
// the recent-file list) applies; the others are moved below wx's limit.
const std::map<int, int>& StockIds() {
  // The ids on the right must differ from each other, or the reverse search would find the wrong
  // command. 21000 and 21001 lie outside the range that shifted commands use (20000 to 20131), so
  // they cannot clash with one. EditCopyImage is not listed: only EditCopyFramework gets wx's copy
  // id, and the image copy is shifted like the rest.
  static const std::map<int, int> ids = {
      {cmd::FileNew, wxID_NEW},     {cmd::FileOpen, wxID_OPEN},  {cmd::FileSave, wxID_SAVE},
      {cmd::FileSaveAs, wxID_SAVEAS}, {cmd::FileMru1, wxID_FILE1}, {cmd::FileMru2, wxID_FILE2},
      {cmd::FileMru3, wxID_FILE3},  {cmd::FileMru4, wxID_FILE4}, {cmd::EditCopyFramework, wxID_COPY},
      {cmd::AppAbout, wxID_ABOUT},  {cmd::AppExit, wxID_EXIT},   {cmd::ViewToolbar, 21000},
      {cmd::ViewStatusBar, 21001},
  };
  return ids;
}

// The offset is 12768, which puts command 32768 at wx id 20000.
constexpr int kOffset = 32768 - 20000;

}  // namespace

int WxId(int command) {
  const auto& ids = StockIds();
  // The stock table comes first, because its commands must not be shifted. For others the offset
  // is taken off: 32771 becomes 20003.
  if (auto it = ids.find(command); it != ids.end()) return it->second;
  return command - kOffset;
}

int CommandFromWxId(int wxId) {
  // The map is keyed by command, so the reverse search walks through it; the table is short.
  for (const auto& [command, id] : StockIds()) {
    if (id == wxId) return command;
  }
  // Accepts 20000 up to and including 20131, which are commands 32768 to 32899: 20003 gives 32771
  // again. Only the range is checked, so a number in it that no command uses is returned too. A
  // command numbered 32900 or above would need the upper bound raised, or its events would come
  // back as 0.
  if (wxId >= 32768 - kOffset && wxId < 32900 - kOffset) return wxId + kOffset;
  return 0;
}

// Popups and entries stand in the order shown. In a label "&" marks the mnemonic letter, and wx
// takes the text after the tab as the item's shortcut, so for a command that is also in
// Accelerators() both places must name the same key. ExportSettings appears under File and under
// Edit with different labels but one id, so both items run the same command. The "Recent File"
// entry marks the place for the list of recent documents.
const std::vector<MenuPopup>& MainMenu() {
  static const std::vector<MenuPopup> menu = {
      {"&File",
       {{cmd::FileNew, "&New Project\tCtrl+N"},
        {cmd::FileOpen, "&Open Project...\tCtrl+O"},
        {cmd::FileSave, "&Save Project...\tCtrl+S"},
        {cmd::FileSaveAs, "Save Project &As..."},
        {0, ""},
        {cmd::ExportSettings, "Export &Settings..."},
        {cmd::ExportButtonImage, "&Export Button Image...\tCtrl+E"},
        {cmd::BatchExport, "Nav&bar (Batch Export)..."},
        {cmd::SaveAsTemplate, "Save As &Template..."},
        {0, ""},
        {cmd::FileMru1, "Recent File"},
        {0, ""},
        {cmd::AppExit, "E&xit"}}},
      {"&Edit",
       {{cmd::EditUndo, "&Undo\tCtrl+Z"},
        {cmd::EditRedo, "&Redo\tCtrl+Y"},
        {0, ""},
        {cmd::EditCopyImage, "&Copy Image\tCtrl+C"},
        {0, ""},
        {cmd::ColorLight1, "Light Source #&1 Color..."},
        {cmd::ColorLight2, "Light Source #&2 Color..."},
        {cmd::ColorSelfIllumination, "Self &Illumination Color..."},
        {cmd::ColorText, "&Text Color..."},
        {0, ""},
        {cmd::ExportSettings, "Export/&Display Options..."}}},
      {"&View",
       {{cmd::ViewIncreasedSize, "&Increased Size (Draft)\tCtrl+I"},
        {cmd::ViewActualSize, "&Actual Size\tCtrl+A"},
        {0, ""},
        {cmd::ViewTemplateLibrary, "Template &Library"},
        {cmd::ViewQuickColors, "Quick &Colors"},
        {cmd::ViewToolbar, "&Toolbar"},
        {cmd::ViewStatusBar, "&Status Bar"}}},
      {"&Window",
       {{cmd::WindowText, "&Text...\tAlt+T"},
        {cmd::WindowImage, "&Image...\tAlt+I"},
        {cmd::WindowTexture, "Te&xture...\tAlt+X"},
        {cmd::WindowLight, "&Light...\tAlt+L"},
        {cmd::WindowMaterial, "&Material...\tAlt+M"},
        {cmd::WindowShadow, "S&hadow...\tAlt+H"},
        {cmd::WindowBorders, "&Borders...\tAlt+B"},
        {cmd::WindowShape, "&Shape...\tAlt+S"},
        {cmd::WindowDeformation, "&Deformation...\tAlt+D"}}},
      {"&Kestrel!",
       {{cmd::StartNavbarProgram, "&Put Buttons Kestrel!"},
        {cmd::AboutKestrel, "&About Kestrel! Pack..."}}},
      {"&Help",
       {{cmd::HelpTopic, "Vantor Button &Help\tF1"},
        {cmd::HelpSupport, "Technical Support"},
        {0, ""},
        {cmd::HelpAlbum, "Free Web Photo Album..."},
        {cmd::HelpLogo, "Design Logos for the Web..."},
        {cmd::HelpNavbars, "Create Flash NavBars..."},
        {0, ""},
        {cmd::HelpHome, "Vantor Button Home &Page"},
        {cmd::HelpLatest, "Download the Latest Version"},
        {0, ""},
        {cmd::AppAbout, "&About Vantor Button..."}}},
  };
  return menu;
}

// Buttons from left to right, with 0 between groups. WindowTexture and WindowShadow have buttons
// but no row in StringTableCode; their prompts come from BuiltInPrompt.
const std::vector<int>& ToolbarCommands() {
  static const std::vector<int> tools = {
      cmd::FileNew, cmd::FileOpen, cmd::FileSave, cmd::ExportButtonImage, 0,
      cmd::EditUndo, cmd::EditRedo, cmd::EditCopyImage, 0,
      cmd::ViewIncreasedSize, cmd::ViewActualSize, cmd::ViewTemplateLibrary, 0,
      cmd::WindowText, cmd::WindowImage, cmd::WindowTexture, cmd::WindowLight, cmd::WindowMaterial,
      cmd::WindowShadow, cmd::WindowBorders, cmd::WindowShape, cmd::WindowDeformation, 0,
      cmd::HelpHome, cmd::HelpTopic};
  return tools;
}

const std::vector<Accelerator>& Accelerators() {
  using A = Accelerator;
  static const std::vector<Accelerator> table = {
      {A::Ctrl, 'N', cmd::FileNew},           {A::Ctrl, 'O', cmd::FileOpen},
      {A::Ctrl, 'S', cmd::FileSave},          {A::Ctrl, 'E', cmd::ExportButtonImage},
      {A::Ctrl, 'Z', cmd::EditUndo},          {A::Ctrl, 'Y', cmd::EditRedo},
      {A::Ctrl, 'C', cmd::EditCopyImage},     {A::Ctrl, 'I', cmd::ViewIncreasedSize},
      {A::Ctrl, 'A', cmd::ViewActualSize},    {A::Alt, 'T', cmd::WindowText},
      {A::Alt, 'I', cmd::WindowImage},        {A::Alt, 'L', cmd::WindowLight},
      {A::Alt, 'M', cmd::WindowMaterial},     {A::Alt, 'B', cmd::WindowBorders},
      {A::Alt, 'S', cmd::WindowShape},        {A::Alt, 'D', cmd::WindowDeformation},
      {A::Alt, 'X', cmd::WindowTexture},
      {A::Ctrl, WXK_UP, cmd::NudgeLight1Up},  {A::Ctrl, WXK_DOWN, cmd::NudgeLight1Down},
      {A::Ctrl, WXK_LEFT, cmd::NudgeLight1Left}, {A::Ctrl, WXK_RIGHT, cmd::NudgeLight1Right},
      {A::Alt, WXK_UP, cmd::NudgeLight2Up},   {A::Alt, WXK_DOWN, cmd::NudgeLight2Down},
      {A::Alt, WXK_LEFT, cmd::NudgeLight2Left}, {A::Alt, WXK_RIGHT, cmd::NudgeLight2Right},
  };
  return table;
}

// Finds a command's code by a plain search and reports through hasTooltip whether it has a
// tooltip. The pointer may be null when the caller does not need that. FileSaveAs gives "04" and
// false, FileNew "01" and true.
std::string StringTableCode(int command, bool* hasTooltip) {
  struct Row {
    int command;
    const char* code;
    bool tooltip;
  };
  // Codes are text, so the leading zero of "01" is kept. A command should have one row only,
  // because the search stops at the first.
  static constexpr Row rows[] = {
      {cmd::FileNew, "01", true},          {cmd::FileOpen, "02", true},
      {cmd::FileSave, "03", true},         {cmd::FileSaveAs, "04", false},
      {cmd::ExportButtonImage, "05", true}, {cmd::AppExit, "07", false},
      {cmd::EditUndo, "08", true},         {cmd::EditRedo, "09", true},
      {cmd::EditCopyImage, "10", true},    {cmd::ExportSettings, "11", false},
      {cmd::ViewIncreasedSize, "14", true}, {cmd::ViewActualSize, "15", true},
      {cmd::ViewTemplateLibrary, "16", true}, {cmd::ViewToolbar, "17", false},
      {cmd::ViewStatusBar, "18", false},   {cmd::WindowText, "19", true},
      {cmd::WindowLight, "20", true},      {cmd::WindowMaterial, "21", true},
      {cmd::WindowBorders, "22", true},    {cmd::WindowShape, "23", true},
      {cmd::WindowDeformation, "24", true}, {cmd::WindowImage, "25", true},
      {cmd::HelpTopic, "26", true},        {cmd::HelpSupport, "27", false},
      {cmd::HelpHome, "29", true},         {cmd::HelpLatest, "30", false},
      {cmd::AppAbout, "31", false},
  };
  for (const Row& r : rows) {
    if (r.command == command) {
      if (hasTooltip) *hasTooltip = r.tooltip;
      return r.code;
    }
  }
  // The flag is set here too, so a caller's variable never keeps an old value. ColorText, for
  // example, has no row and gives an empty string and false.
  if (hasTooltip) *hasTooltip = false;
  return {};
}

// Prompts for commands that have no row in StringTableCode; the two lists do not overlap. A
// command in neither, such as NudgeLight1Up, gets an empty text from both.
std::string BuiltInPrompt(int command) {
  switch (command) {
    case cmd::BatchExport: return "Batch Export";
    case cmd::SaveAsTemplate: return "Save Current Button as a Template";
    case cmd::ColorLight1: return "Change the color of light source #1";
    case cmd::ColorLight2: return "Change the color of light source #2";
    case cmd::ColorSelfIllumination: return "Change the self illumination color";
    case cmd::ColorText: return "Change the text color";
    case cmd::ViewQuickColors: return "Show or hide the Quick Colors window";
    case cmd::WindowShadow: return "Show or hide the Shadow Options window";
    case cmd::WindowTexture: return "Show or hide the Texture Options window";
    // Both commands start the same program, so they share one prompt.
    case cmd::StartNavbarProgram:
    case cmd::HelpNavbars: return "Start the navbar program";
    case cmd::AboutKestrel:
    case cmd::HelpAlbum:
    case cmd::HelpLogo: return "Open the product web page";
    // The four recent-file commands share a prompt, which does not name the document.
    case cmd::FileMru1:
    case cmd::FileMru2:
    case cmd::FileMru3:
    case cmd::FileMru4: return "Open this document";
    // An empty result means that there is no built-in prompt; it is not an error.
    default: return {};
  }
}

}  // namespace btnforge
