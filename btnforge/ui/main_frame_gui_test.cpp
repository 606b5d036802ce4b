// The button program's frame under a real X server (Xvfb, 24 bits): rendering into the view,
// the polling loop with a fake tool window, undo and redo, the file commands, the profile, and
// the program itself started on a document.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/clipbrd.h>
#include <wx/panel.h>
#include <wx/process.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/uiaction.h>
#include <wx/utils.h>

#include <gtk/gtk.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "btnforge/model/button_document.h"
#include "btnforge/model/test_blocks.h"
#include "btnforge/model/text_params.h"
#include "btnforge/app/command_table.h"
#include "btnforge/ui/wx_command_ids.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/language_table.h"
#include "btnforge/ui/controls/color_buttons.h"
#include "btnforge/ui/main_frame.h"
#include "btnforge/ui/toolbar_art.h"
#include "btnforge/ui/tool_windows/tool_windows.h"
#include "btnforge/app/profile.h"
#include "common/testing/files.h"
#include "common/ui/testing/wx_test_environment.h"
#include "common/ui/accessible.h"
#include "common/ui/color_bar.h"
#include "common/ui/gui_test_events.h"
#include "common/ui/testing/screen_checks.h"
#include "common/ui/toolkit_workarounds.h"

namespace btnforge {
namespace {

namespace fs = std::filesystem;

fs::path TempDir() {
  static const fs::path dir = [] {
    fs::path d = fs::temp_directory_path() / ("bfgui_" + std::to_string(::getpid()));
    fs::create_directories(d);
    return d;
  }();
  return dir;
}

std::string MessageLogPath() { return (TempDir() / "messages.log").string(); }

std::string ReadMessages() { return wg::testing::ReadFile(MessageLogPath()); }

// Messages the frame shows are written to a log instead of opening a box.
class WxEnvironment : public wg::testing::WxTestEnvironment {
 public:
  WxEnvironment() : WxTestEnvironment("bf_ui_gui_test", true) {}
  void SetUp() override {
    setenv("WG_MESSAGE_LOG", MessageLogPath().c_str(), 1);
    WxTestEnvironment::SetUp();
  }
  void TearDown() override {
    WxTestEnvironment::TearDown();
    fs::remove_all(TempDir());
  }
};
const auto* const env = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

using wg::testing::PumpUntil;
using wg::testing::PumpUntilDeleted;
using wg::testing::PumpUntilDrawn;

// A pleasant test design: a rounded relief button with a caption.
ButtonParams TestDesign(int hueShift = 0) {
  ButtonParams p = testing::ReliefBlock(2, 160, 48);
  p.light1Color = wg::HslColor(static_cast<float>(150 + hueShift), 200, 150);
  p.background = 0x00F0E0D0;
  SetCaption(p.text, "Hello");
  SetFaceName(p.text, "DejaVu Sans");
  p.text.pointSize = 14;
  p.alignH = 1;
  p.alignV = 1;
  p.text.style = 2;
  p.text.color = wg::HslColor(0, 0, 240);
  return p;
}
// The design's background as the screen shows it (COLORREF 0x00F0E0D0 is RGB D0 E0 F0).
constexpr uint32_t kBackground = 0xD0E0F0u;

std::string WriteDocument(const std::string& name, const ButtonParams& p) {
  ButtonDocument doc;
  doc.params = p;
  const std::string path = (TempDir() / name).string();
  EXPECT_TRUE(doc.Save(path).ok);
  return path;
}

// Renders carry a little jitter: two renders of one design differ by a few levels.
bool Near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 6) return false;
  }
  return true;
}

// A tool window that changes the first light's colour when told to.
struct FakeLightingWindow : NoToolWindows {
  bool change = false;
  float hue = 0;
  int pushes = 0;
  void Push(ToolGroup g, const ButtonParams&) override { pushes += g == ToolGroup::Lighting; }
  bool Pull(ToolGroup g, ButtonParams& p, bool& colourChanged) override {
    if (g != ToolGroup::Lighting || !change) return false;
    change = false;
    p.light1Color.h = hue;
    colourChanged = true;
    return true;
  }
};

class FrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    languages_.ScanLanguageFiles(std::string(std::getenv("WG_SOURCE_DIR")) + "/data", "English");
    frame_ = new CMainFrame(profile_, languages_, std::getenv("WG_BIN_DIR"));
    frame_->StopTimers();
    frame_->SetSplashEnabled(false);
    frame_->SetSize(0, 0, 1280, 600);  // the view keeps 780 pixels beside the template bar
    frame_->Show();
    EXPECT_TRUE(PumpUntilDrawn(frame_));
  }
  void TearDown() override {
    frame_->document().SetModified(false);
    frame_->Close(true);
    EXPECT_TRUE(PumpUntilDeleted(frame_));
  }
  // Two ticks: the first renders, the second shows the new picture.
  void Ticks(int timer = 1) {
    frame_->PollTick(timer);
    frame_->PollTick(1);
    EXPECT_TRUE(PumpUntilDrawn(frame_->view()));
  }
  void Command(int command) {
    wxCommandEvent press(wxEVT_MENU, WxId(command));
    frame_->GetEventHandler()->ProcessEvent(press);
  }
  // Waits until the view's centre shows a colour `wanted` takes (`what` names it), with the
  // document's background at the view's corner; the centre's last colour into `centre`.
  ::testing::AssertionResult CentreShows(const std::function<bool(uint32_t)>& wanted, const std::string& what,
                                         uint32_t* centre = nullptr) {
    return wg::testing::ScreenShows(frame_->view(), [&](const wxImage& shot) {
      const uint32_t middle = wg::testing::PixelAt(shot, shot.GetWidth() / 2, shot.GetHeight() / 2);
      const uint32_t corner = wg::testing::PixelAt(shot, 2, 2);
      if (centre) *centre = middle;
      return (corner == kBackground && wanted(middle) ? ::testing::AssertionSuccess() : ::testing::AssertionFailure())
             << "corner " << wg::testing::HexColour(corner) << ", want " << wg::testing::HexColour(kBackground)
             << "; centre " << wg::testing::HexColour(middle) << ", want " << what;
    });
  }
  // Waits until the view shows the button on the document's background: the centre's colour.
  ::testing::AssertionResult ShowsButton(uint32_t* centre) {
    return CentreShows([](uint32_t c) { return c != kBackground; }, "the button", centre);
  }

  MemoryProfile profile_;
  NoToolWindows none_;
  LanguageTable languages_{[](const std::string&) {}};
  CMainFrame* frame_ = nullptr;
};

