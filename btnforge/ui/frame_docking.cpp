#include "btnforge/ui/frame_docking.h"

#include <wx/display.h>
#include <wx/frame.h>
#include <wx/toolbar.h>

#include <vector>

#include "btnforge/ui/screen_rect.h"
#include "common/ui/first_show.h"

namespace btnforge {
namespace {

constexpr const char* kToolbarPane = "ToolBar";
constexpr const char* kTemplatePane = "TemplateLibrary";
constexpr const char* kViewPane = "View";
constexpr int kTemplateBarWidth = 500;

bool Upright(int side) { return side == wxAUI_DOCK_LEFT || side == wxAUI_DOCK_RIGHT; }

wxAuiPaneInfo TemplatePane(const wxString& caption) {
  return wxAuiPaneInfo()
      .Name(kTemplatePane)
      .Caption(caption)
      .Right()
      .BestSize(kTemplateBarWidth, -1)
      .CloseButton(true)
      .MaximizeButton(false)
      .PinButton(false)
      .Floatable(false)
      .Movable(false)
      .TopDockable(false)
      .BottomDockable(false)
      .LeftDockable(false);
}

}  // namespace

FrameDocking::FrameDocking(wxFrame& frame, wxWindow& view, wxToolBar& toolbar)
    : frame_(frame), toolbar_(toolbar), lyingSize_(toolbar.GetBestSize()), manager_(frame) {
  // A docked bar may take most of the frame: the template bar's 500 pixels beside a narrow view.
  manager_.SetDockSizeConstraint(0.75, 0.75);
  manager_.AddPane(&view, wxAuiPaneInfo().Name(kViewPane).CenterPane().PaneBorder(false));
  manager_.AddPane(&toolbar_, wxAuiPaneInfo()
                                  .Name(kToolbarPane)
                                  .Caption(toolbar_.GetName())
                                  .ToolbarPane()
                                  .Top()
                                  .Gripper()
                                  .CloseButton(false));
  // After every arrangement (a drag, a restored layout) the toolbar follows its side. Coming
  // loose it lies down before its floating frame is made, and the frame takes the bar's size:
  // with a minimum or a size of its own the frame would fit itself once shown, to what the bar
  // asked for while it stood upright (far too tall).
  manager_.beforeFloating = [this](wxAuiPaneInfo& pane) {
    if (pane.window != &toolbar_) return;
    FitToolbarToItsSide();
    pane.MinSize(wxDefaultSize).FloatingSize(wxDefaultSize);
  };
  manager_.Bind(wxEVT_AUI_RENDER, [this](wxAuiManagerEvent& e) {
    e.Skip();
    FitToolbarToItsSide();
  });
  // At its first show the frame and its menu bar still stand at the toolkit's stand-in sizes;
  // their real ones have come once that show is handled.
  wg::OnFirstShow(frame_, [this] {
    frame_.CallAfter([this] {
      frameOnScreen_ = true;
      KeepFloatingToolbarInView();
      Arrange();
    });
  });
  Arrange();
}

FrameDocking::~FrameDocking() { manager_.UnInit(); }

void FrameDocking::SetTemplateBar(wxWindow* bar, const wxString& caption, bool shown) {
  if (templateBar_ && templateBar_ != bar) {
    manager_.DetachPane(templateBar_);
    templateBar_->Destroy();
  }
  templateBar_ = bar;
  if (bar) manager_.AddPane(bar, TemplatePane(caption).Show(shown));
  Arrange();
}

bool FrameDocking::Show(wxWindow* bar, bool shown) {
  if (!bar || (bar != templateBar_ && bar != &toolbar_)) return false;
  manager_.GetPane(bar).Show(shown);
  Arrange();
  return true;
}

bool FrameDocking::IsShown(wxWindow* bar) {
  if (!bar) return false;
  if (bar != templateBar_ && bar != &toolbar_) return bar->IsShown();
  return manager_.GetPane(bar).IsShown();
}

void FrameDocking::Arrange() {
  wxAuiPaneInfo& pane = manager_.GetPane(&toolbar_);
  const bool waiting = !frameOnScreen_ && pane.IsFloating() && pane.IsShown();
  if (waiting) pane.Hide();
  manager_.Update();
  if (waiting) pane.Show();  // shown as far as the layout goes; its floating frame comes later
}

void FrameDocking::KeepFloatingToolbarInView() {
  wxAuiPaneInfo& pane = manager_.GetPane(&toolbar_);
  if (!pane.IsFloating()) return;
  std::vector<ScreenRect> areas;
  for (unsigned i = 0; i < wxDisplay::GetCount(); ++i) areas.push_back(ToScreenRect(wxDisplay(i).GetClientArea()));
  // Moved, it leaves the frame's title and menu bars free: from the frame's top to its docking
  // area's.
  const wxRect frame = frame_.GetScreenRect();
  const ScreenRect bars{frame.GetLeft(), frame.GetTop(), frame.GetRight() + 1, frame_.ClientToScreen(wxPoint(0, 0)).y};
  // Without a saved size the floating frame is about the bar's size with a caption.
  const wxSize size = pane.floating_size.IsFullySpecified() ? pane.floating_size : lyingSize_ + wxSize(16, 24);
  const ScreenRect moved = MoveIntoView(ToScreenRect({pane.floating_pos, size}), areas, bars);
  pane.FloatingPosition(moved.left, moved.top);
}

std::string FrameDocking::Layout() { return manager_.SavePerspective().utf8_string(); }

void FrameDocking::RestoreLayout(const std::string& layout) {
  if (layout.empty()) return;
  // The captions are today's (the language may have changed since).
  const wxString toolbarCaption = manager_.GetPane(&toolbar_).caption;
  const wxString templateCaption = templateBar_ ? manager_.GetPane(templateBar_).caption : wxString();
  if (!manager_.LoadPerspective(wxString::FromUTF8(layout), false)) return;
  manager_.GetPane(kViewPane).Show();
  manager_.GetPane(&toolbar_).Caption(toolbarCaption);
  if (templateBar_) {
    wxAuiPaneInfo& pane = manager_.GetPane(templateBar_);
    // Right only, whatever the text said.
    pane.Caption(templateCaption).Right().Floatable(false).Movable(false);
  }
  if (frameOnScreen_) KeepFloatingToolbarInView();  // else once the frame is on the screen
  FitToolbarToItsSide();
  Arrange();
}

void FrameDocking::KeepTemplateBarDocked() {
  if (!templateBar_) return;
  wxAuiPaneInfo& pane = manager_.GetPane(templateBar_);
  if (pane.IsOk() && (pane.IsFloating() || pane.dock_direction != wxAUI_DOCK_RIGHT)) {
    pane.Dock().Right();
    Arrange();
  }
}

int FrameDocking::ToolbarSide() {
  const wxAuiPaneInfo& pane = manager_.GetPane(&toolbar_);
  return pane.IsFloating() ? wxAUI_DOCK_NONE : pane.dock_direction;
}

void FrameDocking::FitToolbarToItsSide() {
  wxAuiPaneInfo& pane = manager_.GetPane(&toolbar_);
  if (!pane.IsOk()) return;
  const bool upright = !pane.IsFloating() && Upright(pane.dock_direction);
  if (upright == toolbar_.HasFlag(wxTB_VERTICAL)) return;
  long style = toolbar_.GetWindowStyleFlag() & ~(wxTB_HORIZONTAL | wxTB_VERTICAL);
  toolbar_.SetWindowStyleFlag(style | (upright ? wxTB_VERTICAL : wxTB_HORIZONTAL));
  // Standing, the buttons take as much room downwards as they took across lying, and the other
  // way round (GTK reports the new size only once it has laid the bar out again).
  const wxSize best = upright ? wxSize(lyingSize_.y, lyingSize_.x) : lyingSize_;
  toolbar_.InvalidateBestSize();
  toolbar_.SetMinSize(best);
  toolbar_.SetSize(best);
  pane.BestSize(best).MinSize(best).FloatingSize(wxDefaultSize).GripperTop(upright);
  // Arranged again once this arrangement is over.
  frame_.CallAfter([this] { Arrange(); });
}

}  // namespace btnforge
