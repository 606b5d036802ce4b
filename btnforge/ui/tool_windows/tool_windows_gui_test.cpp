// The ten tool windows in the frame under Xvfb: their toggles and keys, their controls by
// accessible id, and a control change reaching the document and the view.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/menu.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>
#include <wx/uiaction.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "btnforge/app/command_table.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/language_table.h"
#include "btnforge/app/profile.h"
#include "btnforge/app/tool_windows/tool_window_hooks.h"
#include "btnforge/model/text_params.h"
#include "btnforge/ui/controls/tool_sliders.h"
#include "btnforge/ui/main_frame.h"
#include "btnforge/ui/tool_windows/tool_windows.h"
#include "btnforge/ui/wx_command_ids.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"
#include "common/ui/accessible.h"
#include "common/ui/gui_test_events.h"
#include "common/ui/testing/wx_test_environment.h"

namespace btnforge {
namespace {

using wg::testing::PumpUntil;
using wg::testing::PumpUntilDrawn;

// Runs each test on a real frame with an in-memory profile. The timers are stopped, so a test
// moves the polling on itself through Ticks.
class ToolWindowsTest : public ::testing::Test {
 protected:
  // Needs WG_SOURCE_DIR (for the language files) and WG_BIN_DIR in the environment. The English
  // texts are loaded because the tests compare titles and captions word for word.
  void SetUp() override {
    languages_.ScanLanguageFiles(std::string(std::getenv("WG_SOURCE_DIR")) + "/data", "English");
    frame_ = new CMainFrame(profile_, languages_, std::getenv("WG_BIN_DIR"));
    frame_->StopTimers();
    frame_->SetSplashEnabled(false);
    frame_->SetSize(0, 0, 900, 600);
    frame_->Show();
    EXPECT_TRUE(PumpUntilDrawn(frame_));
    frame_->NewDocument();
    Ticks();
  }
  void TearDown() override {
    // Clears the modified mark first, so the close meets no unsaved change. wx deletes a closed
    // frame later, from the event loop, so the pump waits for that before the profile and language
    // table the frame was given go away.
    frame_->document().SetModified(false);
    frame_->Close(true);
    EXPECT_TRUE(wg::testing::PumpUntilDeleted(frame_));
  }
  // Polls twice with the tick value 1 and waits for the view to be drawn, so a change made in a
  // tool window has reached the document and the picture before a test looks at them.
  void Ticks() {
    frame_->PollTick(1);
    frame_->PollTick(1);
    EXPECT_TRUE(PumpUntilDrawn(frame_->view()));
  }
  ToolWindow& W(ToolWindowId id) { return frame_->toolWindows()->window(id); }
  // Lighting's first "Rotate" slider dragged from its middle to its right end.
  void DragFirstRotateToTheEnd() {
    auto* slider = static_cast<MarkerSlider*>(W(ToolWindowId::Lighting).Control(1090));
    const int w = slider->GetClientSize().x;
    // Down, motion and up make a whole drag. It stops five pixels short of the right edge, and the
    // tests below expect that to count as the full value 1.0.
    wg::testing::SendMouse(slider, wxEVT_LEFT_DOWN, w / 2, 5);
    wg::testing::SendMouse(slider, wxEVT_MOTION, w - 5, 5);
    wg::testing::SendMouse(slider, wxEVT_LEFT_UP, w - 5, 5);
  }
  void Command(int command) {
    wxCommandEvent press(wxEVT_MENU, WxId(command));
    frame_->GetEventHandler()->ProcessEvent(press);
    // Menu check marks are normally refreshed at idle time; this refreshes them at once so that a
    // test can read them straight after the command.
    frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  }

