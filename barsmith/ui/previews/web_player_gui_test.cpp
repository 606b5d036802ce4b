// The web view player under Xvfb: real movies in the bundled player, read back from the
// screen against the colours they were built with.
#include "barsmith/ui/previews/web_player.h"

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
#include <wx/uiaction.h>
#include <wx/webview.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>

#include "barsmith/app/preview_update.h"
#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/color_index.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/movie/project_sanitise.h"
#include "barsmith/ui/previews/flash_out.h"
#include "barsmith/ui/previews/player_scheme.h"
#include "common/ui/accessible.h"
#include "common/ui/gui_test_events.h"
#include "common/ui/testing/screen_checks.h"
#include "common/ui/testing/wx_test_environment.h"

namespace barsmith {
namespace {

// The window library for the whole binary; the player's scheme goes before the library does.
class WxEnvironment : public wg::testing::WxTestEnvironment {
 public:
  WxEnvironment() : WxTestEnvironment("bs_ui_gui_test", true) {}
  void TearDown() override {
    ReleasePlayerScheme();
    WxTestEnvironment::TearDown();
  }
};
const auto* const env = ::testing::AddGlobalTestEnvironment(new WxEnvironment);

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
    ASSERT_TRUE(wg::testing::PumpUntil([&] { return player.DrawnCount() == shown || !player.LastFailure().empty(); }))
        << "not drawn; ready " << player.Ready();
    ASSERT_EQ(player.LastFailure(), "");
    // The page reports the frame drawn; on a busy machine the screen shows it a little later,
    // the page's background before the movie's cell.
    EXPECT_TRUE(wg::testing::ScreenShows(player.View(), [&](const wxImage& img) {
      return wg::testing::PixelChecks(img, 3).Is(2, 2, c.background, "corner").IsNot(150, 60, c.background, "cell");
    })) << "kind " << c.kind;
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
  // The second address has a port the web view would not load: the browser gets it all the same.
  int shown = 0;
  wxString said;
  for (const char* link : {"https://example.com/one", "http://127.0.0.1:9/one.html"}) {
    p.links = link;
    opened.clear();
    ASSERT_TRUE(ShowPreviewMovie(player, p, dir + "link" + std::to_string(shown) + ".swf", 300, 120, kNavbarMovie, 0xFFFFFF));
    ++shown;
    // The description tells what is on show, and that a newer movie is on its way.
    EXPECT_EQ(wg::GetAccessibleInfo(player.View()).value, said.empty() ? wxString("updating") : said + " (updating)");
    ASSERT_TRUE(wg::testing::PumpUntil([&] { return player.DrawnCount() == shown; }));
    said = wxString::FromUTF8("One: " + std::string(link));
    EXPECT_TRUE(wg::testing::PumpUntil([&] { return wg::GetAccessibleInfo(player.View()).value == said; }))
        << wg::GetAccessibleInfo(player.View()).value.utf8_string();
    // The press needs the cell on the screen, where the page may show it a frame after it said
    // it drew.
    ASSERT_TRUE(wg::testing::ScreenShows(player.View(), [](const wxImage& img) {
      return wg::testing::PixelChecks(img).IsNot(150, 60, 0xFFFFFF, "cell");
    })) << link;
    // A move inside the cell, then onto the point pressed, each once the pointer is there.
    wxUIActionSimulator sim;
    for (const wxPoint at : {wxPoint(151, 61), wxPoint(150, 60)}) {
      const wxPoint screen = player.View()->ClientToScreen(at);
      sim.MouseMove(screen);
      ASSERT_TRUE(wg::testing::PumpUntil([&] { return wxGetMousePosition() == screen; })) << wxGetMousePosition().x;
    }
    sim.MouseClick();
    EXPECT_TRUE(wg::testing::PumpUntil([&] { return !opened.empty(); })) << link;
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened[0], link);
    EXPECT_EQ(player.View()->GetCurrentURL(), kPlayerHostPage);
  }
  // A right click opens no menu: no popup window appears. A fixed half second, as it shows that
  // something does not happen.
  wxUIActionSimulator sim;
  const int before = VisibleToplevels();
  sim.MouseClick(wxMOUSE_BTN_RIGHT);
  EXPECT_FALSE(wg::testing::PumpUntil([&] { return VisibleToplevels() != before; }, std::chrono::milliseconds(500)))
      << VisibleToplevels() << " shown, " << before << " before";
  EXPECT_EQ(player.View()->GetCurrentURL(), kPlayerHostPage);
}

