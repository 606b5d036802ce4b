// The BMP, TGA, ICO, PNG and JPEG writers, read back by Pillow and ImageMagick.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "btnforge/images/codec_io.h"
#include "btnforge/images/raster_image.h"
#include "btnforge/images/test_support.h"

namespace bf {
namespace {

using testing_support::Decoded;
using testing_support::ReadBytes;
using testing_support::ScratchDir;

// The fixed seed gives the same noise on every run, and noise exposes swapped channels or shifted
// rows that a flat picture would hide.
RasterImage RgbNoise(int w, int h, uint32_t seed) {
  RasterImage im(w, h, 24, ImageType::Bmp);
  std::mt19937 rng(seed);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) im.PutColor(x, y, rng() & 0xFFFFFF);
  return im;
}

// Both the palette and the indices are random, and the modulus keeps each index inside the palette
// for 1, 4 and 8 bits alike.
RasterImage Indexed(int w, int h, int bits, uint32_t seed) {
  RasterImage im(w, h, bits, ImageType::Bmp);
  std::mt19937 rng(seed);
  for (int i = 0; i < im.PaletteEntries(); ++i)
    im.SetPaletteEntry(i, uint8_t(rng()), uint8_t(rng()), uint8_t(rng()));
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) im.PutIndex(x, y, int(rng() % unsigned(im.PaletteEntries())));
  return im;
}

// The picture as RGB (or RGBA with the alpha plane scaled), top row first.
std::vector<uint8_t> Expected(const RasterImage& im, bool rgba) {
  std::vector<uint8_t> out;
  // Row 0 is the bottom of the picture, so the walk runs downwards from the last row to match the
  // decoders' order.
  for (int y = im.Height() - 1; y >= 0; --y) {
    for (int x = 0; x < im.Width(); ++x) {
      const uint32_t c = im.ColorAt(x, y);
      out.push_back(uint8_t(c >> 16));
      out.push_back(uint8_t(c >> 8));
      out.push_back(uint8_t(c));
      // Stored alpha is scaled by the image's maximum: 200 with a maximum of 128 gives 200 * 128 /
      // 255 = 100. A picture without an alpha plane counts as opaque.
      if (rgba) out.push_back(im.HasAlpha() ? uint8_t(im.AlphaAt(x, y) * im.AlphaMax() / 255) : 255);
    }
  }
  return out;
}

// PNG chunk types in file order.
std::vector<std::string> Chunks(const std::vector<uint8_t>& f, std::vector<uint8_t>* ihdr = nullptr,
                                size_t* plteLength = nullptr, size_t* trnsLength = nullptr) {
  std::vector<std::string> out;
  // The walk starts after the 8-byte PNG signature and needs a full length and type field to go
  // on.
  for (size_t p = 8; p + 8 <= f.size();) {
    const uint32_t len = uint32_t(f[p]) << 24 | uint32_t(f[p + 1]) << 16 | uint32_t(f[p + 2]) << 8 | f[p + 3];
    const std::string type(f.begin() + long(p) + 4, f.begin() + long(p) + 8);
    // Neighbouring chunks of the same type are listed once, so the result does not depend on how
    // many IDAT chunks the data was split into.
    if (out.empty() || out.back() != type) out.push_back(type);
    if (type == "IHDR" && ihdr) ihdr->assign(f.begin() + long(p) + 8, f.begin() + long(p) + 8 + 13);
    if (type == "PLTE" && plteLength) *plteLength = len;
    if (type == "tRNS" && trnsLength) *trnsLength = len;
    // The length field counts only the data; the other 12 bytes are length, type and CRC, four
    // each.
    p += 12 + len;
  }
  return out;
}

