// The navbar program's library (data/lib), which start-up copies into the data folder: every
// project template loads and builds without a report, every effect preset reads, and each text
// template holds exactly the keys its users place.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include "barsmith/movie/effect_file.h"
#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/movie/recording_error_dlg.h"

namespace fs = std::filesystem;
using namespace barsmith;

namespace {

// WG_SOURCE_DIR names the source root; without it the path is relative to the working directory,
// which must then lie two levels below the root.
fs::path Library() {
  const char* src = std::getenv("WG_SOURCE_DIR");
  return fs::path(src ? src : "../..") / "data" / "lib";
}

std::vector<fs::path> Files(const std::string& ext) {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(Library()))
    if (e.path().extension() == ext) out.push_back(e.path());
  // Directory iteration has no fixed order; sorting keeps the sequence of checks the same on each
  // run.
  std::sort(out.begin(), out.end());
  return out;
}

TEST(ShippedLibrary, ProjectTemplatesLoadAndBuild) {
  const std::vector<fs::path> files = Files(".sbp");
  EXPECT_GE(files.size(), 4u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    // Created before the read and the build, so that reports from both can reach it.
    RecordingErrorDlg dlg;
    Project p;
    int changes = 0;
    ASSERT_TRUE(ReadProject(file.string(), p, changes).ok);
    bool mover = false;
    for (int i = 0; i < p.buttonLayers.lnum; ++i) mover |= LayerName(*p.buttonLayers.GetLayer(i)) == "MOVER";
    EXPECT_TRUE(mover);
    EXPECT_TRUE(p.effect.btr || p.effect.scl || p.effect.pos);
    EXPECT_GE(SplitEntries(p.captions).size(), 3u);
    // Captions and links are two separate lists, and a template must hold as many of one as of the
    // other.
    EXPECT_EQ(SplitEntries(p.captions).size(), SplitEntries(p.links).size());
    const std::vector<uint8_t> movie = BuildMovieBytes(p, Twips::FromPixels(800), Twips::FromPixels(300), kNavbarMovie);
    EXPECT_GT(movie.size(), 1000u);
    EXPECT_GT(p.nbsx, 100);
    // The message after << is evaluated on failure alone, so front() is not called on an empty
    // list.
    EXPECT_TRUE(dlg.reports.empty()) << dlg.reports.front();
  }
}

TEST(ShippedLibrary, EffectPresetsRead) {
  const std::vector<fs::path> files = Files(".sme");
  EXPECT_GE(files.size(), 3u);
  for (const fs::path& file : files) {
    SCOPED_TRACE(file.filename().string());
    // The size is checked before parsing: a preset with one byte more or less fails here.
    EXPECT_EQ(fs::file_size(file), 484u);
    EffectBlock e;
    ASSERT_TRUE(ReadEffectFile(file.string(), e).ok);
    EXPECT_TRUE(e.btr || e.scl || e.pos);
  }
}

// Compares sets, so a missing key and an extra key both fail, while repeats of a key within a
// template count once.
TEST(ShippedLibrary, TextTemplatesHoldTheirKeys) {
  const std::map<std::string, std::set<std::string>> keys = {
      {"hspage.htt", {"HTT_H1", "HTT_W1", "HTT_W2", "HTT_C1", "HTT_TTL", "HTT_FILE", "HTT_LINKS"}},
      {"vspage.htt", {"HTT_H1", "HTT_W1", "HTT_W2", "HTT_W3", "HTT_C1", "HTT_C2", "HTT_TTL", "HTT_FILE", "HTT_LINKS"}},
      {"expage.htt", {"HTT_OUTD", "HTT_TTL", "HTT_W1", "HTT_H1", "HTT_C1", "HTT_LINKS", "HTT_FILE"}},
      {"rmfile.htt", {"HTT_OUTD", "HTT_TTL", "HTT_W1", "HTT_H1", "HTT_C1", "HTT_LINKS", "HTT_FILE"}},
      {"fupage.htt", {"HTT_URL1", "HTT_FILE"}},
  };
  for (const fs::path& file : Files(".htt")) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    const std::string s = text.str();
    std::set<std::string> found;
    // The match is greedy and takes the whole run of capitals and digits: HTT_W12 would be found
    // as itself, not as HTT_W1.
    const std::regex key("HTT_[A-Z0-9]+");
    for (auto it = std::sregex_iterator(s.begin(), s.end(), key); it != std::sregex_iterator(); ++it)
      found.insert(it->str());
    // Has to come before keys.at, which throws for a template not listed above.
    ASSERT_TRUE(keys.count(file.filename().string()));
    EXPECT_EQ(found, keys.at(file.filename().string()));
  }
  // The loop visits just the files that exist; this count catches a listed template that is
  // absent.
  EXPECT_EQ(Files(".htt").size(), keys.size());
  EXPECT_GE(std::distance(fs::directory_iterator(Library()), fs::directory_iterator()), 10);
}

}  // namespace
