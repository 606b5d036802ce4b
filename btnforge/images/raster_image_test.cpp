/*
 * Checks RasterImage through its public calls on images of a few pixels, so that strides, palette
 * bytes and colours can be worked out by hand. The tests treat an image as a bottom-up bitmap in
 * one block: a 40-byte header, 4-byte palette entries, then padded rows. Around that block they
 * follow the alpha plane, the information record and the transparent index or colour through
 * copying, moving and mirroring. Refused sizes and coordinates outside the image are tested as
 * part of the contract.
 */
#include "btnforge/images/raster_image.h"

#include <gtest/gtest.h>

namespace bf {
namespace {

// A requested depth goes up to the next of 1, 4, 8 and 24, while 32 comes down to 24, which has no
// palette.
TEST(RasterImage, CreateNormalisesBitsAndPaletteSize) {
  struct Case {
    int bits, wantBits, wantEntries;
  } cases[] = {{0, 1, 2}, {1, 1, 2}, {2, 4, 16}, {4, 4, 16}, {5, 8, 256},
               {8, 8, 256}, {9, 24, 0}, {16, 24, 0}, {32, 24, 0}};
  for (const auto& c : cases) {
    RasterImage im(3, 2, c.bits, ImageType::Png);
    ASSERT_TRUE(im.HasDib()) << c.bits;
    EXPECT_EQ(im.Bits(), c.wantBits) << c.bits;
    EXPECT_EQ(im.PaletteEntries(), c.wantEntries) << c.bits;
    EXPECT_EQ(im.ColorKind(), c.wantEntries ? kColorKindPalette : kColorKindRgb);
    EXPECT_EQ(im.Type(), ImageType::Png);
    // At 1 bit this is 40 + 4 * 2 + 4 * 2 = 56 bytes: header, two palette entries and two padded
    // rows.
    EXPECT_EQ(im.DibSize(), 40 + 4u * c.wantEntries + size_t(im.Stride()) * 2);
    for (size_t i = 40; i < im.DibSize(); ++i) ASSERT_EQ(im.Dib()[i], 0) << "zero-filled";
  }
}

TEST(RasterImage, StrideAndImageSize) {
  EXPECT_EQ(RasterImage(1, 1, 24, ImageType::Bmp).Stride(), 4);
  EXPECT_EQ(RasterImage(3, 1, 8, ImageType::Bmp).Stride(), 4);
  // Rows are padded to a multiple of 4 bytes: 33 pixels at 1 bit need 5 bytes and take 8.
  EXPECT_EQ(RasterImage(33, 1, 1, ImageType::Bmp).Stride(), 8);
  EXPECT_EQ(RasterImage(5, 1, 4, ImageType::Bmp).Stride(), 4);
  RasterImage im(7, 5, 24, ImageType::Bmp);
  EXPECT_EQ(im.Header().sizeImage, 24u * 5);
  EXPECT_EQ(RasterImage::StrideFor(1 << 20, 24), int64_t{3} << 20);
}

TEST(RasterImage, CreateRefusesBadSizes) {
  RasterImage im;
  EXPECT_EQ(im.Create(0, 5, 8, ImageType::Bmp), nullptr);
  EXPECT_EQ(im.Create(5, -1, 8, ImageType::Bmp), nullptr);
  // One row would be 196608 bytes and the whole 12884901888, more than 32 bits can count.
  EXPECT_EQ(im.Create(65536, 65536, 24, ImageType::Bmp), nullptr);
  EXPECT_FALSE(im.HasDib());
  // An empty image answers every operation harmlessly.
  EXPECT_EQ(im.ColorAt(0, 0), 0u);
  EXPECT_EQ(im.IndexAt(0, 0), 0);
  im.PutColor(0, 0, 0xFFFFFF);
  EXPECT_FALSE(im.MirrorX());
}

TEST(RasterImage, DefaultsAndDpi) {
  RasterImage im;
  EXPECT_EQ(im.TransparentIndex(), -1);
  EXPECT_EQ(im.JpegQuality(), 75);
  EXPECT_EQ(im.AlphaMax(), 255);
  EXPECT_TRUE(im.Enabled());
  EXPECT_EQ(im.DpiX(), 72);
  // 72 / 0.0254 is 2834.6 and rounds to 2835; 96 dots per inch gives 3779.5 and so 3780.
  EXPECT_EQ(im.Header().xPelsPerMeter, 2835);
  EXPECT_EQ(im.Header().yPelsPerMeter, 2835);
  im.SetDpiX(96);
  EXPECT_EQ(im.Header().xPelsPerMeter, 3780);
  im.Create(2, 2, 24, ImageType::Bmp);
  EXPECT_EQ(im.Header().xPelsPerMeter, 3780) << "Create keeps the resolution";
  EXPECT_EQ(RasterImage::DpiToPelsPerMeter(300), 11811);
}

TEST(RasterImage, SubByteAddressingStaysInsideTheRow) {
  for (int bits : {1, 4}) {
    RasterImage im(9, 3, bits, ImageType::Gif);
    // Nine pixels end partway through a byte at both depths, in byte 2 at 1 bit and in byte 5 at 4
    // bits, so the last pixel shares its byte with padding bits.
    const int mask = (1 << bits) - 1;
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 9; ++x) im.PutIndex(x, y, (x * 7 + y * 3) & mask);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 9; ++x) EXPECT_EQ(im.IndexAt(x, y), (x * 7 + y * 3) & mask);
    // Most significant bits first.
    RasterImage one(8, 1, bits, ImageType::Gif);
    one.PutIndex(0, 0, 1);
    EXPECT_EQ(one.Row(0)[0], bits == 1 ? 0x80 : 0x10);
    // Padding bytes of a row are never written.
    for (int64_t i = (9 * bits + 7) / 8; i < im.Stride(); ++i) EXPECT_EQ(im.Row(0)[i], 0);
  }
}

