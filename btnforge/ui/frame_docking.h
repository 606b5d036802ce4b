#pragma once
#include <string>

#include "btnforge/ui/bar_docking_manager.h"

class wxFrame;
class wxToolBar;
class wxWindow;

namespace btnforge {

// The main frame's bars around its view. The toolbar docks at the top at first and may be
// dragged by its gripper to any side or out of the frame to float; a floating toolbar dragged
// over a side of the frame docks there again (BarDockingManager); docked on the left or right
// it stands upright, its gripper on top. A floating bar stays above the frame: it shows only once the frame is on
// the screen (a window manager keeps a window above its owner only when the owner came first),
// and a restored floating place off the screen is moved into view, clear of the frame's title
// and menu bars. The template library bar
// docks on the right only, 500 pixels wide at first, and closes from its caption as from the
// View menu. The view takes the rest. The whole arrangement reads and writes as one line of
// text for the profile.
class FrameDocking {
 public:
  FrameDocking(wxFrame& frame, wxWindow& view, wxToolBar& toolbar);
  ~FrameDocking();
  FrameDocking(const FrameDocking&) = delete;
  FrameDocking& operator=(const FrameDocking&) = delete;

  // bar takes the place of the template bar before it (that one is destroyed); null: none.
  void SetTemplateBar(wxWindow* bar, const wxString& caption, bool shown);
  wxWindow* templateBar() const { return templateBar_; }

  // Shows or hides the toolbar or the template bar, docked or floating; false for a window
  // that is neither.
  bool Show(wxWindow* bar, bool shown);
  // Whether the toolbar or the template bar is shown, wherever it is (a floating bar's own
  // window stays shown inside its hidden floating frame); any other window's own state.
  bool IsShown(wxWindow* bar);
  // The arrangement as text, and back; text that is not such an arrangement changes nothing.
  std::string Layout();
  void RestoreLayout(const std::string& layout);
  // The template bar docked on the right again, whatever happened to it (after a resize).
  void KeepTemplateBarDocked();
  // Where the toolbar is: wxAUI_DOCK_TOP ... wxAUI_DOCK_LEFT, or wxAUI_DOCK_NONE when floating.
  int ToolbarSide();

 private:
  // Upright on the left and right, lying at the top, the bottom and floating.
  void FitToolbarToItsSide();
  // The docking's arrangement made real, a floating toolbar held back until the frame shows.
  void Arrange();
  // A restored floating toolbar's place moved onto the screens, clear of the frame's title and
  // menu bars (read once the frame is on the screen).
  void KeepFloatingToolbarInView();

  wxFrame& frame_;
  wxToolBar& toolbar_;
  wxWindow* templateBar_ = nullptr;
  wxSize lyingSize_;  // the toolbar's size lying flat
  bool frameOnScreen_ = false;
  BarDockingManager manager_;
};

}  // namespace btnforge
