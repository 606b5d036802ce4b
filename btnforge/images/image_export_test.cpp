/*
 * Exports small generated pictures into a scratch folder and checks the files from outside: other
 * decoders read the pixels back, and fixed byte offsets check the headers. Picture supplies known
 * colours and coverage, and Rgb puts them in the byte order the decoders return. Further tests
 * cover the mapping of names to types and filters, what failures leave on disk, and the batch
 * export. Some checks run python3 with Pillow and gifsicle from /usr/bin.
 */
#include "btnforge/images/image_export.h"

#include <gtest/gtest.h>

#include "btnforge/images/batch_export.h"
#include "btnforge/images/test_support.h"
#include "btnforge/model/button_renderer.h"
#include "btnforge/model/composite.h"
#include "btnforge/model/test_blocks.h"
#include "btnforge/model/text_params.h"

namespace bf {
namespace {

using namespace testing_support;
using btnforge::ComposedImage;
using btnforge::ExportDisplaySettings;

// A small composed picture: a colour ramp with a coverage ramp (0 at the left edge).
ComposedImage Picture(int w = 40, int h = 20) {
  ComposedImage c;
  c.width = w;
  c.height = h;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // At the default size each channel fits its byte: red reaches 39 * 6 = 234, green 19 * 12 =
      // 228, and blue falls from 200 to 122.
      c.pixels.push_back((uint32_t(x * 6) << 16) | (uint32_t(y * 12) << 8) | uint32_t(200 - x * 2));
      // Coverage is full from x = 32 on, where 256 is cut to 255.
      c.alpha.push_back(static_cast<uint8_t>(std::min(255, x * 8)));
    }
  }
  return c;
}

std::vector<uint8_t> Rgb(const ComposedImage& c) {
  std::vector<uint8_t> out;
  for (uint32_t p : c.pixels) {
    out.push_back(static_cast<uint8_t>(p >> 16));
    out.push_back(static_cast<uint8_t>(p >> 8));
    out.push_back(static_cast<uint8_t>(p));
  }
  return out;
}

TEST(ImageExport, TypeFollowsTheExtensionCaseIgnored) {
  // Only a dot in the last path component counts, and a name that is all extension, as in
  // "x/.png", still has a type.
  const struct {
    const char* path;
    int type;
  } cases[] = {{"a.png", 3}, {"a.GIF", 1}, {"a.JPG", 2}, {"a.jpeg", -1}, {"a.bmp", 0},   {"a.Ico", 4},
               {"a.tga", 6}, {"a", -1},    {"dir.png/a", -1}, {"a.tif", -1}, {"x/.png", 3}};
  for (const auto& c : cases) EXPECT_EQ(ExportTypeFromPath(c.path), c.type) << c.path;
}

TEST(ImageExport, NameAndFilterStayInStep) {
  // Filter 2 is GIF, 1 PNG: the dialog opens with the name carrying the chosen filter's
  // extension, and a name's export extension gives back its filter.
  struct {
    const char* name;
    int filter;
    const char* expected;
  } cases[] = {
      {"Untitled", 2, "Untitled.gif"},  {"Untitled.png", 2, "Untitled.gif"}, {"b.JPG", 1, "b.png"},
      {"dir.v2/b", 4, "dir.v2/b.bmp"},  {"notes.txt", 2, "notes.txt"},     {"b.", 6, "b.tga"},
      {"b.jpeg", 2, "b.jpeg"},
  };
  for (const auto& c : cases) {
    const std::string named = ExportNameForFilter(c.name, c.filter);
    EXPECT_EQ(named, c.expected) << c.name;
    // Names that kept a foreign extension, "notes.txt" and "b.jpeg", have type -1 and no filter to
    // compare.
    if (ExportTypeFromPath(named) >= 0) {
      EXPECT_EQ(ExportFilterOfName(named), c.filter) << c.name;
    }
  }
  EXPECT_EQ(ExportFilterOfName("Untitled"), 0);
  EXPECT_EQ(ExportFilterOfName("a.ico"), 5);
}

TEST(ImageExport, LosslessTypesKeepEveryPixel) {
  ScratchDir dir;
  const ComposedImage pic = Picture();
  // The default settings must give a 24-bit PNG, since RGB is expected for all three files.
  ExportDisplaySettings s;
  for (const char* name : {"a.bmp", "a.tga", "a.png"}) {
    const ExportResult r = ExportComposedImage(ExportTypeFromPath(name), dir.File(name), pic, s, 0);
    ASSERT_TRUE(r.ok) << r.message;
    const Decoded d = DecodeWithPillow(dir.File(name), "keep", dir.File("d"));
    ASSERT_TRUE(d.ok) << d.mode;
    EXPECT_EQ(d.mode, "RGB") << name;
    EXPECT_EQ(d.bytes, Rgb(pic)) << name;
  }
}