TEST(RasterImage, ColorAtOutsideAndTransparency) {
  RasterImage im(4, 4, 8, ImageType::Bmp);
  im.SetPaletteEntry(5, 10, 20, 30);
  EXPECT_EQ(im.ColorAt(-1, 0), 0u);
  im.SetTransparentIndex(5);
  // Once a transparent index is set, a read outside the image yields that entry's colour: 10, 20,
  // 30 is 0x0A141E.
  EXPECT_EQ(im.ColorAt(-1, 0), 0x0A141Eu);
  EXPECT_EQ(im.IndexAt(4, 0), 5);
  im.SetTransparentIndex(300);  // beyond the palette: no transparency
  EXPECT_EQ(im.ColorAt(-1, 0), 0u);

  RasterImage rgb(2, 2, 24, ImageType::Bmp);
  rgb.SetTransparentColor(0x123456);
  EXPECT_EQ(rgb.ColorAt(9, 9), 0u);
  // In a 24-bit image the index acts as a switch: the transparent colour counts for outside reads
  // once the index is no longer -1.
  rgb.SetTransparentIndex(0);
  EXPECT_EQ(rgb.ColorAt(9, 9), 0x123456u);
  rgb.PutColor(1, 0, 0xABCDEF);
  EXPECT_EQ(rgb.ColorAt(1, 0), 0xABCDEFu);
  EXPECT_EQ(rgb.Row(0)[3], 0xEF) << "blue first";
}

TEST(RasterImage, NearestIndexOrderAndTies) {
  RasterImage im(1, 1, 8, ImageType::Bmp);
  im.SetEntriesUsed(4);
  im.SetPaletteEntry(0, 0, 0, 0);
  im.SetPaletteEntry(1, 100, 100, 100);
  im.SetPaletteEntry(2, 100, 100, 100);
  im.SetPaletteEntry(3, 200, 200, 200);
  EXPECT_EQ(im.NearestIndex(0x646464), 1) << "exact match, lower index";
  EXPECT_EQ(im.NearestIndex(0x656565), 1) << "tie goes to the lower index";
  EXPECT_EQ(im.NearestIndex(0x969696), 1) << "150 is 50 from both 100 and 200";
  EXPECT_EQ(im.NearestIndex(0xFFFFFF), 3);
  im.SetEntriesUsed(3);
  EXPECT_EQ(im.NearestIndex(0xFFFFFF), 1) << "only the entries used are searched";
}

TEST(RasterImage, PaletteSettersAndGreyRamp) {
  RasterImage im(1, 1, 4, ImageType::Bmp);
  const uint8_t rgb[] = {1, 2, 3, 4, 5, 6};
  im.SetPaletteRgb(rgb, 2);
  EXPECT_EQ(im.GetPaletteEntry(0), 0x010203u);
  EXPECT_EQ(im.GetPaletteEntry(1), 0x040506u);
  const uint8_t r[] = {7, 8}, g[] = {9, 10};
  im.SetPalettePlanes(r, g, nullptr, 2);
  EXPECT_EQ(im.GetPaletteEntry(1), 0x080A0Au) << "missing blue plane repeats green";
  im.SetPaletteEntry(256 + 3, 1, 1, 1);  // index taken modulo 256
  EXPECT_EQ(im.GetPaletteEntry(3), 0x010101u);
  im.SetPaletteEntry(20, 1, 1, 1);  // beyond the table: ignored
  EXPECT_EQ(im.GetPaletteEntry(99), 0u);
  im.MakeGreyRamp();
  EXPECT_EQ(im.GetPaletteEntry(15), 0xFFFFFFu);
  // Sixteen greys from 0 to 255 are 255 / 15 = 17 apart, which is 0x11.
  EXPECT_EQ(im.GetPaletteEntry(1), 0x111111u);
  // The check accepts the 256-step ramp below but not this 16-step one, although the same call
  // built both.
  EXPECT_FALSE(im.IsGreyRamp());
  RasterImage g8(1, 1, 8, ImageType::Bmp);
  g8.MakeGreyRamp();
  EXPECT_TRUE(g8.IsGreyRamp());
}