TEST(BmpWriter, HeaderAndPixels) {
  ScratchDir dir;
  RasterImage small(3, 2, 24, ImageType::Bmp);
  ASSERT_TRUE(small.Save(dir.File("s.bmp"), ImageType::Bmp));
  const auto f = ReadBytes(dir.File("s.bmp"));
  // Rows are padded to four bytes: 3 pixels take 9 bytes, stored as 12, so two rows and 54 header
  // bytes make 78.
  ASSERT_EQ(f.size(), 78u);
  EXPECT_EQ(f[0], 'B');
  EXPECT_EQ(f[1], 'M');
  EXPECT_EQ(GetLe32(&f[2]), 78u);
  // Pixel data starts right after the 14-byte file header and the 40-byte info header, as a 24-bit
  // file has no palette.
  EXPECT_EQ(GetLe32(&f[10]), 54u);
  EXPECT_EQ(GetLe32(&f[14]), 40u);
  EXPECT_EQ(GetLe16(&f[28]), 24);
  EXPECT_EQ(GetLe32(&f[30]), 0u);
  // 2835 pixels per metre is 72 dots per inch.
  EXPECT_EQ(GetLe32(&f[38]), 2835u);
  EXPECT_EQ(GetLe32(&f[42]), 2835u);
  EXPECT_EQ(GetLe32(&f[46]), 0u);

  const RasterImage rgb = RgbNoise(37, 23, 1);
  // Saving goes through a copy, so the const original stays the reference for the comparisons
  // below.
  RasterImage rgbCopy = rgb;
  ASSERT_TRUE(rgbCopy.Save(dir.File("n.bmp"), ImageType::Bmp));
  // A row of 37 pixels takes 111 bytes, rounded up to 112, so the file has 54 + 112 * 23 = 2630
  // bytes.
  EXPECT_EQ(ReadBytes(dir.File("n.bmp")).size(), 54u + ((3 * 37 + 3) & ~3u) * 23);
  RasterImage pal = Indexed(29, 11, 8, 2);
  ASSERT_TRUE(pal.Save(dir.File("p.bmp"), ImageType::Bmp));
  RasterImage four = Indexed(29, 11, 4, 3);
  ASSERT_TRUE(four.Save(dir.File("f.bmp"), ImageType::Bmp));

  const auto d = testing_support::DecodeManyWithPillow(
      {dir.File("n.bmp"), dir.File("p.bmp"), dir.File("f.bmp")}, "RGB", dir.File("d"));
  ASSERT_TRUE(d[0].ok) << d[0].mode;
  EXPECT_EQ(d[0].mode, "RGB");
  EXPECT_TRUE(d[0].bytes == Expected(rgb, false));
  EXPECT_EQ(d[1].mode, "P");
  EXPECT_TRUE(d[1].bytes == Expected(pal, false));
  EXPECT_TRUE(d[2].bytes == Expected(four, false));
  // A second decoder guards against an error that Pillow alone might tolerate.
  const Decoded m = testing_support::DecodeWithMagick(dir.File("n.bmp"), "rgb", dir.File("m"));
  ASSERT_TRUE(m.ok);
  EXPECT_TRUE(m.bytes == Expected(rgb, false));
}

TEST(TgaWriter, HeaderAndPixels) {
  ScratchDir dir;
  RasterImage rgb = RgbNoise(3, 5, 4);
  ASSERT_TRUE(rgb.Save(dir.File("r.tga"), ImageType::Tga));
  const auto f = ReadBytes(dir.File("r.tga"));
  // Type 2 is uncompressed true colour, followed by width 3, height 5 and 24 bits, low bytes
  // first. The last byte, zero, means no alpha bits and a bottom-left origin.
  const std::vector<uint8_t> head = {0, 0, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0, 5, 0, 24, 0};
  EXPECT_EQ(std::vector<uint8_t>(f.begin(), f.begin() + 18), head);
  EXPECT_EQ(f.size(), 18u + 9 * 5) << "rows unpadded, no footer";

  RasterImage pal = Indexed(7, 4, 8, 5);
  ASSERT_TRUE(pal.Save(dir.File("p.tga"), ImageType::Tga));
  const auto g = ReadBytes(dir.File("p.tga"));
  // A palette picture carries a colour map and image type 1, with 256 entries of 24 bits. That
  // gives 18 header bytes, 768 palette bytes and 28 unpadded index bytes.
  EXPECT_EQ(g[1], 1);
  EXPECT_EQ(g[2], 1);
  EXPECT_EQ(GetLe16(&g[5]), 256);
  EXPECT_EQ(g[7], 24);
  EXPECT_EQ(g[16], 8);
  EXPECT_EQ(g.size(), 18u + 768 + 28);

  RasterImage alpha = RgbNoise(6, 3, 6);
  ASSERT_TRUE(alpha.AddAlpha());
  // One row gets alpha 0 to 200 in steps of 40. With the maximum set to 128, the file must hold
  // the scaled values, so 200 is read back as 100.
  for (int x = 0; x < 6; ++x) alpha.PutAlpha(x, 1, uint8_t(40 * x));
  alpha.SetAlphaMax(128);
  ASSERT_TRUE(alpha.Save(dir.File("a.tga"), ImageType::Tga));
  EXPECT_EQ(ReadBytes(dir.File("a.tga"))[16], 32);

  const auto d = testing_support::DecodeManyWithPillow(
      {dir.File("r.tga"), dir.File("p.tga"), dir.File("a.tga")}, "RGBA", dir.File("d"));
  ASSERT_TRUE(d[0].ok) << d[0].mode;
  EXPECT_TRUE(d[0].bytes == Expected(rgb, true));
  EXPECT_EQ(d[1].mode, "P");
  EXPECT_TRUE(d[1].bytes == Expected(pal, true));
  EXPECT_EQ(d[2].mode, "RGBA");
  EXPECT_TRUE(d[2].bytes == Expected(alpha, true));

  // An unsupported depth must be refused before the file is created, not leave an empty file
  // behind.
  RasterImage four(4, 4, 4, ImageType::Tga);
  EXPECT_FALSE(four.Save(dir.File("four.tga"), ImageType::Tga));
  EXPECT_EQ(four.ErrorText(), "Bit depth must be 8 or 24");
  EXPECT_FALSE(std::filesystem::exists(dir.File("four.tga")));
}

