/*
 * Keeps the program's commands in one fixed table and answers lookups on it by id. The menu and
 * the toolbar are separate lists that name commands by id alone, so what they show comes from the
 * command's row through FindCommand, unless a menu entry brings its own label. Table, index, menu
 * and toolbar are built on first use and stay unchanged until the program exits, so references and
 * pointers into them can be kept. An unknown id, like the 0 of a separator, finds no row, and the
 * text lookups then answer with empty text.
 */
#include "btnforge/app/command_table.h"

#include <map>

namespace btnforge {
namespace {

using A = Accelerator;
using P = ToolPicture;
constexpr CheckKind kCheck = CheckKind::Check;

// Each row names only the columns it fills; the others keep their defaults.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
const std::vector<CommandInfo>& Rows() {
  // Designated initializers must follow the order in which CommandInfo declares its members, so a
  // column moved there has to move here too. An id must be unique and not 0, which marks
  // separators in the menu and the toolbar. A row has a code or a built-in prompt but not both,
  // and tooltip needs a code because the tooltip key is made from it. The accel column and the
  // shortcut text after the label's tab are written separately and must agree: {A::Ctrl, 'N'} goes
  // with "\tCtrl+N".
  static const std::vector<CommandInfo> rows = {
      // File
      {.id = cmd::FileNew, .label = "&New Project\tCtrl+N", .accel = {A::Ctrl, 'N'}, .code = "01", .tooltip = true,
       .picture = {P::New}},
      {.id = cmd::FileOpen, .label = "&Open Project...\tCtrl+O", .accel = {A::Ctrl, 'O'}, .code = "02",
       .tooltip = true, .picture = {P::Open}},
      {.id = cmd::FileSave, .label = "&Save Project...\tCtrl+S", .accel = {A::Ctrl, 'S'}, .code = "03",
       .tooltip = true, .picture = {P::Save}},
      {.id = cmd::FileSaveAs, .label = "Save Project &As...", .code = "04"},
      {.id = cmd::ExportSettings, .label = "Export &Settings...", .code = "11"},
      {.id = cmd::ExportButtonImage, .label = "&Export Button Image...\tCtrl+E", .accel = {A::Ctrl, 'E'},
       .code = "05", .tooltip = true, .picture = {P::NoStock, "Ex", P::File}},
      {.id = cmd::BatchExport, .label = "Nav&bar (Batch Export)...", .prompt = "Batch Export"},
      {.id = cmd::SaveAsTemplate, .label = "Save As &Template...", .prompt = "Save Current Button as a Template"},
      {.id = cmd::FileMru1, .label = "Recent File", .prompt = "Open this document"},
      {.id = cmd::FileMru2, .prompt = "Open this document"},
      {.id = cmd::FileMru3, .prompt = "Open this document"},
      {.id = cmd::FileMru4, .prompt = "Open this document"},
      {.id = cmd::AppExit, .label = "E&xit", .code = "07"},
      // Edit
      {.id = cmd::EditUndo, .label = "&Undo\tCtrl+Z", .accel = {A::Ctrl, 'Z'}, .code = "08", .tooltip = true,
       .picture = {P::Undo}},
      {.id = cmd::EditRedo, .label = "&Redo\tCtrl+Y", .accel = {A::Ctrl, 'Y'}, .code = "09", .tooltip = true,
       .picture = {P::Redo}},
      // Ctrl+C copies the image, as the menu item says.
      {.id = cmd::EditCopyImage, .label = "&Copy Image\tCtrl+C", .accel = {A::Ctrl, 'C'}, .code = "10",
       .tooltip = true, .picture = {P::Copy}},
      {.id = cmd::ColorLight1, .label = "Light Source #&1 Color...", .prompt = "Change the color of light source #1"},
      {.id = cmd::ColorLight2, .label = "Light Source #&2 Color...", .prompt = "Change the color of light source #2"},
      {.id = cmd::ColorSelfIllumination, .label = "Self &Illumination Color...",
       .prompt = "Change the self illumination color"},
      {.id = cmd::ColorText, .label = "&Text Color...", .prompt = "Change the text color"},
      // View
      {.id = cmd::ViewIncreasedSize, .label = "&Increased Size (Draft)\tCtrl+I", .accel = {A::Ctrl, 'I'},
       .code = "14", .tooltip = true, .check = kCheck, .picture = {P::NoStock, "4x", P::View}},
      {.id = cmd::ViewActualSize, .label = "&Actual Size\tCtrl+A", .accel = {A::Ctrl, 'A'}, .code = "15",
       .tooltip = true, .check = kCheck, .picture = {P::NoStock, "1x", P::View}},
      {.id = cmd::ViewTemplateLibrary, .label = "Template &Library", .code = "16", .tooltip = true, .check = kCheck,
       .picture = {P::NoStock, "Lb", P::View}},
      {.id = cmd::ViewQuickColors, .label = "Quick &Colors", .prompt = "Show or hide the Quick Colors window",
       .check = kCheck},
      {.id = cmd::ViewToolbar, .label = "&Toolbar", .code = "17", .check = kCheck},
      {.id = cmd::ViewStatusBar, .label = "&Status Bar", .code = "18", .check = kCheck},
      // Window
      {.id = cmd::WindowText, .label = "&Text...\tAlt+T", .accel = {A::Alt, 'T'}, .code = "19", .tooltip = true,
       .check = kCheck, .picture = {P::NoStock, "T", P::Window}},
      {.id = cmd::WindowImage, .label = "&Image...\tAlt+I", .accel = {A::Alt, 'I'}, .code = "25", .tooltip = true,
       .check = kCheck, .picture = {P::NoStock, "I", P::Window}},
      // Alt+X is bound as the menu shows.
      {.id = cmd::WindowTexture, .label = "Te&xture...\tAlt+X", .accel = {A::Alt, 'X'},
       .prompt = "Show or hide the Texture Options window", .check = kCheck,
       .picture = {P::NoStock, "X", P::Window}, .toolName = "Texture Options"},
      {.id = cmd::WindowLight, .label = "&Light...\tAlt+L", .accel = {A::Alt, 'L'}, .code = "20", .tooltip = true,
       .check = kCheck, .picture = {P::NoStock, "L", P::Window}},
      {.id = cmd::WindowMaterial, .label = "&Material...\tAlt+M", .accel = {A::Alt, 'M'}, .code = "21",
       .tooltip = true, .check = kCheck, .picture = {P::NoStock, "M", P::Window}},
      // Alt+H stays the Help menu's mnemonic: the label shows no shortcut, since the menu
      // would bind any shortcut its label shows.
      {.id = cmd::WindowShadow, .label = "S&hadow...", .prompt = "Show or hide the Shadow Options window",
       .check = kCheck, .picture = {P::NoStock, "H", P::Window}, .toolName = "Shadow Options"},
      {.id = cmd::WindowBorders, .label = "&Borders...\tAlt+B", .accel = {A::Alt, 'B'}, .code = "22",
       .tooltip = true, .check = kCheck, .picture = {P::NoStock, "B", P::Window}},
      {.id = cmd::WindowShape, .label = "&Shape...\tAlt+S", .accel = {A::Alt, 'S'}, .code = "23", .tooltip = true,
       .check = kCheck, .picture = {P::NoStock, "S", P::Window}},
      {.id = cmd::WindowDeformation, .label = "&Deformation...\tAlt+D", .accel = {A::Alt, 'D'}, .code = "24",
       .tooltip = true, .check = kCheck, .picture = {P::NoStock, "D", P::Window}},
      // The navbar program and the web pages
      {.id = cmd::StartNavbarProgram, .label = "&Put Buttons Kestrel!", .prompt = "Start the navbar program"},
      {.id = cmd::AboutKestrel, .label = "&About Kestrel! Pack...", .prompt = "Open the product web page",
       .webPage = "kestrel"},
      {.id = cmd::HelpTopic, .label = "Vantor Button &Help\tF1", .code = "26", .tooltip = true,
       .picture = {P::Help}},
      {.id = cmd::HelpSupport, .label = "Technical Support", .code = "27", .webPage = "support"},
      {.id = cmd::HelpAlbum, .label = "Free Web Photo Album...", .prompt = "Open the product web page",
       .webPage = "album"},
      {.id = cmd::HelpLogo, .label = "Design Logos for the Web...", .prompt = "Open the product web page",
       .webPage = "logo"},
      {.id = cmd::HelpNavbars, .label = "Create Flash NavBars...", .prompt = "Start the navbar program"},
      {.id = cmd::HelpHome, .label = "Vantor Button Home &Page", .code = "29", .tooltip = true,
       .picture = {P::Home}, .webPage = "home"},
      {.id = cmd::HelpLatest, .label = "Download the Latest Version", .code = "30", .webPage = "last"},
      {.id = cmd::AppAbout, .label = "&About Vantor Button...", .code = "31"},
      // The light nudges exist only as keys.
      {.id = cmd::NudgeLight1Up, .accel = {A::Ctrl, A::Up}},
      {.id = cmd::NudgeLight1Down, .accel = {A::Ctrl, A::Down}},
      {.id = cmd::NudgeLight1Left, .accel = {A::Ctrl, A::Left}},
      {.id = cmd::NudgeLight1Right, .accel = {A::Ctrl, A::Right}},
      {.id = cmd::NudgeLight2Up, .accel = {A::Alt, A::Up}},
      {.id = cmd::NudgeLight2Down, .accel = {A::Alt, A::Down}},
      {.id = cmd::NudgeLight2Left, .accel = {A::Alt, A::Left}},
      {.id = cmd::NudgeLight2Right, .accel = {A::Alt, A::Right}},
  };
  return rows;
}
#pragma GCC diagnostic pop

}  // namespace

// Returns the table itself and not a copy, so the address of a row met while looping here equals
// the pointer FindCommand gives for its id.
const std::vector<CommandInfo>& Commands() { return Rows(); }

// Looks the id up in a map from id to row, so callers need not scan the table. The result points
// into the static table and is not the caller's to free; check it for nullptr before use, as
// separators and unknown ids have no row.
const CommandInfo* FindCommand(int id) {
  // The lambda runs once, on the first call, and calls Rows() itself, so the table is complete
  // before the index is built whatever the order of static initialization across files.
  static const std::map<int, const CommandInfo*> index = [] {
    std::map<int, const CommandInfo*> m;
    // The loop variable has to stay a reference: the address of a copy would dangle once the loop
    // ends. If two rows shared an id, the later one would replace the earlier in the index, and
    // the earlier could be reached only through Commands().
    for (const CommandInfo& row : Rows()) m[row.id] = &row;
    return m;
  }();
  auto it = index.find(id);
  return it == index.end() ? nullptr : it->second;
}

const std::vector<MenuPopup>& MainMenu() {
  // {0} is a separator and an entry with an id alone shows the label of its row. ExportSettings
  // sits under File with its row's label and under Edit with a label of its own, yet both entries
  // run the same command id. Of the four recent file ids only FileMru1 is listed; the other three
  // rows have no label, so an entry for one of them would show empty text unless it brought its
  // own.
  static const std::vector<MenuPopup> menu = {
      {"&File",
       {{cmd::FileNew}, {cmd::FileOpen}, {cmd::FileSave}, {cmd::FileSaveAs}, {0}, {cmd::ExportSettings},
        {cmd::ExportButtonImage}, {cmd::BatchExport}, {cmd::SaveAsTemplate}, {0}, {cmd::FileMru1}, {0},
        {cmd::AppExit}}},
      {"&Edit",
       {{cmd::EditUndo}, {cmd::EditRedo}, {0}, {cmd::EditCopyImage}, {0}, {cmd::ColorLight1}, {cmd::ColorLight2},
        {cmd::ColorSelfIllumination}, {cmd::ColorText}, {0}, {cmd::ExportSettings, "Export/&Display Options..."}}},
      {"&View",
       {{cmd::ViewIncreasedSize}, {cmd::ViewActualSize}, {0}, {cmd::ViewTemplateLibrary}, {cmd::ViewQuickColors},
        {cmd::ViewToolbar}, {cmd::ViewStatusBar}}},
      {"&Window",
       {{cmd::WindowText}, {cmd::WindowImage}, {cmd::WindowTexture}, {cmd::WindowLight}, {cmd::WindowMaterial},
        {cmd::WindowShadow}, {cmd::WindowBorders}, {cmd::WindowShape}, {cmd::WindowDeformation}}},
      {"&Kestrel!", {{cmd::StartNavbarProgram}, {cmd::AboutKestrel}}},
      {"&Help",
       {{cmd::HelpTopic}, {cmd::HelpSupport}, {0}, {cmd::HelpAlbum}, {cmd::HelpLogo}, {cmd::HelpNavbars}, {0},
        {cmd::HelpHome}, {cmd::HelpLatest}, {0}, {cmd::AppAbout}}},
  };
  return menu;
}

// Never returns null, so the result can go straight to code that expects a C string. The text is
// not copied: it belongs to the entry or to the command's row.
const char* EntryLabel(const MenuEntry& entry) {
  // The entry's own label has to be tried first, or ExportSettings would read "Export
  // &Settings..." in the Edit menu as well.
  if (entry.label) return entry.label;
  const CommandInfo* row = FindCommand(entry.command);
  // Two cases end in "": an id without a row, such as a separator's 0, and a row without a label,
  // such as the light nudges.
  return row && row->label ? row->label : "";
}

const std::vector<int>& ToolbarCommands() {
  // A command listed here needs a picture in its row. WindowTexture and WindowShadow have no
  // tooltip, so their rows carry a toolName to give the buttons a name.
  static const std::vector<int> tools = {
      cmd::FileNew, cmd::FileOpen, cmd::FileSave, cmd::ExportButtonImage, 0,
      cmd::EditUndo, cmd::EditRedo, cmd::EditCopyImage, 0,
      cmd::ViewIncreasedSize, cmd::ViewActualSize, cmd::ViewTemplateLibrary, 0,
      cmd::WindowText, cmd::WindowImage, cmd::WindowTexture, cmd::WindowLight, cmd::WindowMaterial,
      cmd::WindowShadow, cmd::WindowBorders, cmd::WindowShape, cmd::WindowDeformation, 0,
      cmd::HelpHome, cmd::HelpTopic};
  return tools;
}

// Both results come from one lookup. FileNew gives "01" and true, FileSaveAs gives "04" and false,
// and WindowShadow, which has only a built-in prompt, gives "" and false.
std::string StringTableCode(int command, bool* hasTooltip) {
  const CommandInfo* row = FindCommand(command);
  const bool has = row && row->code;
  // Written on every call that passes a pointer, also for an unknown id, so a caller can reuse one
  // variable in a loop without resetting it. Testing has first keeps a null row from being read.
  if (hasTooltip) *hasTooltip = has && row->tooltip;
  return has ? row->code : std::string();
}

// Empty for an unknown id and also for a command with a code, whose prompt has to be read from the
// language file instead.
std::string BuiltInPrompt(int command) {
  const CommandInfo* row = FindCommand(command);
  return row && row->prompt ? row->prompt : std::string();
}

// Copies the label character by character up to the tab. A null label gives an empty string, so
// the label of a key-only command can be passed as it is.
std::string PlainLabel(const char* label) {
  std::string out;
  for (const char* p = label; p && *p && *p != '\t'; ++p) {
    // A single "&" only marks the mnemonic and is dropped. Reading p[1] stays inside the string,
    // since at the last character it is the terminating zero; a trailing "&" is therefore dropped
    // too.
    if (*p == '&' && p[1] != '&') continue;
    // A doubled "&&" stands for one literal ampersand. Stepping to the second one here makes the
    // loop continue after the pair, so "Fish && &Chips" becomes "Fish & Chips".
    if (*p == '&') ++p;
    out += *p;
  }
  return out;
}

}  // namespace btnforge