TEST(RasterImage, FromPixels32IsBottomUpBgr) {
  const uint32_t px[] = {0x112233, 0x445566, 0x778899, 0xAABBCC, 0xDDEEFF, 0x000001};
  const uint8_t alpha[] = {1, 2, 3, 4, 5, 6};
  RasterImage im;
  // The source lists the top row first while row 0 of the image is the bottom one, so px[0] to
  // px[2] land in row 1 and the alpha values follow their pixels.
  ASSERT_TRUE(im.FromPixels32(px, 3, 2, alpha));
  EXPECT_EQ(im.Bits(), 24);
  EXPECT_EQ(im.ColorKind(), kColorKindRgbAlpha);
  EXPECT_EQ(im.ColorAt(0, 1), 0x112233u);  // top-left of the picture
  EXPECT_EQ(im.ColorAt(0, 0), 0xAABBCCu);
  EXPECT_EQ(im.AlphaAt(2, 1), 3);
  EXPECT_EQ(im.AlphaAt(2, 0), 6);
  const auto rgba = im.ToRgba(true);
  ASSERT_EQ(rgba.size(), 24u);
  EXPECT_EQ(rgba[0], 0x11);
  EXPECT_EQ(rgba[2], 0x33);
  EXPECT_EQ(rgba[3], 1);
}

TEST(RasterImage, MirrorSwapAndAlphaCopy) {
  RasterImage im(5, 2, 4, ImageType::Tga);
  for (int x = 0; x < 5; ++x) im.PutIndex(x, 1, x);
  ASSERT_TRUE(im.AddAlpha());
  im.PutAlpha(0, 1, 9);
  // Row 1 held 0 to 4 and now reads 4 to 0; the alpha plane is mirrored with it, which moves the 9
  // from x = 0 to x = 4.
  ASSERT_TRUE(im.MirrorX());
  for (int x = 0; x < 5; ++x) EXPECT_EQ(im.IndexAt(x, 1), 4 - x);
  EXPECT_EQ(im.AlphaAt(4, 1), 9);

  im.SetPaletteEntry(1, 1, 1, 1);
  // Palette entries and pixel indices are exchanged together, so the picture keeps its colours.
  // The row is 4 3 2 1 0 at this point, hence the 3 at x = 1 becomes 1 and the 1 at x = 3 becomes
  // 3.
  im.SwapIndices(1, 3);
  EXPECT_EQ(im.GetPaletteEntry(3), 0x010101u);
  EXPECT_EQ(im.IndexAt(1, 1), 1) << "held 3";
  EXPECT_EQ(im.IndexAt(3, 1), 3) << "held 1";

  RasterImage tall(5, 3, 24, ImageType::Bmp);
  EXPECT_FALSE(tall.CopyAlpha(im)) << "heights differ";
  RasterImage same(5, 2, 24, ImageType::Bmp);
  EXPECT_TRUE(same.CopyAlpha(im));
  EXPECT_EQ(same.AlphaAt(4, 1), 9);
}

TEST(RasterImage, CopyAndTakeBuffers) {
  RasterImage a(4, 3, 8, ImageType::Ico);
  a.SetPaletteEntry(2, 9, 8, 7);
  a.PutIndex(1, 1, 2);
  a.SetTransparentIndex(2);
  RasterImage b;
  // With both flags false the palette and the transparent index are copied, while the pixels stay
  // at the zeros of a new image.
  ASSERT_TRUE(b.CopyFrom(a, false, false));
  EXPECT_EQ(b.GetPaletteEntry(2), 0x090807u);
  EXPECT_EQ(b.IndexAt(1, 1), 0) << "palette only";
  EXPECT_EQ(b.TransparentIndex(), 2);
  RasterImage c;
  c.TakeBuffers(a);
  EXPECT_FALSE(a.HasDib());
  EXPECT_EQ(a.Width(), 0);
  EXPECT_EQ(c.IndexAt(1, 1), 2);
  EXPECT_EQ(c.Type(), ImageType::Ico);
}