TEST_F(FrameTest, OpenedDocumentIsShownCentredWithItsTitle) {
  const std::string path = WriteDocument("shown.vnb", TestDesign());
  ASSERT_TRUE(frame_->OpenDocument(path));
  EXPECT_EQ(frame_->GetTitle(), "shown.vnb - Vantor Button");
  EXPECT_FALSE(frame_->document().modified());
  Ticks();
  wxImage shot;
  EXPECT_TRUE(wg::testing::ScreenShows(frame_->view(), [](const wxImage& img) {
    const int cx = img.GetWidth() / 2, cy = img.GetHeight() / 2;
    // Around the picture: the document's background. Inside: the button, not the background,
    // both left and right of the centre.
    return wg::testing::PixelChecks(img)
        .Is(2, 2, kBackground, "corner")
        .Is(img.GetWidth() - 3, img.GetHeight() - 3, kBackground, "far corner")
        .IsNot(cx - 60, cy, kBackground, "left of the centre")
        .IsNot(cx + 60, cy, kBackground, "right of the centre")
        .Is(cx - 110, cy, kBackground, "beside the button");
  }, &shot));
  shot.SaveFile((TempDir() / "view.png").string(), wxBITMAP_TYPE_PNG);
  if (const char* keep = std::getenv("WG_KEEP_SHOTS")) shot.SaveFile(std::string(keep) + "/view.png", wxBITMAP_TYPE_PNG);
  // A window smaller than the picture shows its middle part.
  ButtonParams wide = TestDesign();
  wide.width = 1000;
  ASSERT_TRUE(frame_->OpenDocument(WriteDocument("wide.vnb", wide)));
  Ticks();
  ASSERT_LT(frame_->view()->GetClientSize().x, 1000);
  EXPECT_TRUE(wg::testing::ScreenShows(frame_->view(), [](const wxImage& small) {
    return wg::testing::PixelChecks(small)
        .IsNot(1, small.GetHeight() / 2, kBackground, "left edge")
        .IsNot(small.GetWidth() - 2, small.GetHeight() / 2, kBackground, "right edge")
        .Is(small.GetWidth() / 2, 3, kBackground, "above the button");
  }));
}

TEST_F(FrameTest, ChangeIsRenderedThenUndoneAndRedone) {
  const std::string path = WriteDocument("undo.vnb", TestDesign());
  ASSERT_TRUE(frame_->OpenDocument(path));
  FakeLightingWindow tools;
  frame_->SetToolWindows(tools);
  Ticks(2);  // first snapshot
  EXPECT_EQ(tools.pushes, 1);
  EXPECT_FALSE(frame_->document().CanUndo());
  uint32_t before = 0, after = 0;
  ASSERT_TRUE(ShowsButton(&before));

  tools.change = true;
  tools.hue = 20;
  Ticks(1);
  EXPECT_TRUE(frame_->document().modified());
  EXPECT_TRUE(CentreShows([&](uint32_t c) { return !Near(c, before); }, "not near " + wg::testing::HexColour(before), &after));
  Ticks(2);
  ASSERT_TRUE(frame_->document().CanUndo());

  frame_->Undo();
  EXPECT_EQ(frame_->document().SyncFlag(), 1);
  Ticks(1);
  EXPECT_TRUE(CentreShows([&](uint32_t c) { return Near(c, before); }, "near " + wg::testing::HexColour(before)));
  EXPECT_EQ(tools.pushes, 2);  // the earlier design went back into the windows
  ASSERT_TRUE(frame_->document().CanRedo());
  frame_->Redo();
  Ticks(1);
  EXPECT_TRUE(CentreShows([&](uint32_t c) { return Near(c, after); }, "near " + wg::testing::HexColour(after)));
  frame_->SetToolWindows(none_);  // the fake dies with this test
}

TEST_F(FrameTest, UndoStoresAChangeMadeSinceTheLastSnapshot) {
  ASSERT_TRUE(frame_->OpenDocument(WriteDocument("quick.vnb", TestDesign())));
  FakeLightingWindow tools;
  frame_->SetToolWindows(tools);
  Ticks(2);
  tools.change = true;
  tools.hue = 40;
  Ticks(1);  // changed, no 500 ms tick yet
  ASSERT_TRUE(frame_->document().CanUndo());
  frame_->Undo();
  EXPECT_FLOAT_EQ(frame_->document().Params().light1Color.h, 150);
  frame_->Redo();
  EXPECT_FLOAT_EQ(frame_->document().Params().light1Color.h, 40);
  frame_->SetToolWindows(none_);
}

TEST_F(FrameTest, FailedOpenKeepsEverything) {
  const std::string good = WriteDocument("good.vnb", TestDesign(30));
  ASSERT_TRUE(frame_->OpenDocument(good));
  frame_->document().SetModified(true);
  const std::string bad = (TempDir() / "bad.vnb").string();
  std::ofstream(bad, std::ios::binary) << "not a button document at all";
  const std::string empty = (TempDir() / "empty.vnb").string();
  std::ofstream(empty, std::ios::binary).close();
  for (const std::string& path : {bad, empty, (TempDir() / "missing.vnb").string()}) {
    fs::remove(MessageLogPath());
    EXPECT_FALSE(frame_->OpenDocument(path)) << path;
    EXPECT_FALSE(ReadMessages().empty()) << path;
    EXPECT_EQ(frame_->GetTitle(), "good.vnb - Vantor Button");
    EXPECT_TRUE(frame_->document().modified());
    EXPECT_FLOAT_EQ(frame_->document().Params().light1Color.h, 180);
  }
  EXPECT_EQ(frame_->recentFiles().front(), fs::absolute(good).string());
}

