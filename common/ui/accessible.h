#pragma once
#include <wx/string.h>

#include <string>

class wxWindow;
class wxMenu;
class wxMenuItem;
class wxToolBar;

namespace wg {

// Roles a control can carry in the accessibility tree (mapped to ATK roles).
enum class AccRole {
  Frame,
  Dialog,
  Window,
  Panel,
  Canvas,      // a self-painted picture (view, preview)
  Label,
  PushButton,
  ToggleButton,
  CheckBox,
  RadioButton,
  Slider,
  SpinButton,
  Text,        // an edit
  ComboBox,
  List,
  ListItem,
  PageTabList,
  PageTab,
  ToolBar,
  StatusBar,
  Image,
  Filler,
  MenuBar,
  Menu,
  MenuItem,
  CheckMenuItem,
};

// Gives a window an accessible id, a fixed (language-independent) name and a role, set on the
// native widget's accessible object so that outside readers of the accessibility tree (AT-SPI)
// find it. Ids follow "<window>/<control id or key>", e.g. "ColorBar/1006". The facts go on the
// widget that takes the focus: for a multi-line edit or a list box, which wx wraps in a scrolled
// window, the text or list view inside it (the scrolled window keeps only the name). Safe to
// call on any window, any number of times; without a native widget it does nothing.
void SetAccessible(wxWindow* window, const std::string& id, const wxString& name, AccRole role);

// The accessible name alone (a status bar whose text changes, a window whose title follows
// the document).
void SetAccessibleName(wxWindow* window, const wxString& name);

// A value control's current value, kept in its accessible description ("0.375",
// "H 160 S 0 L 120.5"). Call it whenever the value changes; an unchanged text costs nothing.
void SetAccessibleValue(wxWindow* window, const wxString& value);

// What SetAccessible* stored last on this window (read back by in-process tests, which run
// without the accessibility bridge). Empty when nothing was set.
struct AccessibleInfo {
  std::string id;
  wxString name;
  AccRole role = AccRole::Window;
  wxString value;
  bool set = false;
};
AccessibleInfo GetAccessibleInfo(const wxWindow* window);

// Sets the same three facts on a raw native widget (a GtkWidget*), for parts wx does not wrap
// as windows (toolbar tools, notebook tabs).
void SetAccessibleNative(void* gtkWidget, const std::string& id, const wxString& name,
                         AccRole role);

// The same for a menu item (its native item exists once the item is in a menu) and for the
// button of a toolbar tool (found by the tool's id; set after the toolbar is realised).
// Menu items and tools are not windows, so GetAccessibleInfo does not see them.
void SetAccessibleMenuItem(wxMenuItem* item, const std::string& id, const wxString& name);
// A menu bar's popup, by its title item in the bar (set after the menu bar is attached).
void SetAccessibleMenu(wxMenu* menu, const std::string& id, const wxString& name);
void SetAccessibleTool(wxToolBar* toolbar, int toolId, const std::string& id, const wxString& name);

}  // namespace wg
