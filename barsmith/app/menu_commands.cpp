/*
 * Holds the whole menu as one constant table and gives out a read-only view of it, the menu titles
 * and the conversion between command codes and toolkit ids. Each row names its own menu, and the
 * rows of one menu stand together in the table. The two conversions are inverses built on the same
 * pair of bases, so a change to either base reaches both directions at once.
 */
#include "barsmith/app/menu_commands.h"

namespace barsmith {

namespace {

constexpr int kFirstCode = 32768;
constexpr int kToolkitBase = 12000;

using M = MenuName;
// The pages 0 to 5 of the Window rows must agree with the cases of MakePageForm: page 3, for
// example, is MouseOver here and MoForm there.
const MenuCommand kCommands[] = {
    {ID_FILE_EXPORT, M::File, "Export for the Web..."},
    {0, M::File, ""},
    {ID_FILE_FROM_TEMPLATE, M::File, "New From Template..."},
    {0, M::File, ""},
    {ID_FILE_NEW, M::File, "New Project"},
    {ID_FILE_LOAD, M::File, "Load Project..."},
    {ID_FILE_SAVE, M::File, "Save Project"},
    {0, M::File, ""},
    {ID_FILE_SAVEAS, M::File, "Save As..."},
    {0, M::File, ""},
    {ID_FILE_SAVE_TEMPLATE, M::File, "Save As Template..."},
    {0, M::File, ""},
    {ID_FILE_EXIT, M::File, "Exit..."},
    {ID_LAYER_DUP, M::Edit, "Duplicate Layer...", -1, true},
    {ID_LAYER_REMOVE, M::Edit, "Remove Layer", -1, true},
    {0, M::Edit, ""},
    {ID_LAYER_FRONT, M::Edit, "Send Layer To Front", -1, true},
    {ID_LAYER_BOTTOM, M::Edit, "Send Layer to Bottom", -1, true},
    {0, M::Edit, ""},
    {ID_COLOR1, M::Edit, "Define Color #1..."},
    {ID_COLOR2, M::Edit, "Define Color #2..."},
    {0, M::Edit, ""},
    {ID_BACKGROUND, M::Edit, "Window Background..."},
    {ID_WND_SHAPE, M::Window, "Button Setup", 0},
    {ID_WND_BUTTON, M::Window, "Button Maker", 1},
    {ID_WND_TEXT, M::Window, "Text Options", 2},
    {ID_WND_MOVER, M::Window, "MouseOver", 3},
    {ID_WND_BAR, M::Window, "Navbar Setup", 4},
    {ID_WND_NAVIMG, M::Window, "Bar Composer", 5},
    {ID_HELP_ONLINE, M::Help, "Online Help..."},
    {0, M::Help, ""},
    {ID_HELP_ALBUM, M::Help, "Free Web Photo Album Software..."},
    {ID_HELP_LOGO, M::Help, "Logo Design Software..."},
    {ID_HELP_BUTTONS, M::Help, "Create Static Buttons (GIF,PNG,..)..."},
    {0, M::Help, ""},
    {ID_ABOUT, M::Help, "About Tarnwick..."},
};

}  // namespace

std::span<const MenuCommand> MenuCommands() { return kCommands; }

const char* MenuTitle(MenuName menu) {
  switch (menu) {
    case M::File: return "File";
    case M::Edit: return "Edit";
    case M::Window: return "Window";
    case M::Help: return "Help";
  }
  // Reached only by a value outside the enumerators, since each of them has its case above.
  return "";
}

// ID_FILE_NEW, for example, gives 32771 - 32768 + 12000 = 12003. A separator's 0 would give
// -20768, so separators have to be told apart first.
int ToolkitId(int code) { return code - kFirstCode + kToolkitBase; }
int CommandCode(int toolkitId) { return toolkitId - kToolkitBase + kFirstCode; }

}  // namespace barsmith