TEST_F(FrameTest, SaveAsWritesTheDocumentAndKeepsFourRecentFiles) {
  const ButtonParams design = TestDesign(10);
  std::vector<std::string> paths;
  for (int i = 0; i < 5; ++i) paths.push_back(WriteDocument("r" + std::to_string(i) + ".vnb", design));
  for (const std::string& p : paths) ASSERT_TRUE(frame_->OpenDocument(p));
  ASSERT_EQ(frame_->recentFiles().size(), 4u);
  EXPECT_EQ(frame_->recentFiles().front(), paths[4]);
  EXPECT_EQ(frame_->recentFiles().back(), paths[1]);

  const std::string saved = (TempDir() / "saved.vnb").string();
  frame_->document().SetModified(true);
  ASSERT_TRUE(frame_->document().SaveAs(saved));
  EXPECT_FALSE(frame_->document().modified());
  ButtonDocument reread;
  ASSERT_TRUE(reread.Load(saved).ok);
  EXPECT_EQ(std::memcmp(&reread.params, &design, sizeof design), 0);
  // A save that cannot be written says so and leaves the document as it was.
  fs::remove(MessageLogPath());
  EXPECT_FALSE(frame_->document().SaveAs((TempDir() / "no/such/dir/x.vnb").string()));
  EXPECT_NE(ReadMessages().find("Can't open file "), std::string::npos);
  EXPECT_EQ(frame_->document().path(), saved);
}

TEST_F(FrameTest, NewDocumentComesFromTheDefaultTemplate) {
  frame_->NewDocument();
  EXPECT_EQ(frame_->GetTitle(), "Untitled - Vantor Button");
  EXPECT_EQ(Caption(frame_->document().Params().text), "your text");
  EXPECT_EQ(frame_->document().SyncFlag(), 1);
  EXPECT_FALSE(frame_->document().modified());
  Ticks(2);
  EXPECT_FALSE(frame_->document().modified());
  EXPECT_FALSE(frame_->document().CanUndo());
}

TEST_F(FrameTest, IncreasedSizeShowsTheFourTimesPicture) {
  ASSERT_TRUE(frame_->OpenDocument(WriteDocument("zoom.vnb", TestDesign())));
  Ticks();
  // At actual size 200 pixels right of the centre is background; at four times it is button.
  const wxSize size = frame_->view()->GetClientSize();
  const int x = size.x / 2 + 200, y = size.y / 2;
  EXPECT_TRUE(wg::testing::ScreenShows(frame_->view(), [&](const wxImage& actual) {
    return wg::testing::PixelChecks(actual).IsNot(size.x / 2, y, kBackground, "centre").Is(x, y, kBackground, "right of the button");
  }));
  frame_->SetZoom(1);
  Ticks();
  EXPECT_TRUE(wg::testing::ScreenShows(frame_->view(), [&](const wxImage& big) {
    return wg::testing::PixelChecks(big).IsNot(x, y, kBackground, "inside the four times button");
  }));
  frame_->SetZoom(0);
}

TEST_F(FrameTest, SettingsAndPlacementGoToTheProfileOnClose) {
  MemoryProfile profile;
  auto* frame = new CMainFrame(profile, languages_, std::getenv("WG_BIN_DIR"));
  frame->StopTimers();
  frame->SetSplashEnabled(false);
  frame->settings().jpg_q = 61;
  frame->settings().gif_c = 2;
  frame->settings().exp_f = "/tmp/";
  frame->SetSize(30, 40, 500, 400);
  frame->Show();
  EXPECT_TRUE(PumpUntilDrawn(frame));
  frame->Close(true);
  EXPECT_TRUE(PumpUntilDeleted(frame));
  EXPECT_EQ(profile.GetInt("VnbOpt", "jpg_q", 0), 61);
  EXPECT_EQ(profile.GetInt("VnbOpt", "gif_c", 0), 2);
  EXPECT_EQ(profile.GetString("VnbOpt", "exp_f", ""), "/tmp/");
  EXPECT_EQ(profile.GetInt("DefWnd", "zoom", -1), 0);
  EXPECT_TRUE(profile.Has("DefWnd", "cx"));
  auto* again = new CMainFrame(profile, languages_, std::getenv("WG_BIN_DIR"));
  again->StopTimers();
  EXPECT_EQ(again->settings().jpg_q, 61);
  EXPECT_EQ(again->settings().exp_f, "/tmp/");
  again->Destroy();
  EXPECT_TRUE(PumpUntilDeleted(again));
}

TEST_F(FrameTest, MenusAndToolbarFollowTheTables) {
  wxMenuBar* bar = frame_->GetMenuBar();
  ASSERT_EQ(bar->GetMenuCount(), 6u);
  EXPECT_EQ(bar->GetMenuLabel(4), "&Kestrel!");
  wxMenuItem* exportItem = bar->FindItem(WxId(cmd::ExportButtonImage));
  ASSERT_NE(exportItem, nullptr);
  EXPECT_EQ(exportItem->GetItemLabel(), "&Export Button Image...\tCtrl+E");
  EXPECT_EQ(exportItem->GetHelp(), "Export the active Image");
  EXPECT_EQ(frame_->GetToolBar()->GetToolsCount(), 25);  // 21 buttons and 4 separators
  frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(bar->IsChecked(WxId(cmd::ViewActualSize)));
  EXPECT_FALSE(bar->IsChecked(WxId(cmd::ViewIncreasedSize)));
  EXPECT_FALSE(bar->IsEnabled(WxId(cmd::EditUndo)));
}

