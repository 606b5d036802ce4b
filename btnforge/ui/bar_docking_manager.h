#pragma once
#include <wx/aui/framemanager.h>

#include <functional>

#include "btnforge/app/dock_target.h"

class wxFrame;

namespace btnforge {

// The frame's docking with floating bars that dock again the way users of docking toolbars
// expect: while a floating bar is dragged (by its caption or its gripper) a hint shows where
// it will dock when the pointer is near or past a side of the frame (see DockSideAt), and
// dropped there it docks on that side; dropped elsewhere it floats where it is. The docking's
// own rule (a few pixels past the frame's edge, toolbars docking with no hint) is not used.
// The hint window carries the accessible id "MainFrame/DockHint".
class BarDockingManager : public wxAuiManager {
 public:
  explicit BarDockingManager(wxFrame& frame);

  wxAuiFloatingFrame* CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) override;
  // Called with a pane that has just come loose, before its floating frame takes its shape
  // and size from it (a bar that stood upright lies down first).
  std::function<void(wxAuiPaneInfo&)> beforeFloating;

  // From a floating bar's frame: it moved with the left button held down, and it was let go.
  void BarMoving(wxWindow* bar);
  void BarDropped(wxWindow* bar);
  // A drag of the docking's own (by a bar's gripper) is not over until its button-up came.
  bool Dragging() const;

  // Where a bar dropped with the pointer at (x, y) would dock, and the hint's place for it.
  DockSide SideAt(int x, int y) const;
  wxRect HintRect(wxWindow* bar, DockSide side) const;

 private:
  wxFrame& frame_;
};

}  // namespace btnforge
