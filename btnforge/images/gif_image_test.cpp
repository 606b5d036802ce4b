// GifImage: what the export encoder writes comes back index for index; what GifImage
// writes, Pillow and gifsicle read; and a damaged file keeps what it decoded.
#include "btnforge/images/gif_image.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "btnforge/images/gif_file_writer.h"
#include "btnforge/images/test_support.h"

namespace bf {
namespace {

using testing_support::DecodeManyWithPillow;
using testing_support::RandomBytes;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using testing_support::WriteBytes;

// The indices take one byte per pixel and must be below mapSize; rgb holds three bytes for each of
// the mapSize entries.
struct Picture {
  int width, height, mapSize;
  int transparentIndex;          // -1: no graphic control extension
  std::vector<uint8_t> indices;  // top row first
  std::vector<uint8_t> rgb;
};

Picture RandomPicture(int width, int height, int mapSize, uint32_t seed,
                      int transparentIndex = -1) {
  // The initializers follow the field order of Picture. The map uses the next seed, so it differs
  // from the indices while both stay repeatable.
  Picture p{width,
            height,
            mapSize,
            transparentIndex,
            RandomBytes(static_cast<size_t>(width) * height, seed, mapSize),
            RandomBytes(static_cast<size_t>(mapSize) * 3, seed + 1)};
  return p;
}

// Written by the export encoder: a global map, the extension only with transparency.
bool WriteWithExportEncoder(const std::string& path, Picture pic) {
  GifColorMap* map = GifColorMapCreate(pic.mapSize, pic.rgb.data());
  GifFileWriter* w = GifWriterOpenFile(path.c_str(), false);
  if (!map || !w) return false;
  // The last argument tells whether an extension will follow; without one the file starts as
  // GIF87a, which the thumbnail test checks.
  GifWriterPutScreen(w, pic.width, pic.height, 8, 0, map, pic.transparentIndex >= 0);
  if (pic.transparentIndex >= 0) {
    // Bit 0 of the first byte marks the index in the last byte as valid; the two bytes between are
    // a delay of 0.
    const uint8_t gce[4] = {0x01, 0, 0, static_cast<uint8_t>(pic.transparentIndex)};
    GifWriterPutExtension(w, 0xF9, 4, gce);
  }
  // No map of its own is passed, so the image uses the global one and its data directly follows
  // the descriptor.
  GifWriterPutImage(w, 0, 0, pic.width, pic.height, false, nullptr);
  for (int y = 0; y < pic.height; ++y)
    GifWriterPutLine(w, pic.indices.data() + static_cast<size_t>(y) * pic.width, pic.width);
  GifColorMapFree(map);
  return GifWriterClose(w) == 1;
}

std::vector<uint8_t> IndicesTopDown(const RasterImage& image) {
  std::vector<uint8_t> out;
  // Storage row 0 is the bottom of the picture, so counting down gives the order of
  // Picture::indices and the two vectors compare directly.
  for (int y = image.Height() - 1; y >= 0; --y)
    for (int x = 0; x < image.Width(); ++x)
      out.push_back(static_cast<uint8_t>(image.IndexAt(x, y)));
  return out;
}

TEST(GifImageRead, ExportEncoderFilesRoundTripAtEveryCodeSize) {
  ScratchDir dir;
  // The width of 301 is no multiple of 8 or 2, so at 1 and 4 bits each row ends inside a byte,
  // which also exercises the packing of PutIndex and IndexAt.
  for (int bits = 1; bits <= 8; ++bits) {
    // Large enough that the string table fills and is cleared several times.
    const Picture pic = RandomPicture(301, 97, 1 << bits, 100u + bits);
    const std::string path = dir.File("g" + std::to_string(bits) + ".gif");
    ASSERT_TRUE(WriteWithExportEncoder(path, pic));
    RasterImage image;
    ASSERT_TRUE(image.Load(path, ImageType::Gif)) << image.ErrorText();
    SCOPED_TRACE(bits);
    // The reader picks the depth from the table size: 8 entries are stored at 4 bits, 32 entries
    // at 8.
    EXPECT_EQ(image.Bits(), bits == 1 ? 1 : bits <= 4 ? 4 : 8);
    EXPECT_EQ(image.TransparentIndex(), -1);
    EXPECT_EQ(IndicesTopDown(image), pic.indices);
    // Only the entries of the map are compared, since the image may have more: a map of 4 entries
    // lands in a 4-bit image with room for 16.
    for (int i = 0; i < pic.mapSize; ++i)
      EXPECT_EQ(image.GetPaletteEntry(i), uint32_t{pic.rgb[3 * i]} << 16 |
                                              uint32_t{pic.rgb[3 * i + 1]} << 8 |
                                              pic.rgb[3 * i + 2]);
  }
}

TEST(GifImageRead, ThumbnailLoadsAsEightBitsWithItsPalette) {
  ScratchDir dir;
  // Without transparency the depth of 8 must follow from the 256 entries alone.
  const Picture pic = RandomPicture(120, 40, 256, 7);
  ASSERT_TRUE(WriteWithExportEncoder(dir.File("t.gif"), pic));
  ASSERT_EQ(ReadBytes(dir.File("t.gif"))[4], '7');  // GIF87a: no extension block
  RasterImage image;
  ASSERT_TRUE(image.Load(dir.File("t.gif"), ImageType::Gif));
  EXPECT_EQ(image.Bits(), 8);
  EXPECT_EQ(image.PaletteEntries(), 256);
  EXPECT_EQ(image.TransparentIndex(), -1);
  EXPECT_EQ(IndicesTopDown(image), pic.indices);
}

TEST(GifImageRead, TableSizesAndTransparency) {
  ScratchDir dir;
  Picture four = RandomPicture(10, 4, 4, 3);
  ASSERT_TRUE(WriteWithExportEncoder(dir.File("four.gif"), four));
  RasterImage image;
  ASSERT_TRUE(image.Load(dir.File("four.gif"), ImageType::Gif));
  EXPECT_EQ(image.Bits(), 4);
  // Four bits leave room for 16 entries, so this count is what still tells how many the file
  // supplied.
  EXPECT_EQ(image.EntriesUsed(), 4);

  // Transparency: 256 entries, those beyond the 16 of the table white.
  Picture keyed = RandomPicture(10, 4, 16, 5, 3);
  ASSERT_TRUE(WriteWithExportEncoder(dir.File("keyed.gif"), keyed));
  // Loads into the image used above, so depth, palette and transparent index must all be replaced.
  // The 16 entries alone would give 4 bits; the transparent index raises it to 8.
  ASSERT_TRUE(image.Load(dir.File("keyed.gif"), ImageType::Gif));
  EXPECT_EQ(image.TransparentIndex(), 3);
  EXPECT_EQ(image.PaletteEntries(), 256);
  EXPECT_EQ(IndicesTopDown(image), keyed.indices);
  for (int i = 16; i < 256; ++i) EXPECT_EQ(image.GetPaletteEntry(i), 0xFFFFFFu) << i;
}

TEST(GifImageRead, DamagedDataKeepsTheRowsDecoded) {
  ScratchDir dir;
  const Picture pic = RandomPicture(64, 64, 256, 11);
  ASSERT_TRUE(WriteWithExportEncoder(dir.File("full.gif"), pic));
  std::vector<uint8_t> bytes = ReadBytes(dir.File("full.gif"));
  // 13 bytes of signature and screen, 256 entries of 3 bytes and a 10-byte descriptor, so this is
  // the offset of the minimum code size.
  const size_t dataStart = 13 + 768 + 10;  // after the map and the descriptor
  // Guards the offset: an extension or a smaller map would move the descriptor, and the damage
  // below would hit the wrong bytes.
  ASSERT_EQ(bytes[dataStart - 10], 0x2C);

  // Cut in the middle of the data: the rows before the cut are kept, the rest are zero.
  std::vector<uint8_t> cut(
      bytes.begin(),
      bytes.begin() + static_cast<ptrdiff_t>(dataStart + (bytes.size() - dataStart) / 2));
  WriteBytes(dir.File("cut.gif"), cut);
  RasterImage image;
  ASSERT_TRUE(image.Load(dir.File("cut.gif"), ImageType::Gif));
  const std::vector<uint8_t> got = IndicesTopDown(image);
  // Random indices hardly compress, so half the data reaches about row 32 of 64. Rows 0 to 9 lie
  // well before the cut and rows from 40 well after it; those between are left unchecked because
  // the exact row depends on the code widths.
  const size_t firstZeroRow = 40 * 64;
  EXPECT_TRUE(std::equal(got.begin(), got.begin() + 10 * 64, pic.indices.begin()));
  EXPECT_TRUE(std::all_of(got.begin() + firstZeroRow, got.end(), [](uint8_t v) { return v == 0; }));

  // A minimum code size outside 2..9: nothing is decoded, every row is zero.
  std::vector<uint8_t> badSize = bytes;
  // Decode returns kBadCodeSize before it delivers a row, yet Load succeeds because ReadGif
  // ignores that result. The image held pixels from the last load, so the zeros also show that
  // none of them remain.
  badSize[dataStart] = 12;
  WriteBytes(dir.File("size.gif"), badSize);
  ASSERT_TRUE(image.Load(dir.File("size.gif"), ImageType::Gif));
  const std::vector<uint8_t> zeros = IndicesTopDown(image);
  EXPECT_TRUE(std::all_of(zeros.begin(), zeros.end(), [](uint8_t v) { return v == 0; }));

  // Codes beyond the table stop the decoding: no crash, the file still loads.
  std::vector<uint8_t> badCodes = bytes;
  // Some 33 codes of 9 bits come before this point, so the table ends near 290, and the run of set
  // bits yields the code 511 beyond it.
  for (size_t i = dataStart + 40; i < dataStart + 60; ++i) badCodes[i] = 0xFF;
  WriteBytes(dir.File("codes.gif"), badCodes);
  EXPECT_TRUE(image.Load(dir.File("codes.gif"), ImageType::Gif));
}

TEST(GifImageWrite, PillowAndGifsicleReadWhatItWrites) {
  ScratchDir dir;
  std::vector<std::string> paths;
  std::vector<Picture> pictures;
  // One picture for each palette depth; only the 4-bit one has a transparent index, so both forms
  // of the control extension get written.
  for (int bits : {1, 4, 8}) {
    Picture pic = RandomPicture(333, 77, 1 << bits, 40u + bits, bits == 4 ? 5 : -1);
    RasterImage image(pic.width, pic.height, bits, ImageType::Gif);
    image.SetPaletteRgb(pic.rgb.data(), pic.mapSize);
    // The picture counts rows from the top and PutIndex from the bottom, hence the reversed row.
    for (int y = 0; y < pic.height; ++y)
      for (int x = 0; x < pic.width; ++x)
        image.PutIndex(x, pic.height - 1 - y, pic.indices[static_cast<size_t>(y) * pic.width + x]);
    image.SetTransparentIndex(pic.transparentIndex);
    const std::string path = dir.File("w" + std::to_string(bits) + ".gif");
    ASSERT_TRUE(image.Save(path, ImageType::Gif)) << image.ErrorText();
    const std::vector<uint8_t> bytes = ReadBytes(path);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 6), "GIF89a");
    EXPECT_EQ(bytes[13 + 3 * pic.mapSize], 0x21);  // the graphic control extension, always
    EXPECT_EQ(bytes[13 + 3 * pic.mapSize + 1], 0xF9);
    // Starts as a failure, so a status that Run leaves unset does not pass for success.
    int status = -1;
    testing_support::Run("/usr/bin/gifsicle --info '" + path + "' >/dev/null 2>&1", &status);
    EXPECT_EQ(status, 0) << "gifsicle refuses " << path;