std::string Bytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Two flat cells in Foreground #1 on a black bar layer: whatever is not the cell colour at a
// cell's centre is a fault of the preview.
Project FlatBar() {
  Project p;
  p.NewProject();
  p.captions = "Home\r\nNews";
  p.bar.horiz = 1;
  LayerRecord& cell = p.buttonLayers.records[0];
  cell.type = 1;
  cell.nc1 = 2;
  cell.stroke = 0;
  LayerRecord& bar = p.barLayers.records[0];
  bar.type = 1;
  bar.nc1 = 0;
  bar.stroke = 0;
  return p;
}

using FlashOutTest = Fixture;

TEST_F(FlashOutTest, PreviewsShowTheLayerColoursOnTheirBackgroundsThroughTheRotatedFiles) {
  frame->SetClientSize(460, 340);
  FlashOut panel(frame, wxRect(0, 0, 440, 320), dir, 8 << 16);
  ASSERT_NE(panel.upper(), nullptr);
  EXPECT_EQ(panel.header(0)->GetLabel(), "Button/NavBar View");
  EXPECT_EQ(panel.header(1)->GetLabel(), "Current Layer View");
  Project p = FlatBar();
  const HslColor colours[] = {{80, 240, 120}, {160, 240, 120}, {0, 240, 120}, {40, 240, 120}};
  std::string firstUpper;
  // name, size, a cell's point and its colour, per file as last written, for the player harness
  std::map<std::string, std::string> written;
  for (int update = 1; update <= 4; ++update) {
    p.button.bclr = colours[update - 1];
    p.button.fclr1 = colours[update % 4];
    panel.Update(p, 0);
    ASSERT_TRUE(wg::testing::PumpUntil([&] {
      return (panel.upper()->DrawnCount() == update && panel.lower()->DrawnCount() == update) ||
             !panel.upper()->LastFailure().empty() || !panel.lower()->LastFailure().empty();
    })) << "update " << update << " not drawn";
    ASSERT_EQ(panel.upper()->LastFailure() + panel.lower()->LastFailure(), "");
    // The page reports the frame drawn; on a busy machine the screen shows it a little later.
    const uint32_t cellColour = ColorIndexRGB(p.button, 2);
    const wxSize upperSize = panel.upper()->View()->GetClientSize();
    const BarGeometry g = ComputeBarGeometry(SanitisedProject(p), 2, Twips::FromPixels(upperSize.x), Twips::FromPixels(upperSize.y));
    ASSERT_LT(g.width.ToPixels(), upperSize.x);
    wxImage upper, lower;
    EXPECT_TRUE(wg::testing::ScreenShows(panel.upper()->View(), [&](const wxImage& img) {
      wg::testing::PixelChecks checks(img, 3);
      checks.Is(2, 2, ProjectBackground(p), "corner");
      // Left of each cell's centre, clear of the caption.
      for (int i = 0; i < 2; ++i)
        checks.Is((g.firstX + g.stepX * i).ToPixels() - p.button.iw / 3, g.firstY.ToPixels(), cellColour, "cell " + std::to_string(i));
      return checks;
    }, &upper)) << "update " << update;
    const wxSize lowerSize = panel.lower()->View()->GetClientSize();
    const int cx = lowerSize.x / 2 - p.button.iw / 3, cy = lowerSize.y / 2;
    EXPECT_TRUE(wg::testing::ScreenShows(panel.lower()->View(), [&](const wxImage& img) {
      return wg::testing::PixelChecks(img, 3).Is(2, 2, ButtonFaceRgb(), "corner").Is(cx, cy, cellColour, "cell");
    }, &lower)) << "update " << update;
    const int n = (update - 1) % 3 + 1;
    written["ft" + std::to_string(n) + "a.swf"] =
        std::to_string(upper.GetWidth()) + " " + std::to_string(upper.GetHeight()) + " " +
        std::to_string(g.firstX.ToPixels() - p.button.iw / 3) + " " + std::to_string(g.firstY.ToPixels()) + " " + wg::testing::HexColour(cellColour);
    written["ft" + std::to_string(n) + "b.swf"] = std::to_string(lower.GetWidth()) + " " + std::to_string(lower.GetHeight()) +
                                                  " " + std::to_string(cx) + " " + std::to_string(cy) + " " + wg::testing::HexColour(cellColour);
    if (update == 1) firstUpper = Bytes(dir + "ft1a.swf");
    if (update == 3) {
      for (const char* name : {"ft1a.swf", "ft2a.swf", "ft3a.swf", "ft1b.swf", "ft2b.swf", "ft3b.swf"})
        EXPECT_TRUE(std::filesystem::exists(dir + name)) << name;
      EXPECT_EQ(Bytes(dir + "ft1a.swf"), firstUpper);
    }
  }
  EXPECT_NE(Bytes(dir + "ft1a.swf"), firstUpper) << "the fourth update rewrites ft1a.swf";
  EXPECT_EQ(panel.upper()->Renderer(), "wgpu-webgl");
  for (const WebPlayer* player : {panel.upper(), panel.lower()})
    for (const std::string& error : player->ConsoleErrors()) ADD_FAILURE() << "console: " << error;
  // The files as the program wrote them go on to the player harness.
  if (const char* out = std::getenv("WG_PREVIEW_MOVIES")) {
    std::filesystem::remove_all(out);
    std::filesystem::create_directories(out);
    std::ofstream list(std::filesystem::path(out) / "movies.txt");
    for (const auto& [name, line] : written) {
      std::filesystem::copy_file(dir + name, std::filesystem::path(out) / name);
      list << name << " " << line << "\n";
    }
  }
}