TEST(IcoWriter, DirectoryMaskAndPixels) {
  ScratchDir dir;
  struct Case {
    int w, h;
    // Bytes in one row of the 1-bit mask, padded to four: 48 pixels need 6 bytes and take 8, while
    // 5 pixels need 1 and take 4.
    size_t maskRow;
  } cases[] = {{16, 16, 4}, {48, 48, 8}, {255, 255, 32}, {5, 3, 4}};
  std::vector<std::string> files;
  std::vector<RasterImage> images;
  for (const auto& c : cases) {
    RasterImage im = Indexed(c.w, c.h, 8, uint32_t(c.w));
    const std::string path = dir.File("i" + std::to_string(c.w) + ".ico");
    ASSERT_TRUE(im.Save(path, ImageType::Ico));
    const auto f = ReadBytes(path);
    // Reserved word, type 1 for icon and one image, then the directory entry with width and height
    // in one byte each, which is why 255 is the largest case.
    const std::vector<uint8_t> head = {0, 0, 1, 0, 1, 0, uint8_t(c.w), uint8_t(c.h), 0, 0, 0, 0, 8, 0};
    EXPECT_EQ(std::vector<uint8_t>(f.begin(), f.begin() + 14), head);
    // Info header, 256 palette entries of four bytes, pixel rows and mask rows. This body starts
    // at byte 22, after the 6-byte header and one 16-byte directory entry.
    const size_t body = 40 + 1024 + size_t(im.Stride()) * c.h + c.maskRow * c.h;
    EXPECT_EQ(GetLe32(&f[14]), body);
    EXPECT_EQ(GetLe32(&f[18]), 22u);
    EXPECT_EQ(f.size(), 22 + body);
    // The height in an icon's info header covers pixels and mask together, hence twice the
    // picture's height.
    EXPECT_EQ(GetLe32(&f[22 + 8]), uint32_t(2 * c.h));
    // The mask comes last, and its zero bits mark every pixel as opaque.
    for (size_t i = f.size() - c.maskRow * c.h; i < f.size(); ++i) ASSERT_EQ(f[i], 0);
    files.push_back(path);
    images.push_back(im);
  }
  const auto d = testing_support::DecodeManyWithPillow(files, "RGBA", dir.File("d"));
  for (size_t i = 0; i < files.size(); ++i) {
    ASSERT_TRUE(d[i].ok) << d[0].mode;
    EXPECT_EQ(d[i].width, images[i].Width());
    EXPECT_EQ(d[i].height, images[i].Height());
    EXPECT_TRUE(d[i].bytes == Expected(images[i], true)) << files[i];
  }

  // Too wide, or too deep: refused before the file is touched.
  const std::string old = dir.File("old.ico");
  // Known bytes stand in for an older icon, so a refused save that truncated or overwrote it would
  // show.
  testing_support::WriteBytes(old, {9, 9, 9});
  RasterImage wide = Indexed(256, 16, 8, 1);
  EXPECT_FALSE(wide.Save(old, ImageType::Ico));
  EXPECT_EQ(wide.ErrorText(), "Can't save this image as icon");
  RasterImage deep(16, 16, 24, ImageType::Ico);
  EXPECT_FALSE(deep.Save(old, ImageType::Ico));
  EXPECT_EQ(ReadBytes(old), (std::vector<uint8_t>{9, 9, 9}));
}

