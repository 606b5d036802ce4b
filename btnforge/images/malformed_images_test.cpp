// The malformed files kept in testdata/malformed (made by testdata/make_malformed.py) fail
// with their codec's message, or, where the format lets a reader clip, load without
// writing outside the image.
#include <gtest/gtest.h>

#include <string>

#include "btnforge/images/image_inspect.h"
#include "btnforge/images/raster_image.h"

namespace bf {
namespace {

struct Case {
  const char* file;
  const char* message;  // null: the file loads
};

const Case kCases[] = {
    {"bmp_truncated_header.bmp", "Error reading BMP info"},
    {"bmp_truncated_pixels.bmp", "corrupted BMP"},
    {"bmp_huge.bmp", "Can't allocate memory"},
    {"bmp_bad_bits.bmp", "Error reading BMP info"},
    {"bmp_rle_overrun.bmp", nullptr},
    {"bmp_palette_overrun.bmp", nullptr},
    {"bmp_negative_resolution.bmp", nullptr},
    {"tga_truncated.tga", "corrupted TGA"},
    {"tga_huge.tga", "TGA Create failed"},
    {"tga_bad_type.tga", "Unknown TGA image type"},
    {"tga_rle_overrun.tga", nullptr},
    {"ico_truncated.ico", "corrupted ICO"},
    {"ico_offset_beyond.ico", "corrupted ICO"},
    {"pcx_not_pcx.pcx", "Error: Not a PCX file"},
    {"pcx_truncated.pcx", "corrupted PCX"},
    {"pcx_run_spans_end.pcx", "repeat count spans end of image"},
    {"pcx_bad_colormap.pcx", "bad color map signature"},
    {"png_huge.png", "Error reading PNG file"},
    {"png_truncated.png", "Error reading PNG file"},
    {"png_bad_crc.png", "Error reading PNG file"},
    {"png_huge_text.png", "Error reading PNG file"},
    {"jpeg_truncated.jpg", "Premature end of JPEG file"},
    {"jpeg_huge.jpg", "JPEG image too large"},
    {"jpeg_not_jpeg.jpg", "Not a JPEG file: starts with 0x00 0x01"},
    {"tiff_truncated.tif", "Corrupted TIFF file!"},
    {"tiff_not_tiff.tif", "Error encountered while opening TIFF file"},
    {"tiff_huge.tif", "No space for raster buffer"},
    {"gif_truncated_header.gif", "Not a GIF file"},
    {"gif_no_image.gif", "Error reading GIF file"},
    {"gif_huge.gif", "Error reading GIF file"},
    {"gif_zero_width.gif", "Error reading GIF file"},
};

TEST(MalformedImages, FailCleanlyWithTheCodecsMessage) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.file);
    const auto type = ImageTypeFromFileName(c.file);
    ASSERT_TRUE(type.has_value());
    RasterImage image(*type);
    const bool ok = image.Load(std::string("testdata/malformed/") + c.file, *type);
    if (c.message) {
      EXPECT_FALSE(ok);
      EXPECT_EQ(image.ErrorText(), c.message);
      EXPECT_FALSE(image.HasDib());
    } else {
      EXPECT_TRUE(ok) << image.ErrorText();
      EXPECT_TRUE(image.HasDib());
    }
  }
}

TEST(MalformedImages, RunsAndResolutionsStayInRange) {
  // RLE8 4 x 2: a 255-pixel run fills the first row only; the delta leaves the image.
  RasterImage bmp;
  ASSERT_TRUE(bmp.Load("testdata/malformed/bmp_rle_overrun.bmp", ImageType::Bmp));
  EXPECT_EQ(bmp.Width(), 4);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(bmp.IndexAt(x, 0), 1);
  for (int x = 0; x < 4; ++x) EXPECT_EQ(bmp.IndexAt(x, 1), 0);

  // Resolutions far outside any real one are kept within 0..1000000 dots per inch.
  RasterImage res;
  ASSERT_TRUE(res.Load("testdata/malformed/bmp_negative_resolution.bmp", ImageType::Bmp));
  EXPECT_EQ(res.DpiX(), 0);
  EXPECT_EQ(res.DpiY(), 1000000);

  // TGA 2 x 2: one run of 128 pixels covers the image and stops there.
  RasterImage tga;
  ASSERT_TRUE(tga.Load("testdata/malformed/tga_rle_overrun.tga", ImageType::Tga));
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) EXPECT_EQ(tga.ColorAt(x, y), 0x030201u);
}

TEST(MalformedImages, AFileMissingOrOfUnknownKindChangesNothing) {
  RasterImage image(4, 4, 24, ImageType::Bmp);
  EXPECT_FALSE(image.Load("testdata/malformed/no_such_file.gif", ImageType::Gif));
  EXPECT_TRUE(image.HasDib());
  EXPECT_FALSE(ImageTypeFromFileName("picture.webp").has_value());
  EXPECT_EQ(ImageTypeFromFileName("PICTURE.JPEG"), ImageType::Jpeg);
  EXPECT_EQ(ImageTypeFromFileName("a.b.TiF"), ImageType::Tiff);
}

}  // namespace
}  // namespace bf