TEST(ImageExport, PngKindsFollowTheSetting) {
  ScratchDir dir;
  const ComposedImage pic = Picture();
  ExportDisplaySettings s;
  s.png_bit = 2;
  ASSERT_TRUE(ExportComposedImage(3, dir.File("a32.png"), pic, s, 0).ok);
  const Decoded rgba = DecodeWithPillow(dir.File("a32.png"), "keep", dir.File("d"));
  EXPECT_EQ(rgba.mode, "RGBA");
  // Byte 3 of each RGBA pixel is the alpha, which must come through unchanged.
  for (size_t i = 0; i < pic.alpha.size(); ++i) ASSERT_EQ(rgba.bytes[4 * i + 3], pic.alpha[i]) << i;
  s.png_bit = 0;
  ASSERT_TRUE(ExportComposedImage(3, dir.File("a8.png"), pic, s, 0).ok);
  // A full palette is 256 * 3 = 768 values, and the 8-bit PNG carries no transparency although the
  // picture has coverage.
  const std::string info = testing_support::Run("/usr/bin/python3 -c \"from PIL import Image; im = Image.open('" + dir.File("a8.png") +
                               "'); print(im.mode, len(im.getpalette()), 'transparency' in im.info)\"");
  EXPECT_EQ(info, "P 768 False\n");
  const std::vector<uint8_t> bytes = ReadBytes(dir.File("a8.png"));
  // Offset 25 comes after 8 signature bytes, 8 of chunk length and type, 8 of width and height,
  // and 1 of bit depth.
  EXPECT_EQ(bytes[25], 3);  // colour type: palette
}

TEST(ImageExport, GifColoursTransparencyAndHeader) {
  ScratchDir dir;
  const ComposedImage pic = Picture();
  ExportDisplaySettings s;
  ASSERT_TRUE(ExportComposedImage(1, dir.File("plain.gif"), pic, s, 0x00102030).ok);
  std::vector<uint8_t> b = ReadBytes(dir.File("plain.gif"));
  EXPECT_EQ(std::string(b.begin(), b.begin() + 6), "GIF87a");
  // 0xF7 is the global table flag 0x80, colour resolution 7 and size field 7, which means 2^8 =
  // 256 entries.
  EXPECT_EQ(b[10], 0xF7);
  // The image descriptor follows straight after 13 header bytes and 768 palette bytes, so no
  // control block was written.
  EXPECT_EQ(b[13 + 768], 0x2C);

  s.gif_c = 3;
  s.gif_tran = 1;
  s.gif_dif = 0;
  ASSERT_TRUE(ExportComposedImage(1, dir.File("t.gif"), pic, s, 0x00102030).ok);
  b = ReadBytes(dir.File("t.gif"));
  EXPECT_EQ(std::string(b.begin(), b.begin() + 6), "GIF89a");
  // 0xC4 has size field 4, so 2^5 = 32 entries: gif_c = 3 leaves 8 - 3 = 5 bits.
  EXPECT_EQ(b[10], 0xC4);
  // Flags 0x05 are disposal 1 plus the transparency bit; the byte before the closing 0 is the
  // transparent index.
  const std::vector<uint8_t> control = {0x21, 0xF9, 0x04, 0x05, 0, 0, 0, 0};
  // The block starts after the palette: 13 + 32 * 3 = 109.
  EXPECT_EQ(std::vector<uint8_t>(b.begin() + 109, b.begin() + 117), control);
  // Entry 0 is the background colour (COLORREF 0x00102030 is red 0x30, green 0x20, blue 0x10).
  EXPECT_EQ(b[13], 0x30);
  EXPECT_EQ(b[14], 0x20);
  EXPECT_EQ(b[15], 0x10);
  const Decoded d = DecodeWithPillow(dir.File("t.gif"), "keep", dir.File("d"));
  ASSERT_EQ(d.mode, "P");
  for (size_t i = 0; i < pic.alpha.size(); ++i) {
    // Coverage is 8 * x, so the transparent pixels are columns 0 to 3 (up to 24); column 4 has 32
    // and keeps a colour.
    ASSERT_EQ(d.bytes[i] == 0, pic.alpha[i] <= 29) << i;
    ASSERT_LT(d.bytes[i], 32);
  }
  EXPECT_EQ(testing_support::Run("/usr/bin/gifsicle --info '" + dir.File("t.gif") + "' | grep -c 'transparent 0'"), "1\n");
}

TEST(ImageExport, JpegQualityAndIco) {
  ScratchDir dir;
  const ComposedImage pic = Picture(64, 48);
  ExportDisplaySettings s;
  s.jpg_q = 30;
  ASSERT_TRUE(ExportComposedImage(2, dir.File("q30.jpg"), pic, s, 0).ok);
  s.jpg_q = 100;
  ASSERT_TRUE(ExportComposedImage(2, dir.File("q100.jpg"), pic, s, 0).ok);
  // Nothing reads the quality back; a smaller file at 30 than at 100 shows that the setting
  // reaches the encoder.
  EXPECT_LT(ReadBytes(dir.File("q30.jpg")).size(), ReadBytes(dir.File("q100.jpg")).size());
  const Decoded jpg = DecodeWithMagick(dir.File("q100.jpg"), "rgb", dir.File("d"));
  ASSERT_TRUE(jpg.ok);
  EXPECT_EQ(jpg.width, 64);
  ASSERT_TRUE(ExportComposedImage(4, dir.File("a.ico"), pic, s, 0).ok);
  const Decoded ico = DecodeWithMagick(dir.File("a.ico"), "rgb", dir.File("d"));
  ASSERT_TRUE(ico.ok);
  EXPECT_EQ(ico.width, 64);
  EXPECT_EQ(ico.height, 48);
}

