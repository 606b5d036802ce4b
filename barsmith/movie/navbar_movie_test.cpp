/*
 * Builds movies from small, large and out-of-range projects and examines the resulting bytes. Most
 * tests go through Structure, which builds a movie in memory, inflates it, walks its tags and
 * returns them as one line of text to compare. Tests that need exact field values call WriteMovie
 * on a sanitised project instead and read the writer's uncompressed data. Building also updates
 * the project passed in, which the size tests rely on.
 */
#include "barsmith/movie/navbar_movie.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "barsmith/movie/project_file.h"
#include "barsmith/movie/project_sanitise.h"
#include "barsmith/movie/recording_error_dlg.h"
#include "barsmith/movie/swf_walk_for_tests.h"

using namespace barsmith;

namespace {

Project DefaultProject() {
  Project p;
  p.NewProject();
  return p;
}

std::vector<uint8_t> Inflate(const std::vector<uint8_t>& file) {
  EXPECT_GE(file.size(), 8u);
  // Bytes 4 to 7 hold the length of the uncompressed movie, including its 8-byte header.
  uint32_t len = swfwalk::U32(&file[4]);
  std::vector<uint8_t> out(len);
  // Only what follows the header is compressed, so the header is copied as it is.
  std::memcpy(out.data(), file.data(), 8);
  // uncompress takes n as the room available and returns the size written, which must fill it
  // exactly.
  uLongf n = len - 8;
  EXPECT_EQ(uncompress(out.data() + 8, &n, file.data() + 8, file.size() - 8), Z_OK);
  EXPECT_EQ(n, len - 8);
  return out;
}

// In the text, a number is a tag code, [n] the character a tag defines, braces hold a sprite's own
// tags, and 70(...) lists a placement's character, depth, name and extras. The project is taken by
// reference, so callers see the nbsx and nbsy of the build.
std::string Structure(Project& p, int w, int h, int kind) {
  MovieResult r;
  std::vector<uint8_t> body = Inflate(BuildMovieBytes(p, Twips(w), Twips(h), kind, &r));
  EXPECT_TRUE(r.ok);
  std::vector<swfwalk::Tag> tags;
  EXPECT_TRUE(swfwalk::ReadMovie(body.data(), body.size(), tags));
  return swfwalk::Describe(tags);
}

TEST(SplitEntries, LinesAndLimits) {
  // CR and LF each end an entry and empty ones are dropped, so the blank line leaves no trace.
  EXPECT_EQ(SplitEntries("Home\r\n\r\nNews\r\n"), (std::vector<std::string>{"Home", "News"}));
  EXPECT_EQ(SplitEntries("a\tb"), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(SplitEntries("").empty());
  std::string many;
  // Entries L0 to L100 are offered; the limit of 100 drops the last.
  for (int i = 0; i < 101; ++i) many += "L" + std::to_string(i) + "\n";
  std::vector<std::string> e = SplitEntries(many);
  ASSERT_EQ(e.size(), 100u);
  EXPECT_EQ(e.back(), "L99");
}

TEST(NavbarMovie, DefaultProjectTagsAndIds) {
  Project p = DefaultProject();
  std::string frames;
  for (int i = 0; i < 18; ++i) frames += " 12 1";
  // Character ids follow the order of definition: layer shape 1, button sprite 2, bar layer 3,
  // bitmap 4, its shape 5, text sprite 6 and cell 7. Depths keep counting across sprites instead
  // of restarting in each.
  EXPECT_EQ(Structure(p, 2800, 1000, kNavbarMovie),
            "69 77 9 32[1] 39[2]{70(1,d1)" + frames +
                "} 32[3] 70(3,d2) 36[4] 32[5] 39[6]{70(5,d3) 1} "
                "39[7]{70(2,d4,btn,clip) 70(6,d5,txt) 1} 70(7,d6,btnt) 1 0");
  // One button of 120 by 30 pixels plus margins of 10 on both sides.
  EXPECT_EQ(p.nbsx, 140);
  EXPECT_EQ(p.nbsy, 50);
}

TEST(NavbarMovie, BarSizes) {
  struct Case {
    const char* captions;
    int horiz;
    int filter, inner;
    int nbsx, nbsy;
  };
  // An outer filter adds 10 to both sizes and an inner one nothing. Stacked bars grow by 35 per
  // label: 3 * 35 + 15 = 120, and 85 for two. With no labels the width is the margins less one
  // spacing, 20 - 5 = 15.
  const Case cases[] = {
      {"Home\r\nNews\r\nContact", 1, 0, 0, 390, 50},
      {"Home\r\nNews\r\nContact", 1, 3, 0, 400, 60},
      {"Home\r\nNews\r\nContact", 1, 3, 1, 390, 50},
      {"Home\r\nNews\r\nContact", 0, 0, 0, 140, 120},
      {"One\r\n\r\nTwo\r\n", 0, 0, 0, 140, 85},
      {"", 1, 0, 0, 15, 50},
  };
  for (const Case& c : cases) {
    Project p = DefaultProject();
    p.captions = c.captions;
    p.bar.horiz = c.horiz;
    p.barLayers.records[0].ftype = c.filter;
    p.barLayers.records[0].inner = c.inner;
    // Run only for its effect on nbsx and nbsy; the tag text is not needed.
    Structure(p, 2000, 2000, kNavbarMovie);
    EXPECT_EQ(p.nbsx, c.nbsx) << c.captions << c.horiz << c.filter;
    EXPECT_EQ(p.nbsy, c.nbsy) << c.captions << c.horiz << c.filter;
    int x = 0, y = 0;
    BarSizePixels(SanitisedProject(p), &x, &y);
    EXPECT_EQ(x, c.nbsx);
    EXPECT_EQ(y, c.nbsy);
  }
}

TEST(NavbarMovie, CellsPlacesAndLinks) {
  Project p = DefaultProject();
  p.captions = "Home\r\nNews\r\nContact";
  p.links = "http://127.0.0.1/one";
  p.bar.horiz = 1;
  // WriteMovie does not sanitise by itself, so the test does it first.
  Project s = SanitisedProject(p);
  SwfFile w;
  WriteMovie(w, s, Twips(7800), Twips(1000), kNavbarMovie);
  std::vector<swfwalk::Tag> tags;
  ASSERT_TRUE(swfwalk::ReadMovie(w.Data(), w.Position(), tags));
  std::vector<int> xs;
  int links = 0;
  for (const auto& t : tags) {
    if (t.code == 39) {
      for (const auto& c : t.children) {
        std::string body(c.body.begin(), c.body.end());
        // Adds one for each placement inside a sprite whose bytes contain the link.
        links += body.find("http://127.0.0.1/one") != std::string::npos;
      }
    }
    // This flag marks a placement with a name; on the main timeline the cells have one and the bar
    // layers do not. The matrix starts at byte 6, after two flag bytes, the depth and the
    // character id.
    if (t.code == 70 && (t.body[0] & 0x20)) {
      // Cell placements: translate x of the matrix (NTranslateBits then two fields).
      const uint8_t* m = &t.body[6];
      int bit = 0;
      auto u = [&](int count) {
        int v = 0;
        // Fields are packed from the highest bit of each byte down, across byte borders.
        for (int i = 0; i < count; ++i, ++bit) v = (v << 1) | ((m[bit / 8] >> (7 - bit % 8)) & 1);
        return v;
      };
      ASSERT_EQ(u(2), 0);  // no scale, no rotation
      int n = u(5);
      int x = u(n);
      // The field is signed, so a set top bit means a negative value: with 5 bits, 31 becomes 31 -
      // 32 = -1.
      if (x >> (n - 1)) x -= 1 << n;
      xs.push_back(x);
    }
  }
  // All three cells open the one link; the cells sit 125 px apart, the first at 70 px.
  EXPECT_EQ(links, 3);
  // A pixel is 20 twips: 70 * 20 = 1400, then steps of 125 * 20 = 2500.
  EXPECT_EQ(xs, (std::vector<int>{1400, 3900, 6400}));
}

TEST(NavbarMovie, TextShadowFilter) {
  Project p = DefaultProject();
  p.text.shad = 1;
  p.text.strn = 50;
  p.text.dist = 30;
  p.text.angle = 90;
  std::string d = Structure(p, 2800, 1000, kNavbarMovie);
  EXPECT_NE(d.find("39[6]{70(5,d3,filter) 1}"), std::string::npos) << d;
  Project s = SanitisedProject(p);
  SwfFile w;
  WriteMovie(w, s, Twips(2800), Twips(1000), kNavbarMovie);
  std::vector<swfwalk::Tag> tags;
  ASSERT_TRUE(swfwalk::ReadMovie(w.Data(), w.Position(), tags));
  ASSERT_GT(tags.size(), 9u);
  // Index 9 follows three header tags, the button's shape and sprite, the bar layer's shape and
  // placement, and the caption's bitmap and shape.
  ASSERT_EQ(tags[9].code, 39);
  ASSERT_FALSE(tags[9].children.empty());
  const std::vector<uint8_t>& place = tags[9].children[0].body;  // the text sprite's placement
  // Count 1, drop shadow: black (lightness 0 x 50 %), blur 2.0 x 2.0, angle pi/2,
  // distance 30 / 30 + 1 = 2.0, strength 0.5, composite source, 2 passes.
  const std::vector<uint8_t> filter = {1, 0, 0, 0, 0, 255, 0, 0, 2, 0, 0, 0, 2, 0, 0x1F, 0x92, 0x01, 0x00,
                                       0, 0, 2, 0, 0x80, 0x00, 0b00100010};
  // The filter list ends the placement, so the last 25 bytes are compared. Values are
  // little-endian fixed point: 2.0 is 0, 0, 2, 0 with 16 fraction bits, and strength 0.5 is 0x80,
  // 0x00 with 8.
  EXPECT_EQ(std::vector<uint8_t>(place.end() - filter.size(), place.end()), filter);
}

TEST(NavbarMovie, LayerPreviews) {
  Project p = DefaultProject();
  p.buttonLayers.records[0].dy = 50;
  p.buttonLayers.records[0].type = 1;
  // The button layer alone, centred, dy not applied.
  EXPECT_EQ(Structure(p, 2800, 1000, kButtonLayerMovie), "69 77 9 32[1] 70(1,d1) 1 0");
  EXPECT_EQ(Structure(p, 2800, 1000, kBarLayerMovie), "69 77 9 32[1] 70(1,d1) 1 0");
  RecordingErrorDlg dlg;
  // Kind 7 does not exist: the frame stays empty and one report with the text "0" is made.
  EXPECT_EQ(Structure(p, 2800, 1000, 7), "69 77 9 1 0");
  ASSERT_EQ(dlg.reports.size(), 1u);
  EXPECT_NE(dlg.reports[0].find("Error in line: 0\r\n"), std::string::npos);
}

TEST(NavbarMovie, LargeAndHostileProjectsBuild) {
  Project p = DefaultProject();
  // With the layer a new project already has, this makes 99. The last call sees lnum at 98, so the
  // check in AddLayer stays silent.
  for (int i = 1; i < 99; ++i) p.buttonLayers.AddLayer("L" + std::to_string(i), false);
  p.captions.clear();
  for (int i = 0; i < 100; ++i) p.captions += "Label number " + std::to_string(i) + "\r\n";
  p.links = "http://127.0.0.1/" + std::string(1983, 'x');
  p.bar.horiz = 1;
  RecordingErrorDlg dlg;
  std::string d = Structure(p, 4000, 1000, kNavbarMovie);
  EXPECT_TRUE(dlg.reports.empty());
  // 100 labels * 125 + 15 = 12515 pixels, far wider than the movie, which does not limit the bar.
  EXPECT_EQ(p.nbsx, 12515);

  // Values no form allows reach the builders clamped.
  Project h = DefaultProject();
  h.effect.fps = 1000;
  h.effect.nover = 1 << 30;
  h.effect.nout = -5;
  h.button.iw = 1 << 30;
  // Far beyond the 100 slots, so the count has to be cut before the layers are walked.
  h.buttonLayers.lnum = 5000;
  h.buttonLayers.records[0].gscl = 0;
  h.buttonLayers.records[0].type = 2;
  h.text.size = 100000;
  h.captions = std::string(100000, 'W');
  std::vector<uint8_t> file = BuildMovieBytes(h, Twips(2000), Twips(2000), kNavbarMovie);
  std::vector<uint8_t> body = Inflate(file);
  std::vector<swfwalk::Tag> tags;
  EXPECT_TRUE(swfwalk::ReadMovie(body.data(), body.size(), tags));
  // The 8-byte header is followed by a size rectangle of 5 + 4 * 12 bits, which fills 7 bytes.
  // Byte 15 is the fraction of the frame rate and byte 16 its whole part.
  EXPECT_EQ(body[16], 30);  // frame rate clamped
}

TEST(NavbarMovie, ProjectsOfTheFuzzCorpusBuild) {
  namespace fs = std::filesystem;
  const char* src = std::getenv("WG_SOURCE_DIR");
  // The seeds are found through this environment variable, so the test fails when it is not set.
  ASSERT_NE(src, nullptr);
  int built = 0;
  RecordingErrorDlg dlg;
  for (const auto& e : fs::directory_iterator(fs::path(src) / "barsmith/movie/fuzz_seeds/project_file_fuzz")) {
    std::ifstream f(e.path(), std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(f)), {});
    Project p = DefaultProject();
    // Seeds that the reader rejects are skipped; the count at the end makes sure that at least one
    // was built.
    if (!ParseProject(bytes, p).ok) continue;
    for (int kind = 0; kind < 3; ++kind) {
      std::vector<uint8_t> body = Inflate(BuildMovieBytes(p, Twips(2000), Twips(1000), kind));
      std::vector<swfwalk::Tag> tags;
      EXPECT_TRUE(swfwalk::ReadMovie(body.data(), body.size(), tags)) << e.path();
    }
    ++built;
  }
  EXPECT_GT(built, 0);
}

TEST(NavbarMovie, BuildMovieWritesTheFile) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "navbar_movie_test";
  fs::create_directories(dir);
  Project p = DefaultProject();
  SwfFile w;
  MovieResult r = BuildMovie(p, w, (dir / "ft1a.swf").string(), Twips(2800), Twips(1000), kNavbarMovie);
  // BuildMovie leaves the writer open, so it is closed before the file is measured and removed.
  w.CloseWriter();
  EXPECT_TRUE(r.ok);
  EXPECT_GT(fs::file_size(dir / "ft1a.swf"), 200u);
  fs::remove_all(dir);
}

}  // namespace