TEST(PlayerScheme, ServesOnlyFilesInsideThePlayerFolder) {
  const std::string folder = PlayerFolder();
  EXPECT_EQ(PlayerSchemeFile("bsplayer://app/host.html"), folder + "/host.html");
  EXPECT_EQ(PlayerSchemeFile("bsplayer://app/ruffle/ruffle.js?x=1"), folder + "/ruffle/ruffle.js");
  for (const char* bad : {"bsplayer://app/../etc/passwd", "bsplayer://app//etc/passwd", "bsplayer://other/host.html",
                          "bsplayer://app/ruffle/%2e%2e/x", "file:///etc/passwd", "bsplayer://app/"})
    EXPECT_EQ(PlayerSchemeFile(bad), "") << bad;
}


// A player whose code is cut short (its script stops half way, or its compiled code is broken)
// can play nothing: the page is loaded afresh once for each movie, which the preview log tells,
// and the failure shows on the page's line and in the description when that did not help.
TEST_F(WebPlayerTest, AFailedPlayerIsLoadedAgainOncePerMovieThenItsFailureShows) {
  const std::string bundled = PlayerFolder();
  const std::string log = dir + "previews.log";
  Project p = Shipped();
  for (const char* cut : {"ruffle.js", ".wasm"}) {
    SCOPED_TRACE(cut);
    const std::filesystem::path folder = dir + "player" + cut;
    std::filesystem::copy(bundled, folder, std::filesystem::copy_options::recursive);
    for (const auto& entry : std::filesystem::directory_iterator(folder / "ruffle"))
      if (entry.path().filename().string().ends_with(cut)) std::filesystem::resize_file(entry, entry.file_size() / 2);
    std::filesystem::remove(log);
    // The bundled player serves the later tests, whatever becomes of this case.
    const std::unique_ptr<const char, void (*)(const char*)> restore(
        bundled.c_str(), [](const char* folder) { setenv("WG_PLAYER_DIR", folder, 1); });
    setenv("WG_PLAYER_DIR", folder.c_str(), 1);
    setenv("WG_PREVIEW_LOG", log.c_str(), 1);
    {
      WebPlayer player(frame, 1002, wxRect(10, 10, 300, 120), "Template Preview", "TmpDlg/1002", 8 << 16);
      unsetenv("WG_PREVIEW_LOG");
      std::string want;
      for (int movie = 1; movie <= 2; ++movie) {
        const std::string file = dir + "fail" + std::to_string(movie) + ".swf";
        ASSERT_TRUE(ShowPreviewMovie(player, p, file, 300, 120, kNavbarMovie, 0xFFFFFF));
        EXPECT_TRUE(wg::testing::PumpUntil([&] {
          return !player.LastFailure().empty() && wg::GetAccessibleInfo(player.View()).value == wxString::FromUTF8(player.LastFailure()) &&
                 Bytes(log).ends_with(file + "\t" + player.LastFailure() + "\n");
        })) << "movie " << movie << ": " << wg::GetAccessibleInfo(player.View()).value << "\n" << Bytes(log);
        EXPECT_TRUE(player.LastFailure().starts_with("The preview could not be shown: ")) << player.LastFailure();
        want += "Template Preview\t" + file + "\tThe player failed; loading it again.\n";
        want += "Template Preview\t" + file + "\t" + player.LastFailure() + "\n";
        EXPECT_EQ(Bytes(log), want) << "movie " << movie;
        wxString line;
        EXPECT_TRUE(wg::testing::PumpUntil([&] {
          return player.View()->RunScript("document.getElementById('line').textContent", &line) &&
                 line == wxString::FromUTF8(player.LastFailure());
        })) << line;
      }
    }
  }
}
}  // namespace
}  // namespace barsmith