TEST(PngWriter, ColourTypesChunksAndPixels) {
  ScratchDir dir;
  RasterImage pal = Indexed(33, 17, 8, 7);
  RasterImage rgb = RgbNoise(33, 17, 8);
  RasterImage rgba = RgbNoise(33, 17, 9);
  ASSERT_TRUE(rgba.AddAlpha());
  // The largest alpha is 32 * 7 + 16 = 240, so the gradient never wraps within a byte.
  for (int y = 0; y < 17; ++y)
    for (int x = 0; x < 33; ++x) rgba.PutAlpha(x, y, uint8_t(x * 7 + y));
  RasterImage one = Indexed(13, 5, 1, 10);
  RasterImage four = Indexed(13, 5, 4, 11);
  ASSERT_TRUE(pal.Save(dir.File("p.png"), ImageType::Png));
  ASSERT_TRUE(rgb.Save(dir.File("r.png"), ImageType::Png));
  ASSERT_TRUE(rgba.Save(dir.File("a.png"), ImageType::Png));
  ASSERT_TRUE(one.Save(dir.File("1.png"), ImageType::Png));
  ASSERT_TRUE(four.Save(dir.File("4.png"), ImageType::Png));

  struct Want {
    const char* file;
    int colourType, depth;
    std::vector<std::string> chunks;
    // Palette length in bytes, three per entry: 2 entries give 6, 16 give 48 and 256 give 768.
    // Zero means that no PLTE chunk is expected.
    size_t plte;
  } wants[] = {{"p.png", 3, 8, {"IHDR", "PLTE", "IDAT", "IEND"}, 768},
               {"r.png", 2, 8, {"IHDR", "IDAT", "IEND"}, 0},
               {"a.png", 6, 8, {"IHDR", "IDAT", "IEND"}, 0},
               {"1.png", 3, 1, {"IHDR", "PLTE", "IDAT", "IEND"}, 6},
               {"4.png", 3, 4, {"IHDR", "PLTE", "IDAT", "IEND"}, 48}};
  for (const auto& w : wants) {
    std::vector<uint8_t> ihdr;
    size_t plte = 0;
    EXPECT_EQ(Chunks(ReadBytes(dir.File(w.file)), &ihdr, &plte), w.chunks) << w.file;
    ASSERT_EQ(ihdr.size(), 13u);
    // In the IHDR data, width and height fill bytes 0 to 7, depth is byte 8, colour type byte 9
    // and interlace method byte 12.
    EXPECT_EQ(ihdr[8], w.depth) << w.file;
    EXPECT_EQ(ihdr[9], w.colourType) << w.file;
    EXPECT_EQ(ihdr[12], 0) << "not interlaced";
    EXPECT_EQ(plte, w.plte) << w.file;
  }
  const auto d = testing_support::DecodeManyWithPillow(
      {dir.File("p.png"), dir.File("r.png"), dir.File("a.png"), dir.File("1.png"), dir.File("4.png")},
      "RGBA", dir.File("d"));
  ASSERT_TRUE(d[0].ok) << d[0].mode;
  EXPECT_EQ(d[0].mode, "P");
  EXPECT_TRUE(d[0].bytes == Expected(pal, true));
  EXPECT_EQ(d[1].mode, "RGB");
  EXPECT_TRUE(d[1].bytes == Expected(rgb, true));
  EXPECT_EQ(d[2].mode, "RGBA");
  EXPECT_TRUE(d[2].bytes == Expected(rgba, true));
  EXPECT_TRUE(d[3].bytes == Expected(one, true));
  EXPECT_TRUE(d[4].bytes == Expected(four, true));
  const Decoded m = testing_support::DecodeWithMagick(dir.File("a.png"), "rgba", dir.File("m"));
  ASSERT_TRUE(m.ok);
  EXPECT_TRUE(m.bytes == Expected(rgba, true));
}

TEST(PngWriter, TransparentIndexMovesToZero) {
  ScratchDir dir;
  RasterImage im = Indexed(9, 4, 8, 12);
  // One pixel of each index involved is planted, so the test sees both directions of the swap
  // between 7 and 0.
  im.PutIndex(0, 0, 7);
  im.PutIndex(1, 0, 0);
  // The colours are taken before saving because Save reorders the palette of this very image.
  const uint32_t seven = im.GetPaletteEntry(7), zero = im.GetPaletteEntry(0);
  im.SetTransparentIndex(7);
  ASSERT_TRUE(im.Save(dir.File("t.png"), ImageType::Png));
  EXPECT_EQ(im.TransparentIndex(), 0) << "the caller's image follows the swap";
  EXPECT_EQ(im.GetPaletteEntry(0), seven);
  EXPECT_EQ(im.GetPaletteEntry(7), zero);
  EXPECT_EQ(im.IndexAt(0, 0), 0);
  EXPECT_EQ(im.IndexAt(1, 0), 7);
  size_t trns = 0;
  Chunks(ReadBytes(dir.File("t.png")), nullptr, nullptr, &trns);
  // PNG treats palette entries beyond the end of tRNS as opaque, so with the transparent colour at
  // index 0 a single byte is enough.
  EXPECT_EQ(trns, 1u);
  const Decoded d = testing_support::DecodeWithPillow(dir.File("t.png"), "RGBA", dir.File("d"));
  ASSERT_TRUE(d.ok);
  // Decoded rows run from the top, so image row 0 is the last of the four: 3 rows of 9 pixels at 4
  // bytes, offset 108.
  const size_t bottomLeft = size_t(3) * 9 * 4;
  EXPECT_EQ(d.bytes[bottomLeft + 3], 0) << "transparent";
  EXPECT_EQ(d.bytes[bottomLeft + 4 + 3], 255);
}

