#include "btnforge/ui/bar_docking_manager.h"

#include <wx/aui/floatpane.h>
#include <wx/frame.h>
#include <wx/timer.h>
#include <wx/utils.h>

#include <algorithm>

#include "btnforge/ui/screen_rect.h"
#include "common/ui/accessible.h"
#include "common/ui/toolkit_workarounds.h"

namespace btnforge {
namespace {

// How often a dragged floating bar looks whether the button was let go (the move that ends a
// drag brings no event of its own; the pointer is grabbed by whatever moves the bar).
constexpr int kReleasePollMs = 30;

int AuiDirection(DockSide side) {
  switch (side) {
    case DockSide::Top: return wxAUI_DOCK_TOP;
    case DockSide::Bottom: return wxAUI_DOCK_BOTTOM;
    case DockSide::Left: return wxAUI_DOCK_LEFT;
    case DockSide::Right: return wxAUI_DOCK_RIGHT;
    case DockSide::None: break;
  }
  return wxAUI_DOCK_NONE;
}

bool DockableOn(const wxAuiPaneInfo& pane, DockSide side) {
  switch (side) {
    case DockSide::Top: return pane.IsTopDockable();
    case DockSide::Bottom: return pane.IsBottomDockable();
    case DockSide::Left: return pane.IsLeftDockable();
    case DockSide::Right: return pane.IsRightDockable();
    case DockSide::None: break;
  }
  return false;
}

// A floating bar's own frame. Its moves while the left button is held are a drag, whoever
// moves it (its caption, the window manager, the bar's gripper): the manager shows where the
// bar would dock, and once the button is up docks it or leaves it floating there.
class FloatingBarFrame : public wxAuiFloatingFrame {
 public:
  FloatingBarFrame(wxWindow* parent, BarDockingManager* owner, const wxAuiPaneInfo& pane)
      : wxAuiFloatingFrame(parent, owner, pane), owner_(owner), bar_(pane.window), release_(this) {
    // Bound handlers run before the class's own, and this one does not pass the move on.
    Bind(wxEVT_MOVE, &FloatingBarFrame::OnMove, this);
    Bind(wxEVT_TIMER, &FloatingBarFrame::OnReleaseCheck, this, release_.GetId());
  }
  ~FloatingBarFrame() override { release_.Stop(); }

 private:
  void OnMove(wxMoveEvent&) {
    if (!wxGetMouseState().LeftIsDown()) return;  // placed by the program, not dragged
    owner_->BarMoving(bar_);
    if (!release_.IsRunning()) release_.Start(kReleasePollMs);
  }
  void OnReleaseCheck(wxTimerEvent&) {
    if (wxGetMouseState().LeftIsDown() || owner_->Dragging()) return;
    release_.Stop();
    owner_->BarDropped(bar_);
  }

  BarDockingManager* owner_;
  wxWindow* bar_;
  wxTimer release_;
};

}  // namespace

BarDockingManager::BarDockingManager(wxFrame& frame) : wxAuiManager(&frame), frame_(frame) {
  if (wxWindow* hint = wg::AuiHintWindow(*this))
    wg::SetAccessible(hint, "MainFrame/DockHint", "Dock hint", wg::AccRole::Window);
}

bool BarDockingManager::Dragging() const { return wg::AuiDraggingPane(*this); }

wxAuiFloatingFrame* BarDockingManager::CreateFloatingFrame(wxWindow* parent, const wxAuiPaneInfo& pane) {
  // The pane is one of ours; the frame is built from it after this returns.
  wxAuiPaneInfo& loose = GetPane(pane.window);
  if (beforeFloating && loose.IsOk()) beforeFloating(loose);
  return new FloatingBarFrame(parent, this, loose);
}

DockSide BarDockingManager::SideAt(int x, int y) const {
  const wxRect area(frame_.ClientToScreen(wxPoint(0, 0)), frame_.GetClientSize());
  return DockSideAt(x, y, ToScreenRect(area), ToScreenRect(frame_.GetScreenRect()));
}

wxRect BarDockingManager::HintRect(wxWindow* bar, DockSide side) const {
  const wxRect area(frame_.ClientToScreen(wxPoint(0, 0)), frame_.GetClientSize());
  // Docked, the bar is as deep as it is thin now: a lying bar stands up on the left and right.
  const wxSize size = bar->GetSize();
  return ToWxRect(DockHintRect(side, ToScreenRect(area), std::min(size.x, size.y)));
}

void BarDockingManager::BarMoving(wxWindow* bar) {
  wxAuiPaneInfo& pane = GetPane(bar);
  if (!pane.IsOk() || !pane.IsFloating()) return;
  const wxPoint pt = wxGetMousePosition();
  const DockSide side = SideAt(pt.x, pt.y);
  if (side != DockSide::None && DockableOn(pane, side) && CanDockPanel(pane)) {
    ShowHint(HintRect(bar, side));
  } else {
    HideHint();
  }
}

void BarDockingManager::BarDropped(wxWindow* bar) {
  HideHint();
  wxAuiPaneInfo& pane = GetPane(bar);
  if (!pane.IsOk() || !pane.IsFloating()) return;
  const wxPoint pt = wxGetMousePosition();
  const DockSide side = SideAt(pt.x, pt.y);
  if (side == DockSide::None || !DockableOn(pane, side) || !CanDockPanel(pane)) {
    if (pane.frame) pane.FloatingPosition(pane.frame->GetPosition());  // kept for the layout
    return;
  }
  pane.Dock().Direction(AuiDirection(side)).Row(0).Position(0);
  Update();
}

}  // namespace btnforge