TEST(ImageExport, FailuresLeaveNoFileAndKeepAnExistingOne) {
  ScratchDir dir;
  ExportDisplaySettings s;
  const ComposedImage big = Picture(300, 20);
  // An ICO above 255 pixels cannot be written.
  ExportResult r = ExportComposedImage(4, dir.File("big.ico"), big, s, 0);
  EXPECT_FALSE(r.ok);
  // The size refusal reaches the user as the general write message.
  EXPECT_EQ(r.message, "Can't open file " + dir.File("big.ico") + " for writing...");
  // A folder that does not exist; an extension that is not one of the six.
  r = ExportComposedImage(1, dir.File("none/x.gif"), Picture(), s, 0);
  EXPECT_EQ(r.message, "Can't open file " + dir.File("none/x.gif") + " for writing...");
  r = ExportComposedImage(ExportTypeFromPath("x.jpeg"), dir.File("x.jpeg"), Picture(), s, 0);
  EXPECT_EQ(r.message, "Unsuppoted file extension");
  // None of the three failures may leave a temporary or empty file behind.
  EXPECT_TRUE(dir.Entries().empty());
  // An existing file stays whole when the export fails.
  WriteBytes(dir.File("keep.ico"), {1, 2, 3});
  EXPECT_FALSE(ExportComposedImage(4, dir.File("keep.ico"), big, s, 0).ok);
  EXPECT_EQ(ReadBytes(dir.File("keep.ico")), (std::vector<uint8_t>{1, 2, 3}));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"keep.ico"});
  // No picture at all.
  EXPECT_FALSE(ExportComposedImage(3, dir.File("e.png"), ComposedImage{}, s, 0).ok);
}

TEST(BatchExport, NamesArePaddedAndChecked) {
  // Names beyond the count are dropped.
  EXPECT_EQ(PaddedBatchNames({"a", "b", "c", "d", "e"}, 3, "home"), (std::vector<std::string>{"a", "b", "c"}));
  // Missing names are numbered by their position, so the second is home_2.
  EXPECT_EQ(PaddedBatchNames({"a"}, 3, "home"), (std::vector<std::string>{"a", "home_2", "home_3"}));
  // Separators, a line break and the folder names "." and ".." are refused; "..a" below is an
  // ordinary name.
  for (const char* bad : {"", ".", "..", "a/b", "a\\b", "a\nb"}) EXPECT_FALSE(IsValidBatchName(bad)) << bad;
  for (const char* good : {"home_1", "a.b", "Ünïcode", "..a"}) EXPECT_TRUE(IsValidBatchName(good)) << good;
  EXPECT_EQ(BatchImageType(0), 1);
  EXPECT_EQ(BatchImageType(1), 3);
  EXPECT_EQ(BatchImageType(7), 0);
  EXPECT_EQ(BatchExtension(0), ".gif");
  EXPECT_EQ(BatchExtension(1), ".png");
  EXPECT_EQ(BatchExtension(2), ".bmp");
}

TEST(BatchExport, OneFilePerLabelSameSizeDifferentText) {
  ScratchDir dir;
  btnforge::ButtonParams p = btnforge::testing::ReliefBlock(2, 120, 40);
  btnforge::SetFaceName(p.text, "DejaVu Sans");
  p.text.pointSize = 12;
  p.text.color = wg::HslColor(0, 0, 240);
  p.alignH = p.alignV = 1;
  btnforge::ButtonRenderer renderer;
  ASSERT_TRUE(renderer.Render(p));
  const std::vector<std::string> labels = {"One", "Two\r\nLines", "Three"};
  // The second folder does not exist, so that export fails between two that succeed.
  const std::vector<std::string> paths = {dir.File("a.png"), dir.File("none/b.png"), dir.File("c.png")};
  ExportDisplaySettings s;
  const std::vector<std::string> messages = ExportBatch(p, renderer.Front(), labels, paths, 3, s);
  // The failing file is reported and the loop goes on.
  EXPECT_EQ(messages, std::vector<std::string>{"Can't open file " + dir.File("none/b.png") + " for writing..."});
  const Decoded a = DecodeWithPillow(dir.File("a.png"), "RGB", dir.File("d"));
  const Decoded c = DecodeWithPillow(dir.File("c.png"), "RGB", dir.File("e"));
  ASSERT_TRUE(a.ok && c.ok);
  EXPECT_EQ(a.width, c.width);
  EXPECT_EQ(a.height, c.height);
  EXPECT_NE(a.bytes, c.bytes);
}

}  // namespace
}  // namespace bf
