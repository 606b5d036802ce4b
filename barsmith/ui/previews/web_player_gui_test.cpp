// The web view player under Xvfb: real movies in the bundled player, read back from the
// screen against the colours they were built with.
#include "barsmith/ui/previews/web_player.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/evtloop.h>
#include <wx/frame.h>
#include <wx/init.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "barsmith/app/preview_update.h"
#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/ui/previews/player_scheme.h"

namespace barsmith {
namespace {

class WxEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    wxApp::SetInstance(new wxApp);
    static int argc = 1;
    static char name[] = "bs_ui_gui_test";
    static char* argv[] = {name, nullptr};
    ASSERT_TRUE(wxEntryStart(argc, argv));
    wxTheApp->CallOnInit();
  }
  void TearDown() override {
    ReleasePlayerScheme();
    wxEntryCleanup();
  }
};
const auto* const env = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

// Runs the event loop until `done` or `seconds` pass; false on timeout.
bool RunUntil(const std::function<bool()>& done, double seconds) {
  wxGUIEventLoop loop;
  wxEventLoopActivator active(&loop);
  const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    while (loop.Pending()) loop.Dispatch();
    wxTheApp->ProcessPendingEvents();
    loop.ProcessIdle();
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

wxImage Grab(wxWindow* w) {
  const wxSize size = w->GetClientSize();
  wxBitmap bmp(size.x, size.y, 24);
  wxMemoryDC mem(bmp);
  wxClientDC dc(w);
  mem.Blit(0, 0, size.x, size.y, &dc, 0, 0);
  mem.SelectObject(wxNullBitmap);
  return bmp.ConvertToImage();
}

uint32_t PixelAt(const wxImage& img, int x, int y) {
  return uint32_t(img.GetRed(x, y)) << 16 | uint32_t(img.GetGreen(x, y)) << 8 | img.GetBlue(x, y);
}

bool Near(uint32_t a, uint32_t b) {
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > 3) return false;
  return true;
}

std::string Hex(uint32_t c) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", c);
  return text;
}

// Shown top-level windows of this process, popup menus included.
int VisibleToplevels() {
  int n = 0;
  GList* all = gtk_window_list_toplevels();
  for (GList* l = all; l; l = l->next) n += gtk_widget_get_visible(GTK_WIDGET(l->data)) ? 1 : 0;
  g_list_free(all);
  return n;
}

// A shipped template: a bar whose button layers fill the cell.
Project Shipped() {
  Project p;
  int changes = 0;
  const std::string path = std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib/Mint Flat.sbp";
  EXPECT_TRUE(ReadProject(path, p, changes).ok) << path;
  return p;
}

struct Fixture : ::testing::Test {
  Fixture() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dir = (std::filesystem::temp_directory_path() / ("bs_ui_" + std::to_string(::getpid()) + info->name())).string() + "/";
    std::filesystem::create_directories(dir);
    frame = new wxFrame(nullptr, wxID_ANY, "preview", wxPoint(0, 0), wxSize(420, 260));
    frame->Show();
  }
  ~Fixture() override {
    frame->Destroy();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
  wxFrame* frame;
};

using WebPlayerTest = Fixture;

TEST_F(WebPlayerTest, PlaysBuiltMoviesOnTheirBackgroundsWithTheFilterRenderer) {
  WebPlayer player(frame, 1002, wxRect(10, 10, 300, 120), "Template Preview", "TmpDlg/1002", 8 << 16);
  Project p = Shipped();
  p.button.bclr = {80, 240, 120};  // green
  const uint32_t green = ProjectBackground(p);
  ASSERT_EQ(green, 0x00FF00u);
  struct Case {
    int kind;
    uint32_t background;
  } cases[] = {{kNavbarMovie, green}, {kButtonLayerMovie, 0xD6D2CA}};
  int shown = 0;
  for (const Case& c : cases) {
    const std::string file = dir + "movie" + std::to_string(c.kind) + ".swf";
    ASSERT_TRUE(ShowPreviewMovie(player, p, file, 300, 120, c.kind, c.background));
    ++shown;
    ASSERT_TRUE(RunUntil([&] { return player.DrawnCount() == shown || !player.LastFailure().empty(); }, 90))
        << "not drawn; ready " << player.Ready();
    ASSERT_EQ(player.LastFailure(), "");
    RunUntil([] { return false; }, 0.3);
    const wxImage img = Grab(player.View());
    EXPECT_TRUE(Near(PixelAt(img, 2, 2), c.background)) << Hex(PixelAt(img, 2, 2)) << " kind " << c.kind;
    EXPECT_FALSE(Near(PixelAt(img, 150, 60), c.background)) << "nothing drawn at the cell, kind " << c.kind;
  }
  EXPECT_EQ(player.Renderer(), "wgpu-webgl");
  EXPECT_TRUE(player.ConsoleErrors().empty()) << player.ConsoleErrors().front();
}

TEST_F(WebPlayerTest, ALinkedCellHandsItsLinkToTheBrowserAndTheViewStays) {
  WebPlayer player(frame, 1119, wxRect(0, 0, 300, 120), "Button/NavBar View", "MainDlg/1119", 8 << 16);
  std::vector<std::string> opened;
  player.SetLinkOpener([&](const std::string& url) { opened.push_back(url); });
  Project p = Shipped();
  p.captions = "One";
  p.links = "https://example.com/one";
  ASSERT_TRUE(ShowPreviewMovie(player, p, dir + "link.swf", 300, 120, kNavbarMovie, 0xFFFFFF));
  ASSERT_TRUE(RunUntil([&] { return player.DrawnCount() == 1; }, 90));
  wxUIActionSimulator sim;
  sim.MouseMove(player.View()->ClientToScreen(wxPoint(151, 61)));
  RunUntil([] { return false; }, 0.2);
  sim.MouseMove(player.View()->ClientToScreen(wxPoint(150, 60)));
  RunUntil([] { return false; }, 0.3);
  sim.MouseClick();
  EXPECT_TRUE(RunUntil([&] { return !opened.empty(); }, 10));
  ASSERT_FALSE(opened.empty());
  EXPECT_EQ(opened[0], "https://example.com/one");
  EXPECT_EQ(player.View()->GetCurrentURL(), kPlayerHostPage);
  // A right click opens no menu: no popup window appears.
  const int before = VisibleToplevels();
  sim.MouseClick(wxMOUSE_BTN_RIGHT);
  RunUntil([] { return false; }, 0.5);
  EXPECT_EQ(VisibleToplevels(), before);
  EXPECT_EQ(player.View()->GetCurrentURL(), kPlayerHostPage);
}

TEST(PlayerScheme, ServesOnlyFilesInsideThePlayerFolder) {
  const std::string folder = PlayerFolder();
  EXPECT_EQ(PlayerSchemeFile("bsplayer://app/host.html"), folder + "/host.html");
  EXPECT_EQ(PlayerSchemeFile("bsplayer://app/ruffle/ruffle.js?x=1"), folder + "/ruffle/ruffle.js");
  for (const char* bad : {"bsplayer://app/../etc/passwd", "bsplayer://app//etc/passwd", "bsplayer://other/host.html",
                          "bsplayer://app/ruffle/%2e%2e/x", "file:///etc/passwd", "bsplayer://app/"})
    EXPECT_EQ(PlayerSchemeFile(bad), "") << bad;
}

}  // namespace
}  // namespace barsmith