// Menu, toolbar and keys reach the command's owner through one router; commands nobody
// serves yet are greyed; every control carries its accessible id.
TEST_F(FrameTest, CommandsReachTheirOwnersAndCarryAccessibleIds) {
  ASSERT_TRUE(frame_->OpenDocument(WriteDocument("zoom.vnb", TestDesign())));
  Ticks();
  wxCommandEvent press(wxEVT_MENU, WxId(cmd::ViewIncreasedSize));
  frame_->GetEventHandler()->ProcessEvent(press);
  EXPECT_EQ(frame_->zoom(), 1);
  Ticks();
  frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  wxMenuBar* bar = frame_->GetMenuBar();
  EXPECT_TRUE(bar->IsChecked(WxId(cmd::ViewIncreasedSize)));
  EXPECT_FALSE(bar->IsChecked(WxId(cmd::ViewActualSize)));
  EXPECT_TRUE(frame_->GetToolBar()->GetToolState(WxId(cmd::ViewIncreasedSize)));
  for (int served : {cmd::BatchExport, cmd::ExportSettings, cmd::SaveAsTemplate}) {
    EXPECT_TRUE(bar->IsEnabled(WxId(served))) << served;
  }
  EXPECT_TRUE(bar->IsEnabled(WxId(cmd::FileMru1)));  // the opened document is listed
  // The toolbar button's label is its tooltip, so GTK gives it a name.
  EXPECT_EQ(frame_->GetToolBar()->FindById(WxId(cmd::FileNew))->GetLabel(), "New Project");
  EXPECT_EQ(wg::GetAccessibleInfo(frame_).id, "MainFrame");
  EXPECT_EQ(wg::GetAccessibleInfo(frame_).name, "zoom.vnb - Vantor Button");
  EXPECT_EQ(wg::GetAccessibleInfo(frame_->view()).value, "650 x 202");  // the 160 x 48 button four times, with its shadow
  EXPECT_EQ(wg::GetAccessibleInfo(frame_->GetStatusBar()).id, "MainFrame/StatusBar");
  // Nobody to run the command: nothing happens.
  wxCommandEvent greyed(wxEVT_MENU, WxId(cmd::WindowImage));
  frame_->GetEventHandler()->ProcessEvent(greyed);
  frame_->commands().Register(cmd::WindowImage, [] {});
  frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(bar->IsEnabled(WxId(cmd::WindowImage)));  // one registration serves it
}

TEST_F(FrameTest, PromptsAndTooltipsComeFromTheLanguageFile) {
  EXPECT_EQ(frame_->ToolTip(57600), "New Project");
  EXPECT_EQ(frame_->StatusPrompt(32791), "Export the active Image");
  EXPECT_EQ(frame_->ToolTip(32822), "");  // Shadow has no tooltip key
}

TEST_F(FrameTest, ExportWritesTheViewsPictureBySettings) {
  ASSERT_TRUE(frame_->OpenDocument(WriteDocument("export.vnb", TestDesign())));
  Ticks();
  const fs::path dir = TempDir() / "export";
  fs::create_directories(dir);
  frame_->settings().png_bit = 2;
  frame_->ExportToFile(3, (dir / "a.png").string());
  frame_->settings().gif_tran = 1;
  frame_->ExportToFile(1, (dir / "a.gif").string());
  fs::remove(MessageLogPath());
  frame_->ExportToFile(-1, (dir / "a.jpeg").string());
  EXPECT_EQ(ReadMessages(), "Unsuppoted file extension\n----\n");
  std::string out;
  {
    const std::string cmd = "/usr/bin/python3 -c \"from PIL import Image\n"
                            "a = Image.open('" + (dir / "a.png").string() + "')\n"
                            "g = Image.open('" + (dir / "a.gif").string() + "')\n"
                            "print(a.mode, a.size, g.info.get('transparency'), a.getpixel((0, 0))[3], "
                            "a.getpixel((a.size[0] // 2, a.size[1] // 2))[3])\"";
    FILE* p = popen(cmd.c_str(), "r");
    char buf[256] = {};
    ASSERT_NE(fgets(buf, sizeof buf, p), nullptr);
    pclose(p);
    out = buf;
  }
  // The padded canvas of a 160 x 48 button with its shadow: transparent corner, opaque middle.
  EXPECT_EQ(out, "RGBA (170, 58) 0 0 255\n");
  EXPECT_FALSE(frame_->document().modified());
}

// Runs an outside program to its end while this process goes on serving the clipboard.
class OutsideProgram : public wxProcess {
 public:
  bool Run(const wxString& command) {
    if (wxExecute(command, wxEXEC_ASYNC, this) <= 0) return false;
    return wg::testing::PumpUntil([this] { return done_; });
  }
  void OnTerminate(int, int) override { done_ = true; }

 private:
  bool done_ = false;
};

