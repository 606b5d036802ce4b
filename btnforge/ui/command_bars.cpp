/*
 * Connects a frame's menus, toolbar and keys to the command router. The builders give each item
 * the wx id of its command, and the handlers bound in the constructor turn that id back into a
 * command, so one handler runs a command wherever it was chosen. States flow the other way: wx
 * asks through update events and the router answers. CommandForKey does the same matching for key
 * events that reach other windows.
 */
#include "btnforge/ui/command_bars.h"

#include <wx/accel.h>
#include <wx/event.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/statusbr.h>
#include <wx/textentry.h>
#include <wx/toolbar.h>

#include <vector>

#include "btnforge/app/command_router.h"
#include "btnforge/app/command_table.h"
#include "btnforge/app/command_texts.h"
#include "btnforge/ui/toolbar_art.h"
#include "btnforge/ui/wx_command_ids.h"
#include "common/ui/accessible.h"
#include "common/ui/toolkit_workarounds.h"

namespace btnforge {
namespace {

wxString FromUtf8(const std::string& s) { return wxString::FromUTF8(s); }

// A command without a table row counts as a plain one.
bool IsCheck(int command) {
  const CommandInfo* row = FindCommand(command);
  return row && row->check == CheckKind::Check;
}

// Only the arrows need translating; letters have the same code in the table and in wx.
int WxKey(int key) {
  switch (key) {
    case Accelerator::Up: return WXK_UP;
    case Accelerator::Down: return WXK_DOWN;
    case Accelerator::Left: return WXK_LEFT;
    case Accelerator::Right: return WXK_RIGHT;
    default: return key;
  }
}

}  // namespace

int CommandForKey(const wxKeyEvent& e) {
  // Shift is not part of the comparison, so Ctrl+Shift+N is looked up as Ctrl+N.
  const int modifiers = (e.ControlDown() ? Accelerator::Ctrl : 0) | (e.AltDown() ? Accelerator::Alt : 0);
  int key = e.GetKeyCode();
  // Folds letters to upper case for the comparisons below: 'n' is 110, less 32 gives 78, 'N'.
  if (key >= 'a' && key <= 'z') key -= 'a' - 'A';
  // Select all, copy, cut and paste belong to a text edit that has the keyboard.
  if (modifiers == Accelerator::Ctrl && (key == 'A' || key == 'C' || key == 'X' || key == 'V') &&
      dynamic_cast<wxTextEntry*>(wxWindow::FindFocus()))
    return 0;
  for (const CommandInfo& row : Commands()) {
    const Accelerator& a = row.accel;
    // Modifiers must match exactly, so Ctrl+Alt+S finds neither a Ctrl+S nor an Alt+S row. The
    // first matching row wins.
    if (a.key != Accelerator::NoKey && a.modifiers == modifiers && WxKey(a.key) == key) return row.id;
  }
  return 0;
}

// The id is built from the command number and not the label, so it stays the same when the texts
// change.
std::string MenuItemAccessibleId(int command) { return "MainMenu/" + std::to_string(command); }
std::string ToolAccessibleId(int command) { return "ToolBar/" + std::to_string(command); }

// The handlers below capture this object, and it keeps references to the frame, router and texts.
// It must therefore live as long as the frame can send these events, and the other two as long as
// it does.
CommandBars::CommandBars(wxFrame& frame, CommandRouter& router, const CommandTexts& texts)
    : frame_(frame), router_(router), texts_(texts) {
  BuildMenus();
  BuildToolbar();
  BuildAccelerators();

  // wx sends toolbar clicks and accelerator keys as this same menu event, so all three arrive
  // here.
  frame_.Bind(wxEVT_MENU, [this](wxCommandEvent& event) {
    const int command = CommandFromWxId(event.GetId());
    if (!router_.Has(command)) {
      // Skipping lets other handlers see ids that are not ours, and commands the router does not
      // have.
      event.Skip();
      return;
    }
    router_.Run(command);
  });
  frame_.Bind(wxEVT_UPDATE_UI, [this](wxUpdateUIEvent& event) {
    const int command = CommandFromWxId(event.GetId());
    if (command == 0) {
      event.Skip();
      return;
    }
    // A command no owner serves yet stays greyed.
    const CommandRouter::State state = router_.StateOf(command);
    event.Enable(state.enabled);
    // Only check items may be given a checked state; wx asserts on plain ones.
    if (IsCheck(command)) event.Check(state.checked);
  });
  frame_.Bind(wxEVT_MENU_HIGHLIGHT, [this](wxMenuEvent& event) {
    const int command = CommandFromWxId(event.GetMenuId());
    // An id that is no command clears the prompt, so the last one does not linger.
    if (frame_.GetStatusBar()) frame_.GetStatusBar()->SetStatusText(command ? FromUtf8(texts_.Prompt(command)) : wxString(), 0);
  });
}

// The item must already have its label, since its accessible name is taken from it.
void CommandBars::DescribeMenuItem(wxMenuItem* item, int command) const {
  item->SetHelp(FromUtf8(texts_.Prompt(command)));
  wg::SetAccessibleMenuItem(item, MenuItemAccessibleId(command), FromUtf8(PlainLabel(item->GetItemLabel().utf8_str())));
}

void CommandBars::BuildMenus() {
  wg::UseBitmapMenuMarks();
  auto* bar = new wxMenuBar;
  for (const MenuPopup& popup : MainMenu()) {
    auto* menu = new wxMenu;
    for (const MenuEntry& e : popup.entries) {
      if (e.command == 0) {
        menu->AppendSeparator();
        continue;
      }
      if (e.command == cmd::FileMru1) {
        // Only the popup is remembered; the placeholder entry itself is never appended.
        recentMenu_ = menu;
        continue;  // the owner of the recent files puts them here
      }
      const bool check = IsCheck(e.command);
      auto* item = new wxMenuItem(menu, WxId(e.command), FromUtf8(EntryLabel(e)), FromUtf8(texts_.Prompt(e.command)),
                                  check ? wxITEM_CHECK : wxITEM_NORMAL);
      // A check item gets no picture, leaving the place to its mark. Commands without toolbar art
      // have an invalid bitmap and are left plain.
      const wxBitmap art = check ? wxBitmap() : ToolbarBitmap(e.command);
      if (art.IsOk()) item->SetBitmap(art);
      menu->Append(item);
      if (art.IsOk()) wg::ShowMenuItemPicture(item);  // the toolbar's picture beside its command
      wg::SetAccessibleMenuItem(item, MenuItemAccessibleId(e.command), FromUtf8(PlainLabel(EntryLabel(e))));
    }
    bar->Append(menu, FromUtf8(popup.title));
  }
  // The frame owns the menu bar from here on, and with it the menus and items.
  frame_.SetMenuBar(bar);
  // The loop above appended one menu per popup in order, so index i names the same popup in both.
  for (size_t i = 0; i < bar->GetMenuCount(); ++i) {
    const std::string title = PlainLabel(MainMenu()[i].title);
    wg::SetAccessibleMenu(bar->GetMenu(i), "MainMenu/" + title, FromUtf8(title));
  }
}

void CommandBars::BuildToolbar() {
  // The frame docks it where the user puts it (see FrameDocking); it lies flat at first.
  toolBar_ = new wxToolBar(&frame_, wxID_ANY, wxDefaultPosition, wxDefaultSize,
                           wxTB_FLAT | wxTB_HORIZONTAL | wxTB_NODIVIDER, "Toolbar");
  wxToolBar* tb = toolBar_;
  tb->SetToolBitmapSize(wxSize(16, 16));
  for (int c : ToolbarCommands()) {
    if (c == 0) {
      tb->AddSeparator();
      continue;
    }
    // The tool's name is also its label (not shown), so GTK gives the button that name.
    const wxString tip = FromUtf8(texts_.Tooltip(c));
    tb->AddTool(WxId(c), FromUtf8(texts_.ToolName(c)), ToolbarBitmap(c), tip, IsCheck(c) ? wxITEM_CHECK : wxITEM_NORMAL);
    tb->SetToolLongHelp(WxId(c), FromUtf8(texts_.Prompt(c)));
  }
  // Realize has to follow the last AddTool, because it lays out the tools added so far.
  tb->Realize();
  wg::SetAccessible(tb, "MainFrame/ToolBar", "Toolbar", wg::AccRole::ToolBar);
  for (int c : ToolbarCommands()) {
    // Separators are zeros in the list and have no id to describe.
    if (c) wg::SetAccessibleTool(tb, WxId(c), ToolAccessibleId(c), FromUtf8(texts_.ToolName(c)));
  }
}

void CommandBars::BuildAccelerators() {
  std::vector<wxAcceleratorEntry> accels;
  for (const CommandInfo& row : Commands()) {
    const Accelerator& a = row.accel;
    if (a.key == Accelerator::NoKey) continue;
    const int flags = (a.modifiers & Accelerator::Ctrl ? wxACCEL_CTRL : 0) | (a.modifiers & Accelerator::Alt ? wxACCEL_ALT : 0);
    // The entry carries the wx id, so a key press arrives at the menu handler just like a click.
    accels.emplace_back(flags, WxKey(a.key), WxId(row.id));
  }
  // wx copies the entries, so the local vector may go away.
  frame_.SetAcceleratorTable(wxAcceleratorTable(static_cast<int>(accels.size()), accels.data()));
}

// Makes wx send update events for the menu items now, which the handler bound in the constructor
// answers.
void CommandBars::UpdateMenuStates() { frame_.DoMenuUpdates(); }

}  // namespace btnforge
