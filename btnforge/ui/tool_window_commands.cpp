// The frame's ten tool windows: created with the frame, all hidden but Quick Colors, which
// shows once the frame is on the screen; shown and hidden by their commands with the check
// marks following, reached by the frame's keys, and Quick Colors kept 50 pixels from the
// frame's left and bottom edges.
#include <wx/event.h>

#include "btnforge/app/command_table.h"
#include "btnforge/model/text_raster.h"
#include "btnforge/ui/command_bars.h"
#include "btnforge/ui/main_frame.h"
#include "btnforge/ui/tool_windows/tool_windows.h"
#include "common/ui/first_show.h"
#include "common/ui/message_box.h"

namespace btnforge {

namespace {

constexpr std::pair<int, ToolWindowId> kToggles[] = {
    {cmd::WindowImage, ToolWindowId::Image},     {cmd::WindowText, ToolWindowId::Text},
    {cmd::WindowLight, ToolWindowId::Lighting},  {cmd::WindowDeformation, ToolWindowId::Deformation},
    {cmd::WindowBorders, ToolWindowId::Borders}, {cmd::WindowMaterial, ToolWindowId::Material},
    {cmd::WindowShape, ToolWindowId::Shape},     {cmd::WindowShadow, ToolWindowId::Shadow},
    {cmd::WindowTexture, ToolWindowId::Texture}, {cmd::ViewQuickColors, ToolWindowId::QuickColors},
};

constexpr int kQuickColorsInset = 50;

}  // namespace

void CMainFrame::CreateToolWindows() {
  tools_ = std::make_unique<ToolWindows>(this, &languages_, DefaultTextEngine().ScalableFamilies());
  polling_.SetToolWindows(*tools_);
  colorButtons_ = tools_.get();
  tools_->SetKeyForwarder([this](wxKeyEvent& e) {
    const int command = CommandForKey(e);
    return command != 0 && router_.Run(command);
  });
  tools_->SetMessageShower([this](const std::string& m) { wg::ShowMessage(wxString::FromUTF8(m), wxOK, this); });
  for (const auto& [command, id] : kToggles) {
    ToolWindow* w = &tools_->window(id);
    router_.Register(command, [w] { w->Show(!w->IsShown()); }, nullptr, [w] { return w->IsShown(); });
  }
  auto place = [this](wxEvent& e) {
    ToolWindow& quick = tools_->window(ToolWindowId::QuickColors);
    const wxRect frame = GetScreenRect();
    quick.Move(frame.GetLeft() + kQuickColorsInset, frame.GetBottom() - kQuickColorsInset - quick.GetSize().y);
    e.Skip();
  };
  Bind(wxEVT_SIZE, place);
  Bind(wxEVT_MOVE, place);
  // Quick Colors shows after the frame: a window manager keeps a tool window above its frame
  // only when the frame was on the screen first (shown before it, it stays under the frame).
  wg::OnFirstShow(*this, [this] { tools_->window(ToolWindowId::QuickColors).Show(); });
}

}  // namespace btnforge
