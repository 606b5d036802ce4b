// Every reader against an independent decoder: sample files of each variant are written by
// ImageMagick, Pillow or field by field (testdata/reader_samples.py), decoded by Pillow (or
// ImageMagick where Pillow misreads one), and must load here with the same size and pixels.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "btnforge/images/image_inspect.h"
#include "btnforge/images/raster_image.h"

namespace bf {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened gives an empty vector, which the caller's size check then reports.
std::vector<uint8_t> ReadAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

// The samples are generated once for the whole suite into a shared temporary directory, which is
// removed at the end.
class ReaderSamples : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    char pattern[] = "/tmp/bf_reader_samples_XXXXXX";
    // mkdtemp replaces the X's in place, so the pattern has to be a writable array.
    ASSERT_NE(mkdtemp(pattern), nullptr);
    dir_ = pattern;
    const std::string cmd =
        "/usr/bin/python3 testdata/reader_samples.py " + dir_.string() + " 2>/dev/null";
    // The script path is relative, so the test must run from the directory that holds testdata.
    ASSERT_EQ(std::system(cmd.c_str()), 0) << cmd;
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }
  static fs::path dir_;
};
fs::path ReaderSamples::dir_;

TEST_F(ReaderSamples, EveryVariantMatchesPillow) {
  std::ifstream manifest(dir_ / "manifest.txt");
  std::string line;
  int cases = 0;
  while (std::getline(manifest, line)) {
    std::istringstream fields(line);
    std::string name;
    int tolerance = 0, checkAlpha = 0;
    fields >> name >> tolerance >> checkAlpha;
    SCOPED_TRACE(name);
    ++cases;
    const std::vector<uint8_t> ref = ReadAll(dir_ / (name + ".rgba"));
    ASSERT_GE(ref.size(), 8u);
    // A reference file starts with width and height, four bytes each, low byte first; RGBA pixels
    // follow from byte 8. The top byte is widened first because shifting an int by 24 could reach
    // its sign bit.
    const uint32_t w = ref[0] | ref[1] << 8 | ref[2] << 16 | uint32_t{ref[3]} << 24;
    const uint32_t h = ref[4] | ref[5] << 8 | ref[6] << 16 | uint32_t{ref[7]} << 24;

    RasterImage image;
    const auto type = ImageTypeFromFileName(name);
    ASSERT_TRUE(type.has_value());
    ASSERT_TRUE(image.Load((dir_ / name).string(), *type)) << image.ErrorText();
    ASSERT_EQ(image.Width(), static_cast<int>(w));
    ASSERT_EQ(image.Height(), static_cast<int>(h));
    const std::vector<uint8_t> ours = LoadedPixelsRgba(image);
    ASSERT_EQ(ours.size(), ref.size() - 8);
    int worst = 0;
    size_t worstAt = 0;
    for (size_t i = 0; i < ours.size(); ++i) {
      // Every fourth byte is alpha, compared only when the manifest line asks for it.
      if (i % 4 == 3 && !checkAlpha) continue;
      const int d = std::abs(int{ours[i]} - int{ref[8 + i]});
      if (d > worst) worst = d, worstAt = i;
    }
    EXPECT_LE(worst, tolerance) << "at pixel " << worstAt / 4 << " channel " << worstAt % 4
                                << ": ours " << int{ours[worstAt]} << ", reference "
                                << int{ref[8 + worstAt]};
  }
  // Without this count, a missing or empty manifest would skip the loop and pass.
  EXPECT_GT(cases, 50);
}

}  // namespace
}  // namespace bf