    RasterImage back;
    ASSERT_TRUE(back.Load(path, ImageType::Gif));
    // Indices are compared rather than depths, because the 4-bit picture with transparency comes
    // back as 8 bits.
    EXPECT_EQ(IndicesTopDown(back), pic.indices);
    EXPECT_EQ(back.TransparentIndex(), pic.transparentIndex);
    paths.push_back(path);
    pictures.push_back(pic);
  }
  // Runs once for all files after the loop; the results are matched to pictures by position, so
  // both vectors must be filled in step.
  const auto decoded = DecodeManyWithPillow(paths, "keep", dir.File("pil"));
  for (size_t i = 0; i < paths.size(); ++i) {
    ASSERT_TRUE(decoded[i].ok) << decoded[0].mode;
    // P is Pillow's palette mode, in which the bytes are indices and not colours, as the next
    // comparison needs.
    EXPECT_EQ(decoded[i].mode, "P");
    EXPECT_EQ(decoded[i].bytes, pictures[i].indices) << paths[i];
  }
}

TEST(GifImageWrite, RefusesDeepImages) {
  RasterImage rgb(4, 4, 24, ImageType::Bmp);
  // The text is spelled out here, so a change to kTooDeep needs the same change in this line.
  EXPECT_EQ(rgb.SavePrecondition(ImageType::Gif), "GIF Images must be 8 bit or less");
}

}  // namespace
}  // namespace bf
