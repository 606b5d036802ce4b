/*
 * Checks the previews without a real player: layout arithmetic, the calls and files of an update,
 * the rewriting of links, the spoken description and the log. RecordingPlayer keeps the calls as
 * text, four per update, so expectations pick them out by index. Tests that write files use a
 * temporary folder of their own, while the noted change time is shared by the whole process.
 */
#include <gtest/gtest.h>

#include "barsmith/app/preview_layout.h"
#include "barsmith/app/preview_description.h"
#include "barsmith/app/preview_log.h"
#include "barsmith/app/preview_update.h"
#include "barsmith/app/test_folder.h"
#include "barsmith/app/web_links.h"
#include "barsmith/movie/navbar_movie.h"

namespace barsmith {
namespace {

TEST(PreviewLayout, PanelPlacesTheLowerViewOnlyWhenTheUpperOneHasRoom) {
  PanelLayout l = LayoutPanel(300, 400);
  EXPECT_TRUE(l.full);
  EXPECT_EQ(l.hd1, (PxRect{7, 7, 293, 37}));
  // The upper player gets 400 - 174 = 226 pixels, from 37 to 263.
  EXPECT_EQ(l.flash1, (PxRect{7, 37, 293, 263}));
  EXPECT_EQ(l.hd2, (PxRect{7, 263, 293, 293}));
  EXPECT_EQ(l.flash2, (PxRect{7, 293, 293, 393}));
  // 185 leaves 11 pixels for the upper player, the smallest height that passes; 184 leaves 10 and
  // places the first header alone.
  EXPECT_TRUE(LayoutPanel(300, 185).full);
  l = LayoutPanel(300, 184);
  EXPECT_FALSE(l.full);
  EXPECT_EQ(l.hd1, (PxRect{7, 7, 293, 37}));
  EXPECT_TRUE(l.flash1.IsEmpty());
}

// The area is 480 x 256. A movie of 2000 x 50 is cut to the full width and starts at 37 + 128 - 25
// = 140; one of 11 x 1000 is cut to the full height and so starts at the area's top.
TEST(PreviewLayout, ExportMovieIsCutToTheAreaAndCentredWithIntegerHalves) {
  const SingleLayout l = LayoutSingle(494, 300);
  EXPECT_EQ(l.hd1, (PxRect{7, 7, 487, 37}));
  EXPECT_EQ(l.area, (PxRect{7, 37, 487, 293}));
  struct Case {
    int w, h;
    PxRect out;
  } cases[] = {
      {2000, 50, {7, 140, 487, 190}},
      {10, 10, {242, 160, 252, 170}},
      {11, 1000, {242, 37, 253, 293}},
  };
  for (const Case& c : cases) EXPECT_EQ(CentreInArea(l.area, c.w, c.h), c.out) << c.w << "x" << c.h;
}

Project Bar() {
  Project p;
  p.NewProject();
  return p;
}

TEST(PanelPreviews, EachUpdateStopsSetsTheBackgroundLoadsTheNextFileAndPlays) {
  TestFolder dir;
  RecordingPlayer upper, lower;
  PanelPreviews panel(upper, lower, dir.Dir());
  Project p = Bar();
  p.button.bclr = {160, 240, 240};
  // Four rounds, one more than there are file names, so the last has to return to ft1.
  for (int i = 0; i < 4; ++i) panel.Update(p, 0, 200, 60, 200, 100, 0xF0F0F0);
  ASSERT_EQ(upper.calls.size(), 16u);
  EXPECT_EQ(std::vector<std::string>(upper.calls.begin(), upper.calls.begin() + 4),
            (std::vector<std::string>{"StopPlay", "SetBackgroundColor 0xFFFFFF",
                                      "LoadMovie 0 " + dir.Dir() + "ft1a.swf", "Play"}));
  const char* names[] = {"ft1", "ft2", "ft3", "ft1"};
  for (int i = 0; i < 4; ++i) {
    // Index 4 * i + 2 is the LoadMovie call of round i, after StopPlay and SetBackgroundColor.
    EXPECT_EQ(upper.calls[4 * i + 2], "LoadMovie 0 " + dir.Dir() + names[i] + "a.swf");
    EXPECT_EQ(lower.calls[4 * i + 2], "LoadMovie 0 " + dir.Dir() + names[i] + "b.swf");
  }
  EXPECT_EQ(lower.calls[1], "SetBackgroundColor 0xF0F0F0");
  // The four updates moved the rotation on to its second name.
  EXPECT_EQ(panel.NextUpper(), dir.Dir() + "ft2a.swf");
}

TEST(PanelPreviews, LowerViewShowsTheButtonLayerOnPagesBelowFourElseTheBarLayer) {
  TestFolder dir;
  RecordingPlayer upper, lower;
  PanelPreviews panel(upper, lower, dir.Dir());
  Project p = Bar();
  // Makes the bar layer differ from the button layer, so that showing the wrong one changes the
  // bytes.
  p.barLayers.records[0].sx = 77;
  for (int page : {3, 4}) {
    // Asked for before Update, which moves the rotation on and would make this the following file.
    const std::string file = panel.NextLower();
    panel.Update(p, page, 200, 60, 200, 100, 0xF0F0F0);
    // The builder works on a copy, so `p` enters the next round as it was.
    Project copy = p;
    const auto expected = BuildMovieBytes(copy, Twips::FromPixels(200), Twips::FromPixels(100), page < 4 ? kButtonLayerMovie : kBarLayerMovie);
    const std::string written = dir.Read(file.substr(dir.Dir().size()));
    EXPECT_EQ(written, std::string(expected.begin(), expected.end())) << page;
  }
}

TEST(PanelPreviews, APlayerUnderOnePixelIsLeftAlone) {
  TestFolder dir;
  RecordingPlayer upper, lower;
  PanelPreviews panel(upper, lower, dir.Dir());
  Project p = Bar();
  // The upper player has no height and the lower one no width, so one empty dimension is enough to
  // skip both the calls and the file.
  panel.Update(p, 0, 200, 0, 0, 100, 0xF0F0F0);
  EXPECT_TRUE(upper.calls.empty());
  EXPECT_TRUE(lower.calls.empty());
  EXPECT_FALSE(std::filesystem::exists(dir.Dir() + "ft1a.swf"));
}

TEST(SinglePreview, RotatesThroughItsThreeFiles) {
  TestFolder dir;
  RecordingPlayer player;
  SinglePreview preview(player, dir.Dir());
  Project p = Bar();
  for (int i = 0; i < 4; ++i) preview.Update(p, 100, 40);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(player.calls[4 * i + 2], "LoadMovie 0 " + dir.Dir() + "tlib" + std::to_string(i % 3 + 1) + ".swf");
  EXPECT_TRUE(std::filesystem::exists(dir.Dir() + "tlib3.swf"));
}

TEST(PreviewLinks, OnlyWebAddressesStayAndEveryLabelKeepsItsPlace) {
  // Reserved characters are percent-encoded, the percent sign included: "%41" becomes "%2541" and
  // decodes to "%41" again. Other schemes, or a leading space, leave the bare prefix, while
  // entries that were empty stay empty. Separators are kept as they were.
  const struct {
    const char* links;
    const char* kept;
  } cases[] = {
      {"https://a.example/\r\nhttp://b.example:9/x?y=1&z=%41",
       "bsplayer://link/https%3A%2F%2Fa.example%2F\r\nbsplayer://link/http%3A%2F%2Fb.example%3A9%2Fx%3Fy%3D1%26z%3D%2541"},
      {"javascript:alert(1)\r\nhttps://a.example/", "bsplayer://link/\r\nbsplayer://link/https%3A%2F%2Fa.example%2F"},
      {"file:///etc/passwd\nmailto:x@y\n", "bsplayer://link/\nbsplayer://link/\n"},
      {"", ""},
      {"\r\n\r\n", "\r\n\r\n"},
      {" https://a.example/", "bsplayer://link/"},
      {"https://a.example/\tb", "bsplayer://link/https%3A%2F%2Fa.example%2F\tbsplayer://link/"},  // the builder splits there
  };
  for (const auto& c : cases) {
    EXPECT_EQ(PreviewLinks(c.links), c.kept) << c.links;
    // Links belong to cells by position, so dropping an entry would shift the addresses of the
    // cells after it.
    EXPECT_EQ(SplitEntries(PreviewLinks(c.links)).size(), SplitEntries(c.links).size()) << c.links;
  }
  EXPECT_EQ(WebAddressOfPreviewLink("bsplayer://link/"), "");
  // What a press on a cell asks for leads back to the web address, and nothing else does.
  for (const char* address : {"https://a.example/", "http://127.0.0.1:9/one.html?a=1&b=%20#x", "http://x/\xC3\xA9"})
    EXPECT_EQ(WebAddressOfPreviewLink(PreviewLink(address)), address);
  // The scheme is checked after decoding, so an encoded javascript address gives nothing; neither
  // does an escape that is cut off ("%2") or not hexadecimal ("%zz").
  for (const char* other : {"bsplayer://link/javascript%3Aalert(1)", "bsplayer://app/host.html", "https://a.example/",
                            "bsplayer://link/https%3A%2F%2Fa%2", "bsplayer://link/https%3A%2F%2Fa%zz"})
    EXPECT_EQ(WebAddressOfPreviewLink(other), "") << other;
  // The movie is the one without the link; the project keeps its own.
  TestFolder dir;
  RecordingPlayer player;
  Project p = Bar();
  // Both links reduce to the same empty one, so the two files must be identical byte for byte even
  // though the projects differ.
  for (const char* links : {"mailto:x@y", "javascript:alert(1)"}) {
    p.links = links;
    ASSERT_TRUE(ShowPreviewMovie(player, p, dir.Dir() + (links[0] == 'j' ? "script.swf" : "mail.swf"), 100, 40, kNavbarMovie, 0));
    EXPECT_EQ(p.links, links);
  }
  EXPECT_EQ(dir.Read("script.swf"), dir.Read("mail.swf"));
}

TEST(PreviewDescription, NamesEachCellWithTheWebAddressItOpens) {
  Project p = Bar();
  // A single link serves both cells, and a relative address counts as no link. Without captions
  // there are no cells to name, whatever the links say.
  const struct {
    const char* captions;
    const char* links;
    const char* said;
  } cases[] = {
      {"Home\r\nAbout", "https://a.example/\r\nhttps://b.example/", "Home: https://a.example/; About: https://b.example/"},
      {"Home\r\nAbout\r\nMore", "index.html\r\nhttps://b.example/", "Home: no link; About: https://b.example/; More: no link"},
      {"Home\r\nAbout", "https://a.example/", "Home: https://a.example/; About: https://a.example/"},
      {" \r\n ", "", "button 1: no link; button 2: no link"},
      {"", "https://a.example/", ""},
  };
  for (const auto& c : cases) {
    p.captions = c.captions;
    p.links = c.links;
    EXPECT_EQ(PreviewDescription(p, kNavbarMovie), c.said) << c.captions << " / " << c.links;
  }
  // 71 + 12 = 83 bytes. Byte 80 is the second half of the fifth two-byte character, so the cut
  // falls at 79 and four of them remain.
  p.captions = std::string(71, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9";  // cut before a whole character
  p.links = "";
  EXPECT_EQ(PreviewDescription(p, kNavbarMovie), std::string(71, 'x') + "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9...: no link");
  EXPECT_EQ(PreviewDescription(p, kButtonLayerMovie), "");
}

TEST(PreviewLog, AppendsOneTabSeparatedLinePerMovieOrNote) {
  TestFolder dir;
  const std::string log = dir.Dir() + "log.txt";
  EXPECT_TRUE(AppendPreviewLog(log, "Template Preview", "/d/tlib1.swf", 412.25));
  EXPECT_TRUE(AppendPreviewLog(log, "Button/NavBar View", "/d/ft1a.swf", 7));
  EXPECT_TRUE(AppendPreviewNote(log, "Export Preview", "/d/x.swf", "Failed:\tone\r\ntwo"));
  // 412.25 lies exactly between two tenths and is printed as 412.2. The carriage return and the
  // line feed in the note each become a space, hence the two before "two".
  EXPECT_EQ(dir.Read("log.txt"), "Template Preview\t/d/tlib1.swf\t412.2\nButton/NavBar View\t/d/ft1a.swf\t7.0\n"
                                 "Export Preview\t/d/x.swf\tFailed: one  two\n");
  EXPECT_TRUE(AppendPreviewLog("", "x", "y", 1));
  // Opening for append creates a file but no folders, so this path fails.
  EXPECT_FALSE(AppendPreviewLog(dir.Dir() + "no/such/log", "x", "y", 1));
}

TEST(PreviewLog, MoviesAreTimedFromTheCountedChangeOnce) {
  // An hour ahead, so a time really noted during the test is certain to be earlier and cannot be
  // confused with the fallback.
  const auto later = std::chrono::steady_clock::now() + std::chrono::hours(1);
  TakeCountedChange(later);  // a change other tests counted
  EXPECT_EQ(TakeCountedChange(later), later);
  NoteCountedChange();
  EXPECT_LT(TakeCountedChange(later), later);
  // The call before has used up the noted time, so the fallback comes back.
  EXPECT_EQ(TakeCountedChange(later), later);
}

}  // namespace
}  // namespace barsmith
