// The button program's frame under a real X server (Xvfb, 24 bits): rendering into the view,
// the polling loop with a fake tool window, undo and redo, the file commands, the profile, and
// the program itself started on a document.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/image.h>
#include <wx/init.h>
#include <wx/menu.h>
#include <wx/toolbar.h>
#include <wx/utils.h>

#include <sys/wait.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "btnforge/model/button_document.h"
#include "btnforge/model/test_blocks.h"
#include "btnforge/model/text_params.h"
#include "btnforge/app/command_table.h"
#include "btnforge/ui/wx_command_ids.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/language_table.h"
#include "btnforge/ui/main_frame.h"
#include "btnforge/app/profile.h"
#include "common/testing/files.h"
#include "common/ui/testing/wx_test_environment.h"
#include "common/ui/accessible.h"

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

using wg::testing::Pump;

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

std::string WriteDocument(const std::string& name, const ButtonParams& p) {
  ButtonDocument doc;
  doc.params = p;
  const std::string path = (TempDir() / name).string();
  EXPECT_TRUE(doc.Save(path).ok);
  return path;
}

// The client area of a window as an image, read back from the screen.
wxImage Grab(wxWindow* w) {
  const wxSize size = w->GetClientSize();
  wxBitmap bitmap(size.x, size.y, 24);
  wxMemoryDC mem(bitmap);
  wxClientDC dc(w);
  mem.Blit(0, 0, size.x, size.y, &dc, 0, 0);
  mem.SelectObject(wxNullBitmap);
  return bitmap.ConvertToImage();
}

// Renders carry a little jitter: two renders of one design differ by a few levels.
bool Near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16}) {
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 6) return false;
  }
  return true;
}

uint32_t PixelAt(const wxImage& image, int x, int y) {
  return (uint32_t(image.GetRed(x, y)) << 16) | (uint32_t(image.GetGreen(x, y)) << 8) | image.GetBlue(x, y);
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
    Pump(50);
  }
  void TearDown() override {
    frame_->document().SetModified(false);
    frame_->Close(true);
    Pump(20);
  }
  // Two ticks: the first renders, the second shows the new picture.
  void Ticks(int timer = 1) {
    frame_->PollTick(timer);
    frame_->PollTick(1);
    Pump(60);
  }
  uint32_t ViewCentre() {
    const wxImage shot = Grab(frame_->view());
    return PixelAt(shot, shot.GetWidth() / 2, shot.GetHeight() / 2);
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
  const wxImage shot = Grab(frame_->view());
  const int cx = shot.GetWidth() / 2, cy = shot.GetHeight() / 2;
  // Around the picture: the document's background (COLORREF 0x00F0E0D0 is RGB D0 E0 F0).
  EXPECT_EQ(PixelAt(shot, 2, 2), 0xD0E0F0u);
  EXPECT_EQ(PixelAt(shot, shot.GetWidth() - 3, shot.GetHeight() - 3), 0xD0E0F0u);
  // Inside: the button, not the background, both left and right of the centre.
  EXPECT_NE(PixelAt(shot, cx - 60, cy), 0xD0E0F0u);
  EXPECT_NE(PixelAt(shot, cx + 60, cy), 0xD0E0F0u);
  EXPECT_EQ(PixelAt(shot, cx - 110, cy), 0xD0E0F0u);
  shot.SaveFile((TempDir() / "view.png").string(), wxBITMAP_TYPE_PNG);
  if (const char* keep = std::getenv("WG_KEEP_SHOTS")) shot.SaveFile(std::string(keep) + "/view.png", wxBITMAP_TYPE_PNG);
  // A window smaller than the picture shows its middle part.
  ButtonParams wide = TestDesign();
  wide.width = 1000;
  ASSERT_TRUE(frame_->OpenDocument(WriteDocument("wide.vnb", wide)));
  Ticks();
  const wxImage small = Grab(frame_->view());
  ASSERT_LT(small.GetWidth(), 1000);
  EXPECT_NE(PixelAt(small, 1, small.GetHeight() / 2), 0xD0E0F0u);
  EXPECT_NE(PixelAt(small, small.GetWidth() - 2, small.GetHeight() / 2), 0xD0E0F0u);
  EXPECT_EQ(PixelAt(small, small.GetWidth() / 2, 3), 0xD0E0F0u);
}

TEST_F(FrameTest, ChangeIsRenderedThenUndoneAndRedone) {
  const std::string path = WriteDocument("undo.vnb", TestDesign());
  ASSERT_TRUE(frame_->OpenDocument(path));
  FakeLightingWindow tools;
  frame_->SetToolWindows(tools);
  Ticks(2);  // first snapshot
  EXPECT_EQ(tools.pushes, 1);
  EXPECT_FALSE(frame_->document().CanUndo());
  const uint32_t before = ViewCentre();

  tools.change = true;
  tools.hue = 20;
  Ticks(1);
  EXPECT_TRUE(frame_->document().modified());
  const uint32_t after = ViewCentre();
  EXPECT_FALSE(Near(after, before));
  Ticks(2);
  ASSERT_TRUE(frame_->document().CanUndo());

  frame_->Undo();
  EXPECT_EQ(frame_->document().SyncFlag(), 1);
  Ticks(1);
  EXPECT_TRUE(Near(ViewCentre(), before));
  EXPECT_EQ(tools.pushes, 2);  // the earlier design went back into the windows
  ASSERT_TRUE(frame_->document().CanRedo());
  frame_->Redo();
  Ticks(1);
  EXPECT_TRUE(Near(ViewCentre(), after));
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
  const wxImage actual = Grab(frame_->view());
  frame_->SetZoom(1);
  Ticks();
  const wxImage big = Grab(frame_->view());
  // At actual size 200 pixels right of the centre is background; at four times it is button.
  const int x = actual.GetWidth() / 2 + 200, y = actual.GetHeight() / 2;
  EXPECT_EQ(PixelAt(actual, x, y), 0xD0E0F0u);
  EXPECT_NE(PixelAt(big, x, y), 0xD0E0F0u);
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
  Pump(50);
  frame->Close(true);
  Pump(20);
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
  Pump(10);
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
  EXPECT_FALSE(bar->IsEnabled(WxId(cmd::ColorLight1)));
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
  for (int i = 0; i < 60 && shownMs < 0; ++i) {
    if (std::system(("/usr/bin/import -window root '" + shot + "' 2>/dev/null").c_str()) != 0) continue;
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    if (!screen.LoadFile(shot, wxBITMAP_TYPE_PNG)) continue;
    for (int y = 100; y < 460 && shownMs < 0; y += 2) {
      const uint32_t centre = PixelAt(screen, 350, y);
      if (centre != 0 && centre != 0xD0E0F0u && PixelAt(screen, 20, y) == 0xD0E0F0u) shownMs = ms;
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
