// The navbar program's menu: one row per command with its code, text and menu, and the page
// each Window item shows. Codes from 32768 are mapped to toolkit ids here only.
#pragma once

#include <span>

namespace barsmith {

enum class MenuName { File, Edit, Window, Help };

struct MenuCommand {
  int code;           // 0 for a separator
  MenuName menu;
  const char* text;
  int page = -1;      // Window items: the page shown
  bool layer = false; // enabled only on the layer pages
};

std::span<const MenuCommand> MenuCommands();
const char* MenuTitle(MenuName menu);

// Codes.
enum : int {
  ID_FILE_NEW = 32771, ID_FILE_SAVE = 32772, ID_FILE_SAVEAS = 32773, ID_FILE_EXIT = 32774,
  ID_LAYER_DUP = 32775, ID_LAYER_REMOVE = 32776, ID_LAYER_FRONT = 32777, ID_LAYER_BOTTOM = 32778,
  ID_COLOR1 = 32779, ID_COLOR2 = 32780, ID_BACKGROUND = 32781, ID_HELP_ONLINE = 32782,
  ID_HELP_ALBUM = 32783, ID_HELP_LOGO = 32784, ID_HELP_BUTTONS = 32785, ID_ABOUT = 32786,
  ID_FILE_LOAD = 32787, ID_WND_TEXT = 32788, ID_WND_MOVER = 32789, ID_WND_BAR = 32790,
  ID_WND_SHAPE = 32791, ID_WND_BUTTON = 32792, ID_WND_NAVIMG = 32793, ID_FILE_FROM_TEMPLATE = 32794,
  ID_FILE_EXPORT = 32795, ID_FILE_SAVE_TEMPLATE = 32796,
};

// The toolkit id of a command code and back (the toolkit refuses ids of 32768 and above).
int ToolkitId(int code);
int CommandCode(int toolkitId);

}  // namespace barsmith