TEST(RasterImage, InformationBlockTravelsWhole) {
  RasterImage a(3, 2, 24, ImageType::Tga);
  a.SetErrorText("why");
  a.SetTransparentIndex(4);
  a.SetTransparentColor(0x123456);
  a.SetJpegQuality(33);
  a.SetFrame(2);
  a.SetFrameCount(5);
  a.SetFrameDelay(7);
  a.SetDpiX(96);
  a.SetDpiY(150);
  a.SetAlphaMax(128);
  a.SetPaletteAlpha(true);
  a.SetEnabled(false);
  ASSERT_TRUE(a.AddAlpha());  // colour kind 4
  const ImageInfo info = a.Info();
  // If the setters had no effect, the comparisons below would pass on plain defaults; this rules
  // that out.
  ASSERT_NE(info, ImageInfo{});
  RasterImage copy;
  ASSERT_TRUE(copy.CopyFrom(a));
  EXPECT_EQ(copy.Info(), info);
  RasterImage taken;
  taken.TakeBuffers(copy);
  EXPECT_EQ(taken.Info(), info);
  RasterImage moved(std::move(taken));
  EXPECT_EQ(moved.Info(), info);
  EXPECT_EQ(moved.Header().xPelsPerMeter, RasterImage::DpiToPelsPerMeter(96));
  moved.InitDefaults(ImageType::Png);
  ImageInfo fresh;
  fresh.type = ImageType::Png;
  EXPECT_EQ(moved.Info(), fresh);
}

TEST(RasterImage, UnsupportedTypes) {
  RasterImage im(2, 2, 24, ImageType::Bmp);
  for (int t : {7, 9, -1}) {
    // Clearing the text in each round keeps a message left by the previous type from satisfying
    // the check.
    im.SetErrorText("");
    EXPECT_FALSE(im.Save("/tmp/never-written.x", static_cast<ImageType>(t)));
    EXPECT_EQ(im.ErrorText(), "Unsupported operation for this format");
  }
  im.SetErrorText("");
  EXPECT_FALSE(im.Load("/tmp/never-read.x", static_cast<ImageType>(8)));
  EXPECT_EQ(im.ErrorText(), "Unsupported operation for this format");
  im.SetErrorText(std::string(400, 'x'));
  EXPECT_EQ(im.ErrorText().size(), 255u);
}

}  // namespace
}  // namespace bf

namespace bf {
namespace {

TEST(RasterImage, ExpandBitfieldsShiftsTopBitToBit7) {
  RasterImage im(3, 1, 24, ImageType::Bmp);
  // 555: white, pure red; 565 green; a zero mask gives 0.
  const uint8_t px555[6] = {0xFF, 0x7F, 0x00, 0x7C, 0x1F, 0x00};
  // Pixels are little-endian 16-bit words, so FF 7F is 0x7FFF. A full 5-bit field is 31, moved up
  // to 31 << 3 = 0xF8; the low three bits stay 0 instead of being filled to reach 0xFF.
  im.ExpandBitfields(px555, 0, 0x7C00, 0x03E0, 0x001F);
  EXPECT_EQ(im.ColorAt(0, 0), 0xF8F8F8u);
  EXPECT_EQ(im.ColorAt(1, 0), 0xF80000u);
  EXPECT_EQ(im.ColorAt(2, 0), 0x0000F8u);
  const uint8_t px565[6] = {0xE0, 0x07, 0xFF, 0xFF, 0x00, 0x00};
  im.ExpandBitfields(px565, 0, 0xF800, 0x07E0, 0);
  // The 6-bit green field of 0x07E0 is 63, and 63 << 2 = 0xFC.
  EXPECT_EQ(im.ColorAt(0, 0), 0x00FC00u);
  EXPECT_EQ(im.ColorAt(1, 0), 0xF8FC00u) << "blue mask 0";
  im.ExpandBitfields(px565, 5, 0xF800, 0x07E0, 0x1F);  // row outside: ignored
}

TEST(RasterImage, ToRgbaMarksTheTransparentIndex) {
  RasterImage im(2, 1, 8, ImageType::Gif);
  im.SetPaletteEntry(3, 1, 2, 3);
  im.PutIndex(1, 0, 3);
  im.SetTransparentIndex(3);
  const auto rgba = im.ToRgba();
  EXPECT_EQ(rgba, (std::vector<uint8_t>{0, 0, 0, 255, 1, 2, 3, 0}));
  im.SetEnabled(false);
  EXPECT_TRUE(im.ToRgba().empty());
}

}  // namespace
}  // namespace bf