// Peak signal-to-noise ratio in decibels; b must be at least as long as a. Equal data returns 99
// to avoid dividing by zero. If every byte is off by one, the result is about 48.1.
double Psnr(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  double se = 0;
  for (size_t i = 0; i < a.size(); ++i) se += (double(a[i]) - b[i]) * (double(a[i]) - b[i]);
  return se == 0 ? 99 : 10 * std::log10(255.0 * 255.0 * double(a.size()) / se);
}

TEST(JpegWriter, BaselineQualityAndPixels) {
  ScratchDir dir;
  RasterImage im(64, 48, 24, ImageType::Jpeg);
  // Smooth gradients lose little in JPEG, which makes a high threshold usable. Blue stays between
  // 81 and 191, so no channel wraps.
  for (int y = 0; y < 48; ++y)
    for (int x = 0; x < 64; ++x) im.PutColor(x, y, uint32_t(x * 4) << 16 | uint32_t(y * 5) << 8 | uint32_t(128 + x - y));
  im.SetJpegQuality(90);
  ASSERT_TRUE(im.Save(dir.File("q.jpg"), ImageType::Jpeg));
  const auto f = ReadBytes(dir.File("q.jpg"));
  ASSERT_GT(f.size(), 20u);
  EXPECT_EQ(f[0], 0xFF);
  EXPECT_EQ(f[1], 0xD8);
  // The JFIF tag follows the two-byte start marker, the two-byte APP0 marker and its two-byte
  // length.
  EXPECT_EQ(std::string(f.begin() + 6, f.begin() + 10), "JFIF");
  // The search starts at byte 2, so zero can stand for not found.
  size_t sof = 0;
  for (size_t i = 2; i + 1 < f.size(); ++i)
    if (f[i] == 0xFF && f[i + 1] == 0xC0) {
      sof = i;
      break;
    }
  ASSERT_NE(sof, 0u) << "baseline SOF0";
  // Marker, length, precision, height and width take 2 + 2 + 1 + 2 + 2 bytes before the component
  // count.
  EXPECT_EQ(f[sof + 9], 3) << "components";
  int status = 0;
  // ImageMagick estimates this quality from the quantization tables, so it shows that the setting
  // reached the encoder.
  EXPECT_EQ(testing_support::Run("/usr/bin/identify -format %Q '" + dir.File("q.jpg") + "'", &status), "90");

  RasterImage grey(20, 10, 8, ImageType::Jpeg);
  // The ramp makes each index its own grey level, which allows the palette picture to be saved as
  // one component.
  grey.MakeGreyRamp();
  for (int y = 0; y < 10; ++y)
    for (int x = 0; x < 20; ++x) grey.PutIndex(x, y, x * 12);
  ASSERT_TRUE(grey.Save(dir.File("g.jpg"), ImageType::Jpeg));
  const auto d = testing_support::DecodeManyWithPillow({dir.File("q.jpg"), dir.File("g.jpg")}, "RGB",
                                                       dir.File("d"));
  ASSERT_TRUE(d[0].ok) << d[0].mode;
  EXPECT_EQ(d[0].mode, "RGB");
  // 38 dB corresponds to a root mean square error of about 3.2 levels per channel.
  EXPECT_GT(Psnr(d[0].bytes, Expected(im, false)), 38.0);
  EXPECT_EQ(d[1].mode, "L") << "one component";
  EXPECT_GT(Psnr(d[1].bytes, Expected(grey, false)), 38.0);

  // Random palette colours do not form a grey ramp, so the save must fail without creating a file.
  RasterImage pal = Indexed(4, 4, 8, 1);
  EXPECT_FALSE(pal.Save(dir.File("p.jpg"), ImageType::Jpeg));
  EXPECT_EQ(pal.ErrorText(), "JPEG can save only RGB or GreyScale images");
  EXPECT_FALSE(std::filesystem::exists(dir.File("p.jpg")));
}

}  // namespace
}  // namespace bf
