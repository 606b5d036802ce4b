// TiffImage::Write: every depth is read back by Pillow and by our reader, with the
// photometric interpretation and compression the writer chooses.
#include "btnforge/images/tiff_image.h"

#include <gtest/gtest.h>

#include <cstdlib>

#include "btnforge/images/image_inspect.h"
#include "btnforge/images/test_support.h"

namespace bf {
namespace {

using testing_support::DecodeManyWithPillow;
using testing_support::RandomBytes;
using testing_support::ScratchDir;

// One picture to write and the tags it must get. The tolerance is the largest difference allowed
// in a channel: 0 for the lossless compressions, 6 for JPEG.
struct TiffCase {
  int bits;
  bool greyRamp;
  int compression;  // expected TIFF compression code
  int photometric;  // expected photometric interpretation
  int tolerance;
};

RasterImage MakeImage(const TiffCase& c) {
  // An odd width makes rows end inside a byte: 45 pixels take 5 bytes and 5 bits at 1 bit, and 22
  // and a half bytes at 4 bits.
  const int w = 45, h = 19;
  RasterImage image(w, h, c.bits, ImageType::Tiff);
  const std::vector<uint8_t> v = RandomBytes(static_cast<size_t>(w) * h * 3, 77u + c.bits);
  if (c.bits == 24) {
    // The largest values are 44 * 5 = 220 and 18 * 12 = 216, so no channel wraps and brings in a
    // sharp edge.
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        // Smooth enough for JPEG to stay close.
        image.PutColor(
            x, y, static_cast<uint32_t>(x * 5) << 16 | static_cast<uint32_t>(y * 12) << 8 | 128u);
      }
    return image;
  }
  const int entries = 1 << c.bits;
  if (c.greyRamp) {
    for (int i = 0; i < entries; ++i) image.SetPaletteEntry(i, i, i, i);
  } else {
    for (int i = 0; i < entries; ++i)
      image.SetPaletteEntry(i, v[3 * i], v[3 * i + 1], v[3 * i + 2]);
    // Replaces the random colours with white and black, so that the expected photometric value
    // does not depend on the random bytes.
    if (c.bits == 1) image.SetPaletteEntry(0, 255, 255, 255), image.SetPaletteEntry(1, 0, 0, 0);
  }
  // The remainder keeps each index inside the palette: at 4 bits, 200 becomes 8.
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) image.PutIndex(x, y, v[static_cast<size_t>(y) * w + x] % entries);
  return image;
}

TEST(TiffImageWrite, PillowAndOurReaderSeeTheSamePicture) {
  const TiffCase cases[] = {
      {1, false, 3, 0, 0},      // index 0 lighter than index 1: min-is-white, CCITT Group 3
      {4, false, 1, 3, 0},      // palette, uncompressed
      {8, false, 32773, 3, 0},  // palette, PackBits
      {8, true, 32773, 1, 0},   // grey ramp: min-is-black
      {24, false, 7, 2, 6},     // RGB, JPEG
  };
  ScratchDir dir;
  std::vector<std::string> paths;
  std::vector<std::vector<uint8_t>> expected;
  for (const TiffCase& c : cases) {
    SCOPED_TRACE(c.bits);
    RasterImage image = MakeImage(c);
    const std::string path = dir.File("t" + std::to_string(paths.size()) + ".tif");
    ASSERT_TRUE(image.Save(path, ImageType::Tiff)) << image.ErrorText();
    // Prints compression (259), photometric interpretation (262), resolution unit (296) and
    // horizontal resolution (282). The expected "2 72" is inches at 72 dpi, although the test sets
    // no resolution.
    const std::string tags =
        testing_support::Run("/usr/bin/python3 -c \"from PIL import Image; t=Image.open('" + path +
                             "').tag_v2; print(t[259], t[262], t[296], round(float(t[282])))\"");
    EXPECT_EQ(tags,
              std::to_string(c.compression) + " " + std::to_string(c.photometric) + " 2 72\n");

    RasterImage back;
    ASSERT_TRUE(back.Load(path, ImageType::Tiff)) << back.ErrorText();
    // Comparing RGBA pixels rather than indices checks the palette and the photometric tag
    // together with the pixel data.
    const std::vector<uint8_t> ours = LoadedPixelsRgba(back);
    const std::vector<uint8_t> want = LoadedPixelsRgba(image);
    ASSERT_EQ(ours.size(), want.size());
    int worst = 0;
    for (size_t i = 0; i < ours.size(); ++i) worst = std::max(worst, std::abs(ours[i] - want[i]));
    EXPECT_LE(worst, c.tolerance);
    paths.push_back(path);
    expected.push_back(want);
  }
  // Runs once for all files. The results are matched by position, so paths, expected and cases
  // must keep the same order; a failed ASSERT above leaves the test before they can drift apart.
  const auto decoded = DecodeManyWithPillow(paths, "RGBA", dir.File("pil"));
  for (size_t i = 0; i < paths.size(); ++i) {
    ASSERT_TRUE(decoded[i].ok) << decoded[0].mode;
    ASSERT_EQ(decoded[i].bytes.size(), expected[i].size());
    int worst = 0;
    for (size_t k = 0; k < expected[i].size(); ++k)
      worst = std::max(worst, std::abs(decoded[i].bytes[k] - expected[i][k]));
    EXPECT_LE(worst, cases[i].tolerance) << paths[i];
  }
}

TEST(TiffImageRead, PagesAreChosenByTheFrameNumber) {
  ScratchDir dir;
  const std::string path = dir.File("pages.tif");
  testing_support::Run("/usr/bin/convert -size 5x3 xc:red -size 7x2 xc:blue '" + path + "'");
  RasterImage image(ImageType::Tiff);
  // Frame numbers start at 0, so 1 selects the blue 7x2 page. The number must be set before Load,
  // since Read takes it from the image.
  image.SetFrame(1);
  ASSERT_TRUE(image.Load(path, ImageType::Tiff)) << image.ErrorText();
  EXPECT_EQ(image.FrameCount(), 2);
  EXPECT_EQ(image.Width(), 7);
  EXPECT_EQ(image.ColorAt(0, 0), 0x0000FFu);
  // With two pages the last valid number is 1, so 2 is the first one past the end.
  image.SetFrame(2);
  EXPECT_FALSE(image.Load(path, ImageType::Tiff));
  EXPECT_EQ(image.ErrorText(), "Error: page not present in TIFF file");
}

}  // namespace
}  // namespace bf