TEST_F(FrameTest, CopyImageLeavesTheComposedPictureForOutsideReaders) {
  ASSERT_TRUE(frame_->OpenDocument(WriteDocument("copy.vnb", TestDesign())));
  Ticks();
  if (wxTheClipboard->Open()) {
    wxTheClipboard->Clear();
    wxTheClipboard->Close();
  }
  Command(cmd::EditCopyImage);
  EXPECT_FALSE(wxIsBusy());
  EXPECT_FALSE(frame_->document().modified());
  // Read back in the process: a bitmap of the padded canvas (160 x 48 with its shadow).
  wxBitmapDataObject data;
  ASSERT_TRUE(wxTheClipboard->Open());
  EXPECT_TRUE(wxTheClipboard->IsSupported(wxDF_BITMAP));
  EXPECT_TRUE(wxTheClipboard->GetData(data));
  wxTheClipboard->Close();
  EXPECT_EQ(data.GetBitmap().GetSize(), wxSize(170, 58));
  // And from outside: decoded at that size, its middle pixel the view's.
  const std::string file = (TempDir() / "clip.png").string();
  OutsideProgram xclip;
  ASSERT_TRUE(xclip.Run("sh -c \"xclip -selection clipboard -t image/png -o > '" + file + "'\""));
  wxImage decoded;
  ASSERT_TRUE(decoded.LoadFile(file, wxBITMAP_TYPE_PNG));
  ASSERT_EQ(decoded.GetSize(), wxSize(170, 58));
  const uint32_t copied = wg::testing::PixelAt(decoded, 85, 29);
  EXPECT_TRUE(CentreShows([&](uint32_t c) { return Near(c, copied); }, "near the copied " + wg::testing::HexColour(copied)));
  // The time of the whole command on a 400 x 100 button, clipboard included.
  ButtonParams big = TestDesign();
  big.width = 400;
  big.height = 100;
  ASSERT_TRUE(frame_->OpenDocument(WriteDocument("copybig.vnb", big)));
  Ticks();
  const auto start = std::chrono::steady_clock::now();
  Command(cmd::EditCopyImage);
  std::printf("Copy Image of 400 x 100: %.2f ms\n",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
}

TEST_F(FrameTest, NudgeWrapsPushesLightingMarksModifiedAndIsSaved) {
  ButtonParams p = TestDesign();
  p.light1FrontBack = 0.99f;
  p.light2Rotate = 12.75f;  // far outside, as a file may hold it
  const std::string path = WriteDocument("nudge.vnb", p);
  ASSERT_TRUE(frame_->OpenDocument(path));
  FakeLightingWindow tools;
  frame_->SetToolWindows(tools);
  Ticks();
  uint32_t before = 0;
  ASSERT_TRUE(ShowsButton(&before));
  tools.pushes = 0;
  Command(cmd::NudgeLight1Up);
  EXPECT_NEAR(frame_->document().Params().light1FrontBack, 0.015f, 1e-6);
  EXPECT_NEAR(frame_->document().Params().light2Rotate, 0.75f, 1e-6);
  EXPECT_EQ(tools.pushes, 1);
  EXPECT_TRUE(frame_->document().modified());
  frame_->PollTick(1);  // the next tick shows the render the nudge made
  EXPECT_TRUE(PumpUntilDrawn(frame_->view()));
  EXPECT_TRUE(CentreShows([&](uint32_t c) { return c != before; }, "other than " + wg::testing::HexColour(before)));
  // Closing now asks to save (answered Cancel: the frame stays).
  fs::remove(MessageLogPath());
  setenv("WG_MESSAGE_ANSWER", "cancel", 1);
  EXPECT_FALSE(frame_->Close());
  unsetenv("WG_MESSAGE_ANSWER");
  EXPECT_EQ(ReadMessages(), "Save changes to nudge.vnb?\n----\n");
  ASSERT_TRUE(frame_->SaveDocument());
  ButtonDocument saved;
  ASSERT_TRUE(saved.Load(path).ok);
  EXPECT_NEAR(saved.params.light1FrontBack, 0.015f, 1e-6);
  frame_->SetToolWindows(none_);
}

TEST_F(FrameTest, ColourCommandsFollowTheLightsAndCancelRestoresEveryButton) {
  ButtonParams p = TestDesign();
  p.light1On = 1;
  p.light2On = 0;
  p.selfIllumOn = 1;
  ASSERT_TRUE(frame_->OpenDocument(WriteDocument("colours.vnb", p)));
  Ticks();  // the tool windows show the design
  wxMenuBar* bar = frame_->GetMenuBar();
  frame_->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  EXPECT_TRUE(bar->IsEnabled(WxId(cmd::ColorLight1)));
  EXPECT_FALSE(bar->IsEnabled(WxId(cmd::ColorLight2)));
  EXPECT_TRUE(bar->IsEnabled(WxId(cmd::ColorSelfIllumination)));
  EXPECT_TRUE(bar->IsEnabled(WxId(cmd::ColorText)));

  HslColorButton* buttons[4];
  wg::HslColor saved[4];
  for (int k = 0; k < 4; ++k) {
    buttons[k] = frame_->toolWindows()->ColorButton(k);
    ASSERT_NE(buttons[k], nullptr) << k;
    saved[k] = buttons[k]->hsl();
  }
  const float textHue = frame_->document().Params().text.color.h;
  bool ran = false;
  frame_->CallAfter([&] {
    wg::ColorBar* dialog = nullptr;
    for (wxWindow* w : wxTopLevelWindows) {
      if (auto* d = dynamic_cast<wg::ColorBar*>(w); d && d->IsModal()) dialog = d;
    }
    ASSERT_NE(dialog, nullptr);
    ran = true;
    EXPECT_EQ(dialog->GetTitle(), "Color Options...");
    ASSERT_EQ(dialog->Selector()->GetCount(), 4u);
    EXPECT_EQ(dialog->Selector()->GetString(0), "Light Source #1");
    EXPECT_EQ(dialog->Selector()->GetString(2), "Self Illumination");
    EXPECT_EQ(dialog->Selector()->GetStringSelection(), "Text Color");
    // A drag on the hue strip edits the text button at once.
    wxWindow* strip = dialog->Strip();
    const int w = strip->GetClientSize().x;
    wg::testing::SendMouse(strip, wxEVT_LEFT_DOWN, w / 4, 5);
    wg::testing::SendMouse(strip, wxEVT_MOTION, w * 3 / 4, 5);
    wg::testing::SendMouse(strip, wxEVT_LEFT_UP, w * 3 / 4, 5);
    PumpUntil([&] { return buttons[3]->hsl().h != saved[3].h; });
    EXPECT_NE(buttons[3]->hsl().h, saved[3].h);
    // Polling runs on under the dialog: the next tick takes the colour into the design.
    frame_->PollTick(1);
    EXPECT_EQ(frame_->document().Params().text.color.h, buttons[3]->hsl().h);
    // Another entry changed too before Cancel.
    dialog->Selector()->SetSelection(0);
    wxCommandEvent pick(wxEVT_CHOICE, wg::ColorBar::kSelector);
    pick.SetEventObject(dialog->Selector());
    dialog->Selector()->ProcessWindowEvent(pick);
    wg::testing::SendMouse(strip, wxEVT_LEFT_DOWN, w / 2, 5);
    wg::testing::SendMouse(strip, wxEVT_LEFT_UP, w / 2, 5);
    EXPECT_TRUE(PumpUntil([&] { return buttons[0]->hsl().h != saved[0].h; }));
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    cancel.SetEventObject(dialog->FindWindow(wxID_CANCEL));
    dialog->FindWindow(wxID_CANCEL)->ProcessWindowEvent(cancel);
  });
  Command(cmd::ColorText);
  EXPECT_TRUE(ran);
  for (int k = 0; k < 4; ++k) {
    EXPECT_EQ(buttons[k]->hsl().h, saved[k].h) << k;
    EXPECT_EQ(buttons[k]->hsl().l, saved[k].l) << k;
  }
  frame_->PollTick(1);
  EXPECT_EQ(frame_->document().Params().text.color.h, textHue);
}

TEST_F(FrameTest, TemplateLibraryToolbarAndStatusBarKeepTheirStateInTheProfile) {
  MemoryProfile profile;
  auto* frame = new CMainFrame(profile, languages_, std::getenv("WG_BIN_DIR"));
  frame->StopTimers();
  frame->SetSplashEnabled(false);
  frame->SetSize(0, 0, 900, 600);
  auto* library = new wxPanel(frame, wxID_ANY, wxDefaultPosition, wxSize(300, 100));
  frame->SetTemplateBar(library);
  frame->Show();
  EXPECT_TRUE(PumpUntilDrawn(frame));
  const auto run = [&](int command) {
    wxCommandEvent press(wxEVT_MENU, WxId(command));
    frame->GetEventHandler()->ProcessEvent(press);
    EXPECT_TRUE(PumpUntilDrawn(frame));  // the docking updates from the event queue
    frame->UpdateWindowUI(wxUPDATE_UI_RECURSE);
  };
  ASSERT_TRUE(library->IsShown());
  EXPECT_LT(frame->view()->GetSize().x, frame->GetClientSize().x - 250);
  run(cmd::ViewTemplateLibrary);
  EXPECT_FALSE(library->IsShown());
  EXPECT_FALSE(frame->GetMenuBar()->IsChecked(WxId(cmd::ViewTemplateLibrary)));
  EXPECT_FALSE(frame->GetToolBar()->GetToolState(WxId(cmd::ViewTemplateLibrary)));
  EXPECT_EQ(frame->view()->GetSize().x, frame->GetClientSize().x) << "the view takes the bar's room";
  // Closed from its caption's close button (a click where the docking draws it): the menu's
  // check mark follows at once, and a resize keeps the bar docked on the right.
  run(cmd::ViewTemplateLibrary);
  ASSERT_TRUE(library->IsShown());
  const wxRect barRect = library->GetScreenRect();
  EXPECT_NEAR(barRect.GetRight(), frame->GetScreenPosition().x + frame->GetClientSize().x - 1, 3);
  wxUIActionSimulator sim;
  const wxPoint closeButton(barRect.GetRight() - 6, barRect.GetTop() - 10);
  sim.MouseMove(closeButton);
  ASSERT_TRUE(PumpUntil([&] { return wxGetMousePosition() == closeButton; }));
  sim.MouseClick();
  EXPECT_TRUE(PumpUntil([&] { return !library->IsShown(); })) << "closed from its caption";
  EXPECT_TRUE(PumpUntil([&] { return !frame->GetMenuBar()->IsChecked(WxId(cmd::ViewTemplateLibrary)); }));
  run(cmd::ViewTemplateLibrary);
  frame->SetSize(700, 500);
  // The X server resizes the frame, then the docking lays the bar out again.
  const auto barRight = [&] { return library->GetScreenRect().GetRight(); };
  const auto frameRight = [&] { return frame->GetScreenPosition().x + frame->GetClientSize().x - 1; };
  EXPECT_TRUE(PumpUntil([&] { return frame->GetSize() == wxSize(700, 500) && std::abs(barRight() - frameRight()) <= 3; }))
      << "the bar ends at " << barRight() << ", the frame at " << frameRight();
  EXPECT_EQ(library->GetSize().x, barRect.GetWidth()) << "docked on the right at its width";
  run(cmd::ViewTemplateLibrary);
  run(cmd::ViewTemplateLibrary);
  EXPECT_TRUE(library->IsShown());
  EXPECT_TRUE(frame->GetMenuBar()->IsChecked(WxId(cmd::ViewTemplateLibrary)));
  EXPECT_TRUE(frame->GetToolBar()->GetToolState(WxId(cmd::ViewTemplateLibrary)));
  run(cmd::ViewTemplateLibrary);
  run(cmd::ViewToolbar);
  EXPECT_FALSE(frame->GetToolBar()->IsShown());
  frame->Close(true);
  EXPECT_TRUE(PumpUntilDeleted(frame));
  EXPECT_EQ(profile.GetInt("BarStates", "TemplateLibrary", -1), 0);
  EXPECT_EQ(profile.GetInt("BarStates", "ToolBar", -1), 0);
  EXPECT_EQ(profile.GetInt("BarStates", "StatusBar", -1), 1);
  // A restart shows the bars as they were left.
  auto* again = new CMainFrame(profile, languages_, std::getenv("WG_BIN_DIR"));
  again->StopTimers();
  auto* library2 = new wxPanel(again, wxID_ANY);
  again->SetTemplateBar(library2);
  EXPECT_FALSE(library2->IsShown());
  EXPECT_FALSE(again->GetToolBar()->IsShown());
  EXPECT_TRUE(again->GetStatusBar()->IsShown());
  again->Destroy();
  EXPECT_TRUE(PumpUntilDeleted(again));
}

// The menus as built: every entry of the table with its exact label, pictures only on normal
// items of toolbar commands, no shortcut that takes Alt+H from the Help menu.
TEST_F(FrameTest, MenusCarryTheTableLabelsPicturesAndNoAltH) {
  wxMenuBar* bar = frame_->GetMenuBar();
  const auto& tools = ToolbarCommands();
  for (size_t m = 0; m < MainMenu().size(); ++m) {
    const MenuPopup& popup = MainMenu()[m];
    EXPECT_EQ(bar->GetMenuLabel(m), popup.title);
    wxMenu* menu = bar->GetMenu(m);
    size_t pos = 0;
    for (const MenuEntry& e : popup.entries) {
      if (e.command == cmd::FileMru1) {
        ++pos;  // the recent files (one greyed entry while there are none)
        continue;
      }
      ASSERT_LT(pos, menu->GetMenuItemCount()) << popup.title;
      wxMenuItem* item = menu->FindItemByPosition(pos++);
      if (e.command == 0) {
        EXPECT_TRUE(item->IsSeparator());
        continue;
      }
      EXPECT_EQ(item->GetItemLabel(), wxString::FromUTF8(EntryLabel(e)));
      const bool onToolbar = std::find(tools.begin(), tools.end(), e.command) != tools.end();
      EXPECT_EQ(item->GetBitmap().IsOk(), onToolbar && !item->IsCheckable()) << e.command;
      EXPECT_EQ(wg::MenuItemShowsPicture(item), onToolbar && !item->IsCheckable()) << e.command;
      std::unique_ptr<wxAcceleratorEntry> accel(item->GetAccel());
      if (accel) {
        EXPECT_FALSE(accel->GetFlags() == wxACCEL_ALT && accel->GetKeyCode() == 'H') << e.command;
      }
    }
  }
  EXPECT_EQ(bar->FindItem(WxId(cmd::WindowShadow))->GetItemLabel(), "S&hadow...");
  EXPECT_EQ(bar->GetMenuLabel(5), "&Help");
  // Toolbar buttons are named by their tooltip, or by their window when they have none.
  EXPECT_EQ(frame_->GetToolBar()->FindById(WxId(cmd::WindowShadow))->GetLabel(), "Shadow Options");
  EXPECT_EQ(frame_->GetToolBar()->FindById(WxId(cmd::WindowTexture))->GetLabel(), "Texture Options");
  EXPECT_EQ(frame_->GetToolBar()->FindById(WxId(cmd::WindowShadow))->GetShortHelp(), "");
}

// The drop-down of the menu bar's popup `index` as GTK shows it.
GtkWidget* DropDown(wxMenuBar* bar, int index) {
  GList* items = gtk_container_get_children(GTK_CONTAINER(bar->GetHandle()));
  GtkWidget* item = GTK_WIDGET(g_list_nth_data(items, index));
  g_list_free(items);
  return item ? gtk_menu_item_get_submenu(GTK_MENU_ITEM(item)) : nullptr;
}

// Milliseconds from start until GTK has mapped the drop-down; -1 when it never does.
double MsUntilMapped(GtkWidget* menu, std::chrono::steady_clock::time_point start) {
  while (std::chrono::steady_clock::now() - start < wg::testing::kPatience) {
    while (gtk_events_pending()) gtk_main_iteration_do(FALSE);
    if (gtk_widget_get_mapped(menu)) {
      return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return -1;
}

// How much of a toolbar picture the screen shows at the place GTK gave the item's image: the
// share of the picture's opaque pixels found on screen, at the best offset inside the place.
double PictureShareOnScreen(GtkWidget* image, const wxImage& picture) {
  GtkWidget* top = gtk_widget_get_toplevel(image);
  GtkAllocation a;
  gtk_widget_get_allocation(image, &a);
  int x = 0, y = 0;
  if (!gtk_widget_translate_coordinates(image, top, 0, 0, &x, &y)) return 0;
  GdkPixbuf* shot = gdk_pixbuf_get_from_window(gtk_widget_get_window(top), x, y, a.width, a.height);
  if (!shot) return 0;
  const guchar* px = gdk_pixbuf_get_pixels(shot);
  const int stride = gdk_pixbuf_get_rowstride(shot), channels = gdk_pixbuf_get_n_channels(shot);
  double best = 0;
  for (int oy = 0; oy + picture.GetHeight() <= a.height; ++oy) {
    for (int ox = 0; ox + picture.GetWidth() <= a.width; ++ox) {
      int opaque = 0, found = 0;
      for (int py = 0; py < picture.GetHeight(); ++py) {
        for (int pxl = 0; pxl < picture.GetWidth(); ++pxl) {
          if (picture.HasAlpha() && picture.GetAlpha(pxl, py) < 255) continue;
          ++opaque;
          const guchar* s = px + (oy + py) * stride + (ox + pxl) * channels;
          found += std::abs(s[0] - picture.GetRed(pxl, py)) <= 8 && std::abs(s[1] - picture.GetGreen(pxl, py)) <= 8 &&
                   std::abs(s[2] - picture.GetBlue(pxl, py)) <= 8;
        }
      }
      if (opaque > 0) best = std::max(best, double(found) / opaque);
    }
  }
  g_object_unref(shot);
  return best;
}

// Each drop-down opened as a click on its title does: every item of a toolbar command shows
// the toolbar's picture on screen (check items show their mark only). With WG_KEEP_SHOTS set,
// a screenshot of each open drop-down is left there.
TEST_F(FrameTest, DropDownsShowTheToolbarPicturesOnScreen) {
  wxMenuBar* bar = frame_->GetMenuBar();
  const auto& tools = ToolbarCommands();
  std::vector<int> pictured;
  for (size_t popup = 0; popup < MainMenu().size(); ++popup) {
    GList* titles = gtk_container_get_children(GTK_CONTAINER(bar->GetHandle()));
    GtkWidget* title = GTK_WIDGET(g_list_nth_data(titles, popup));
    g_list_free(titles);
    gtk_menu_shell_select_item(GTK_MENU_SHELL(bar->GetHandle()), title);
    ASSERT_GE(MsUntilMapped(DropDown(bar, popup), std::chrono::steady_clock::now()), 0) << popup;
    EXPECT_TRUE(PumpUntilDrawn(DropDown(bar, popup)));
    if (const char* keep = std::getenv("WG_KEEP_SHOTS")) {
      const std::string name = PlainLabel(MainMenu()[popup].title);
      std::system(("/usr/bin/import -window root '" + std::string(keep) + "/menu-" + name + ".png'").c_str());
    }
    wxMenu* menu = bar->GetMenu(popup);
    for (wxMenuItem* item : menu->GetMenuItems()) {
      const int command = CommandFromWxId(item->GetId());
      if (item->IsSeparator() || std::find(tools.begin(), tools.end(), command) == tools.end()) continue;
      GtkWidget* image = nullptr;
      if (g_object_class_find_property(G_OBJECT_GET_CLASS(item->GetMenuItem()), "image")) {
        g_object_get(item->GetMenuItem(), "image", &image, nullptr);
      }
      if (item->IsCheckable()) {
        EXPECT_TRUE(image == nullptr || !gtk_widget_is_drawable(image)) << command << ": a check item shows its mark only";
      } else {
        ASSERT_NE(image, nullptr) << command;
        EXPECT_TRUE(gtk_widget_is_drawable(image)) << command;
        const wxImage picture = ToolbarBitmap(command).ConvertToImage();
        double share = 0;
        EXPECT_TRUE(PumpUntil([&] { return (share = PictureShareOnScreen(image, picture)) >= 0.9; }))
            << command << ": the toolbar picture beside " << item->GetItemLabelText() << ", " << share << " of it shown";
        pictured.push_back(command);
      }
      if (image) g_object_unref(image);
    }
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar->GetHandle()));
    EXPECT_TRUE(PumpUntil([&] { return !gtk_widget_get_mapped(DropDown(bar, popup)); }));
  }
  for (int command : {cmd::FileNew, cmd::FileOpen, cmd::FileSave, cmd::ExportButtonImage, cmd::EditUndo, cmd::EditRedo,
                      cmd::EditCopyImage}) {
    EXPECT_NE(std::find(pictured.begin(), pictured.end(), command), pictured.end()) << command;
  }
}

// Keys typed as a user would (through the X server): Alt+H opens Help, Alt+E opens Edit,
// each drop-down shown within a few tens of milliseconds.
TEST_F(FrameTest, AltHOpensTheHelpMenuAndDropDownsOpenQuickly) {
  wxMenuBar* bar = frame_->GetMenuBar();
  wxUIActionSimulator sim;
  const wxPoint inside(frame_->GetScreenRect().GetLeft() + 200, frame_->GetScreenRect().GetTop() + 200);
  sim.MouseMove(inside);
  frame_->Raise();
  frame_->view()->SetFocus();
  // The X server gives the frame the keyboard.
  EXPECT_TRUE(PumpUntil([&] {
    return wxGetMousePosition() == inside && frame_->IsActive() && wxWindow::FindFocus() == frame_->view();
  }));
  struct Case {
    int key;
    int popup;
  } cases[] = {{'H', 5}, {'E', 1}};
  for (const Case& c : cases) {
    GtkWidget* menu = DropDown(bar, c.popup);
    ASSERT_NE(menu, nullptr);
    const auto start = std::chrono::steady_clock::now();
    sim.Char(c.key, wxMOD_ALT);
    const double ms = MsUntilMapped(menu, start);
    EXPECT_GE(ms, 0) << "Alt+" << char(c.key) << " opened no drop-down";
    std::printf("Alt+%c: drop-down shown %.1f ms after the key was sent\n", c.key, ms);
    for (int other = 0; other < 6; ++other) {
      if (other != c.popup) {
        EXPECT_FALSE(gtk_widget_get_mapped(DropDown(bar, other))) << other;
      }
    }
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar->GetHandle()));
    EXPECT_TRUE(PumpUntil([&] { return !gtk_widget_get_mapped(menu); }));
    gdk_display_sync(gtk_widget_get_display(menu));  // the X server has let go of the keyboard for the next key
  }
  // Opened as a click on its title does, without the key's trip through the X server.
  for (int popup = 0; popup < 6; ++popup) {
    GList* items = gtk_container_get_children(GTK_CONTAINER(bar->GetHandle()));
    GtkWidget* title = GTK_WIDGET(g_list_nth_data(items, popup));
    g_list_free(items);
    GtkWidget* menu = DropDown(bar, popup);
    const auto start = std::chrono::steady_clock::now();
    gtk_menu_shell_select_item(GTK_MENU_SHELL(bar->GetHandle()), title);
    const double ms = MsUntilMapped(menu, start);
    EXPECT_GE(ms, 0) << popup;
    std::printf("drop-down %d shown after %.1f ms\n", popup, ms);
    gtk_menu_shell_deactivate(GTK_MENU_SHELL(bar->GetHandle()));
    EXPECT_TRUE(PumpUntil([&] { return !gtk_widget_get_mapped(menu); }));
  }
}

