#pragma once
#include <string>

class wxFrame;
class wxKeyEvent;
class wxMenu;
class wxMenuItem;
class wxToolBar;

namespace btnforge {

class CommandRouter;
class CommandTexts;

// The router's wx side: builds a frame's menu bar, toolbar and accelerator table from the
// command table, sends their commands to the router, asks it for the enabled and checked
// states, shows a command's status prompt while its menu item is highlighted, and gives every
// menu item and toolbar button its accessible id ("MainMenu/<command>", "ToolBar/<command>").
class CommandBars {
 public:
  CommandBars(wxFrame& frame, CommandRouter& router, const CommandTexts& texts);

  // The popup holding the recent files (the place of the "Recent File" entry).
  wxMenu* recentMenu() const { return recentMenu_; }
  // The toolbar, a child of the frame that the frame lays out (it is not the frame's own bar).
  wxToolBar* toolBar() const { return toolBar_; }
  // Gives a menu item of a command its prompt and accessible id (the recent files, added later).
  void DescribeMenuItem(wxMenuItem* item, int command) const;
  // Brings every menu item's enabled and checked state up to date now. GTK asks only when a
  // menu opens; outside readers of the accessibility tree see the states without opening it.
  void UpdateMenuStates();

 private:
  void BuildMenus();
  void BuildToolbar();
  void BuildAccelerators();

  wxFrame& frame_;
  CommandRouter& router_;
  const CommandTexts& texts_;
  wxMenu* recentMenu_ = nullptr;
  wxToolBar* toolBar_ = nullptr;
};

// The command whose accelerator a key press is (0 when none): the frame's keys also work in
// the windows it owns. Ctrl+A, Ctrl+C, Ctrl+X and Ctrl+V are no command while a text edit (an
// edit or an editable drop-down) has the keyboard: they act on its text.
int CommandForKey(const wxKeyEvent& e);

// The accessible id of a command's menu item and toolbar button.
std::string MenuItemAccessibleId(int command);
std::string ToolAccessibleId(int command);

}  // namespace btnforge