  MemoryProfile profile_;
  // The callback drops whatever text the table hands it.
  LanguageTable languages_{[](const std::string&) {}};
  // Not deleted here: closing the frame in TearDown makes wx destroy it.
  CMainFrame* frame_ = nullptr;
};

TEST_F(ToolWindowsTest, TogglesAndKeysShowAndHideEachWindowWithItsCheckMark) {
  const std::pair<int, ToolWindowId> toggles[] = {
      {cmd::WindowImage, ToolWindowId::Image},     {cmd::WindowText, ToolWindowId::Text},
      {cmd::WindowLight, ToolWindowId::Lighting},  {cmd::WindowDeformation, ToolWindowId::Deformation},
      {cmd::WindowBorders, ToolWindowId::Borders}, {cmd::WindowMaterial, ToolWindowId::Material},
      {cmd::WindowShape, ToolWindowId::Shape},     {cmd::WindowShadow, ToolWindowId::Shadow},
      {cmd::WindowTexture, ToolWindowId::Texture}, {cmd::ViewQuickColors, ToolWindowId::QuickColors},
  };
  wxMenuBar* bar = frame_->GetMenuBar();
  for (const auto& [command, id] : toggles) {
    // Quick Colors is the only window that starts shown. Two toggles bring each window back to its
    // starting state, so the later steps can rely on Image being hidden and Quick Colors shown.
    const bool shown = id == ToolWindowId::QuickColors;
    EXPECT_EQ(W(id).IsShown(), shown) << command;
    Command(command);
    EXPECT_EQ(W(id).IsShown(), !shown) << command;
    EXPECT_EQ(bar->IsChecked(WxId(command)), !shown) << command;
    Command(command);
    EXPECT_EQ(bar->IsChecked(WxId(command)), shown) << command;
  }
  // Alt+I typed in another tool window's edit reaches the frame.
  Command(cmd::WindowText);
  wxKeyEvent alt(wxEVT_CHAR_HOOK);
  alt.m_keyCode = 'I';
  alt.m_altDown = true;
  // Naming the edit as the event's source makes the key look typed there. Image was left hidden by
  // the loop, so finding it shown proves the key got through.
  alt.SetEventObject(W(ToolWindowId::Text).Control(twc::kTextCaption));
  W(ToolWindowId::Text).Control(twc::kTextCaption)->GetEventHandler()->ProcessEvent(alt);
  EXPECT_TRUE(W(ToolWindowId::Image).IsShown());
  // Escape hides a window and keeps its values; Quick Colors too.
  for (ToolWindowId id : {ToolWindowId::Image, ToolWindowId::QuickColors}) {
    wxKeyEvent esc(wxEVT_CHAR_HOOK);
    esc.m_keyCode = WXK_ESCAPE;
    esc.SetEventObject(&W(id));
    W(id).GetEventHandler()->ProcessEvent(esc);
    EXPECT_FALSE(W(id).IsShown());
  }
}

TEST_F(ToolWindowsTest, EveryControlCarriesItsIdNameAndRole) {
  for (ToolWindowId id : kToolWindowOrder) {
    ToolWindow& w = W(id);
    for (const CtlDesc& c : w.core().desc().controls) {
      const wg::AccessibleInfo info = wg::GetAccessibleInfo(w.Control(c.id));
      // The id is the window's table name, a slash and the control number, so control 1090 ends in
      // "/1090".
      EXPECT_EQ(info.id, std::string(w.core().desc().name) + "/" + std::to_string(c.id));
      EXPECT_TRUE(info.set);
    }
  }
  EXPECT_EQ(W(ToolWindowId::Image).GetTitle(), "Image Options");
  EXPECT_EQ(W(ToolWindowId::Deformation).GetTitle(), "Deformation Options");
}

TEST_F(ToolWindowsTest, DraggingARotateSliderRewritesItsCaptionAndTheDocument) {
  Command(cmd::WindowLight);
  DragFirstRotateToTheEnd();
  Ticks();
  // An exact comparison: the end of the slider must give 1.0 itself. The caption still reads 99%,
  // as its scale ends at 99.
  EXPECT_EQ(frame_->document().Params().light1Rotate, 1.0f);
  EXPECT_EQ(W(ToolWindowId::Lighting).Control(1095)->GetLabel(), "Rotate  (99%)");
  EXPECT_TRUE(frame_->document().modified());
  // Saved, the file holds the rotation the caption showed (99/99), as the tool reads it.
  wg::testing::TempDir tmp{"bf_rotate"};
  ASSERT_TRUE(frame_->document().SaveAs(tmp / "rotated.vnb"));
  FILE* info = popen(("'" + wg::testing::BinDir() + "/vnbtool' info '" + tmp / "rotated.vnb" + "'").c_str(), "r");
  ASSERT_NE(info, nullptr);
  std::string rotate;
  char line[256];
  // A later matching line replaces an earlier one, so the last light1.rotate line counts.
  while (std::fgets(line, sizeof line, info))
    if (std::string text = line; text.find(" light1.rotate ") != std::string::npos) rotate = text;
  pclose(info);
  ASSERT_FALSE(rotate.empty());
  // The number follows the last space, and atof ignores the newline fgets kept. The tolerance is
  // half a step of 1/99 (about 0.0101), so a file holding 98/99, about 0.990, would fail.
  EXPECT_NEAR(std::atof(rotate.substr(rotate.rfind(' ') + 1).c_str()), 99.0 / 99, 0.005) << rotate;
}

// Ctrl+Z typed through the X server while the caption edit has the focus undoes the last
// change of the document (the edit itself has no undo of its own to take the key).
TEST_F(ToolWindowsTest, CtrlZTypedInTheCaptionEditUndoesTheLastChange) {
  Command(cmd::WindowLight);
  Command(cmd::WindowText);
  frame_->PollTick(2);  // the snapshot before the change
  const float before = frame_->document().Params().light1Rotate;
  DragFirstRotateToTheEnd();
  Ticks();
  ASSERT_EQ(frame_->document().Params().light1Rotate, 1.0f);
  // If the rotation had started at 1.0, the undo check below would pass without any undo.
  ASSERT_NE(before, 1.0f);
  auto* edit = static_cast<wxTextCtrl*>(W(ToolWindowId::Text).Control(twc::kTextCaption));
  // The simulated key goes to whichever window has the X server's keyboard focus, so the window is
  // raised and the edit focused, and the test waits for both before typing.
  W(ToolWindowId::Text).Raise();
  edit->SetFocus();
  // The X server gives the window the keyboard.
  ASSERT_TRUE(PumpUntil([&] { return W(ToolWindowId::Text).IsActive() && wxWindow::FindFocus() == edit; }))
      << "active " << W(ToolWindowId::Text).IsActive() << ", focus on the edit " << (wxWindow::FindFocus() == edit);
  wxUIActionSimulator sim;
  sim.Char('Z', wxMOD_CONTROL);
  // The key's trip through the X server.
  EXPECT_TRUE(PumpUntil([&] { return frame_->document().Params().light1Rotate == before; }))
      << frame_->document().Params().light1Rotate << ", want " << before;
  // Further polls must not carry the slider's 1.0 back into the document after the undo.
  Ticks();
  EXPECT_EQ(frame_->document().Params().light1Rotate, before);
}

TEST_F(ToolWindowsTest, ATwoLineCaptionAddedTwiceAndTheFirstRemovedLeavesOneLabel) {
  ToolWindow& text = W(ToolWindowId::Text);
  auto* edit = static_cast<wxTextCtrl*>(text.Control(twc::kTextCaption));
  // SetValue sends a text event, as typing does, which is how the caption reaches the model;
  // ChangeValue would send none.
  edit->SetValue("One\nTwo");  // the user's typing
  auto click = [&](int id) {
    // The event starts at the button and, being a command event, travels up to the tool window, as
    // a real click's would.
    wxCommandEvent e(wxEVT_BUTTON, id);
    e.SetEventObject(text.Control(id));
    text.Control(id)->GetEventHandler()->ProcessEvent(e);
  };
  click(twc::kTextAdd);
  click(twc::kTextAdd);
  // Selects the first label directly in the model, without a click on the list. Two equal labels
  // exist now, so removing one must leave exactly one.
  text.core().model().User(twc::kTextLabels).sel = 0;
  click(twc::kTextRemove);
  Ticks();
  // The edit's "\n" is stored as "\r\n" in the document. Removing a label leaves the caption
  // itself alone.
  EXPECT_EQ(NavbarLabels(frame_->document().Params().text), std::vector<std::string>{"One\r\nTwo"});
  EXPECT_EQ(Caption(frame_->document().Params().text), "One\r\nTwo");
}

}  // namespace
}  // namespace btnforge