// The program itself, started on a document: its window shows the button and the title.
TEST(Program, StartsOnADocumentAndShowsTheButton) {
  const std::string doc = WriteDocument("started.vnb", TestDesign());
  const std::string profile = (TempDir() / "started.ini").string();
  std::ofstream(profile) << "[DefWnd]\nx=0\ny=0\ncx=700\ncy=500\nzoom=0\n";
  const std::string program = std::string(std::getenv("WG_BIN_DIR")) + "/btnforge";
  wxExecuteEnv env;
  wxGetEnvMap(&env.env);
  env.env["WG_PROFILE"] = profile;
  const auto start = std::chrono::steady_clock::now();
  const long pid = wxExecute(wxString::Format("'%s' '%s'", program, doc), wxEXEC_ASYNC, nullptr, &env);
  ASSERT_GT(pid, 0);
  // Wait for the button's pixels in the view (the window sits at 0,0; without a window manager
  // it has no decorations), before the splash opens over the screen's middle.
  const std::string shot = (TempDir() / "screen.png").string();
  double shownMs = -1;
  wxImage screen;
  while (shownMs < 0 && std::chrono::steady_clock::now() - start < wg::testing::kPatience) {
    if (std::system(("/usr/bin/import -window root '" + shot + "' 2>/dev/null").c_str()) != 0) continue;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!screen.LoadFile(shot, wxBITMAP_TYPE_PNG)) continue;
    for (int y = 100; y < 460 && shownMs < 0; y += 2) {
      const uint32_t centre = wg::testing::PixelAt(screen, 350, y);
      if (centre != 0 && centre != kBackground && wg::testing::PixelAt(screen, 20, y) == kBackground) shownMs = ms;
    }
  }
  if (const char* keep = std::getenv("WG_KEEP_SHOTS")) screen.SaveFile(std::string(keep) + "/program.png", wxBITMAP_TYPE_PNG);
  EXPECT_GE(shownMs, 0) << "the button never appeared";
  // The figure is an upper bound: it includes the screenshot that saw the button.
  std::printf("start-up to the first rendered button: under %.0f ms\n", shownMs);
  FILE* p = popen("xwininfo -root -tree", "r");
  std::string tree;
  char buf[512];
  while (fgets(buf, sizeof buf, p)) tree += buf;
  pclose(p);
  const size_t at = tree.find("\"started.vnb - Vantor Button\"");
  ASSERT_NE(at, std::string::npos);
  // The placement from the profile: 700 x 500 at (0, 0).
  const std::string line = tree.substr(at, tree.find('\n', at) - at);
  EXPECT_NE(line.find("700x500+0+0"), std::string::npos) << line;
  wxKill(pid, wxSIGTERM);
  int status = 0;
  waitpid(static_cast<pid_t>(pid), &status, 0);
}

}  // namespace
}  // namespace btnforge
