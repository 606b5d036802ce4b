/*
 * Checks the GIF encoder against hand-computed bytes, against outside decoders and under failure.
 * WriteGif drives a whole picture through the calls in their required order, while DataStart and
 * DataBytes walk the resulting file to find its LZW data. The tests on call order and incomplete
 * images call the encoder directly, since WriteGif ignores the results between open and close.
 * Files go into a scratch folder whose listing also shows whether a temporary file was left
 * behind.
 */
#include "btnforge/images/gif_file_writer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "btnforge/images/test_support.h"

namespace bf {
namespace {

using testing_support::ReadBytes;
using testing_support::ScratchDir;

// indices must hold width x height entries: WriteGif copies a full row for each y without a check
// of its own.
struct GifPicture {
  int width = 0, height = 0;
  int mapSize = 2;
  int colorResolution = 0;  // 0: the map's bits
  bool transparency = false;
  std::vector<uint8_t> indices;  // top row first
};

// Writes the picture as the exports do; returns GifWriterClose's result. With fd >= 0 the
// file is written through that descriptor instead of the path.
int WriteGif(const std::string& path, const GifPicture& pic, int fd = -1) {
  std::vector<uint8_t> rgb(3 * static_cast<size_t>(pic.mapSize));
  // Gives neighbouring entries different colours that a test can recompute: the first two are 11,
  // 48, 85 and 122, 159, 196.
  for (size_t i = 0; i < rgb.size(); ++i) rgb[i] = static_cast<uint8_t>(i * 37 + 11);
  GifColorMap* map = GifColorMapCreate(pic.mapSize, rgb.data());
  if (!map) return -1;
  GifFileWriter* w = fd >= 0 ? GifWriterOpenHandle(fd) : GifWriterOpenFile(path.c_str(), false);
  if (!w) {
    GifColorMapFree(map);
    return -1;
  }
  // Results are not checked here because a failed write makes GifWriterClose return 0 as well.
  GifWriterPutScreen(w, pic.width, pic.height, pic.colorResolution ? pic.colorResolution : map->bits,
                     0, map, pic.transparency);
  if (pic.transparency) {
    const uint8_t gce[4] = {0x05, 0, 0, 0};
    GifWriterPutExtension(w, 0xF9, 4, gce);
  }
  GifWriterPutImage(w, 0, 0, pic.width, pic.height, false, nullptr);
  std::vector<uint8_t> line(static_cast<size_t>(pic.width));
  for (int y = 0; y < pic.height; ++y) {
    // The encoder masks the row in place, so it gets a copy and the picture stays usable for
    // comparison.
    std::copy_n(pic.indices.begin() + static_cast<ptrdiff_t>(y) * pic.width, pic.width, line.begin());
    GifWriterPutLine(w, line.data(), pic.width);
  }
  GifColorMapFree(map);
  return GifWriterClose(w);
}

// Offset of the LZW minimum code size byte (no local map, extensions as written).
size_t DataStart(const std::vector<uint8_t>& f) {
  // The 6-byte signature and the 7-byte screen descriptor come first; byte 10 holds the flags and
  // the size of the colour table. A low value of 4 means 3 << 5 = 96 bytes, or 32 colours.
  size_t p = 13;
  if (f[10] & 0x80) p += 3u << ((f[10] & 7) + 1);
  while (f[p] == 0x21) {
    // Steps over the introducer and the label, then over the sub-blocks up to their zero
    // terminator.
    p += 2;
    while (f[p]) p += f[p] + 1u;
    ++p;
  }
  // The image descriptor takes 10 bytes, its 0x2C included.
  return p + 10;
}

// Sum of the LZW data sub-block lengths.
size_t DataBytes(const std::vector<uint8_t>& f) {
  size_t total = 0;
  for (size_t p = DataStart(f) + 1; p < f.size() && f[p]; p += f[p] + 1u) total += f[p];
  return total;
}

TEST(GifFileWriter, WorkedExampleOfOnePixel) {
  ScratchDir dir;
  for (int pixel : {0, 1}) {
    GifPicture pic{1, 1, 2, 1, false, {static_cast<uint8_t>(pixel)}};
    ASSERT_EQ(WriteGif(dir.File("one.gif"), pic), 1);
    const auto f = ReadBytes(dir.File("one.gif"));
    // The data holds three 3-bit codes, low bits first: clear 4, the pixel, end 5. For pixel 1
    // that is 4 + (1 << 3) + (5 << 6) = 332 = 0x14C, stored as 0x4C 0x01; pixel 0 gives 0x144.
    std::vector<uint8_t> want = {0x47, 0x49, 0x46, 0x38, 0x37, 0x61, 0x01, 0x00, 0x01, 0x00, 0x80,
                                 0x00, 0x00, 11,   48,   85,   122,  159,  196,  0x2C, 0x00, 0x00,
                                 0x00, 0x00, 0x01, 0x00, 0x01, 0x00, 0x00, 0x02, 0x02,
                                 static_cast<uint8_t>(pixel ? 0x4C : 0x44), 0x01, 0x00, 0x3B};
    EXPECT_EQ(f, want) << "pixel " << pixel;
  }
}

TEST(GifFileWriter, ScreenByteSignatureAndGraphicControl) {
  ScratchDir dir;
  const uint8_t screen[] = {0xF7, 0xE6, 0xD5, 0xC4};
  for (int bits = 8; bits >= 5; --bits) {
    // The even sizes, 8 and 6, carry the extension and so need the GIF89a signature; 7 and 5 do
    // without.
    GifPicture pic{3, 2, 1 << bits, bits, bits % 2 == 0, std::vector<uint8_t>(6, 1)};
    ASSERT_EQ(WriteGif(dir.File("s.gif"), pic), 1);
    const auto f = ReadBytes(dir.File("s.gif"));
    EXPECT_EQ(std::string(f.begin(), f.begin() + 6), pic.transparency ? "GIF89a" : "GIF87a");
    EXPECT_EQ(f[10], screen[8 - bits]);
    const size_t ext = 13 + 3 * (size_t{1} << bits);
    if (pic.transparency) {
      const std::vector<uint8_t> gce = {0x21, 0xF9, 0x04, 0x05, 0x00, 0x00, 0x00, 0x00, 0x2C};
      EXPECT_EQ(std::vector<uint8_t>(f.begin() + ext, f.begin() + ext + 9), gce);
    } else {
      EXPECT_EQ(f[ext], 0x2C);
    }
    EXPECT_EQ(f[DataStart(f)], bits) << "minimum code size";
  }
}

// Random pictures at every code size, big enough for many table clears, decode exactly in
// Pillow and survive a gifsicle round trip unchanged.
TEST(GifFileWriter, RandomPicturesDecodeExactlyInPeers) {
  ScratchDir dir;
  std::vector<std::vector<uint8_t>> want;
  std::vector<std::string> files;
  for (int bits = 1; bits <= 8; ++bits) {
    // One-bit pixels need more rows: 182 x 197 of them are only about 4.5 KB of raw indices, far
    // below the 12,288 bytes required further down.
    const int w = 181 + bits, h = bits <= 2 ? 1100 : 197;
    GifPicture pic{w, h, 1 << bits, 0, bits == 3, {}};
    pic.indices = testing_support::RandomBytes(size_t(w) * h, 1234u + bits, 1 << bits);
    // A run makes the encoder emit a string's code immediately after creating it, before the
    // decoder has that entry, which is a special case in LZW decoding.
    if (bits == 5) std::fill(pic.indices.begin(), pic.indices.begin() + w * 20, 7);  // long runs
    const std::string path = dir.File("r" + std::to_string(bits) + ".gif");
    ASSERT_EQ(WriteGif(path, pic), 1) << bits;
    // More than two tables' worth of 12-bit codes: the table was cleared at least twice.
    EXPECT_GT(DataBytes(ReadBytes(path)), 2 * 4096 * 12 / 8) << bits;
    int status = 0;
    const std::string again = dir.File("g" + std::to_string(bits) + ".gif");
    testing_support::Run("/usr/bin/gifsicle -O0 --no-warnings '" + path + "' -o '" + again + "' 2>&1",
                         &status);
    ASSERT_EQ(status, 0);
    files.push_back(path);
    files.push_back(again);
    // Pushed twice, once for the encoder's own file and once for the gifsicle copy, to keep want
    // in step with files.
    want.push_back(pic.indices);
    want.push_back(pic.indices);
  }
  const auto decoded = testing_support::DecodeManyWithPillow(files, "keep", dir.File("p"));
  for (size_t i = 0; i < files.size(); ++i) {
    ASSERT_TRUE(decoded[i].ok) << decoded[0].mode;
    EXPECT_EQ(decoded[i].mode, "P");
    // Two files per picture, so i / 2 + 1 gives back bits: files 0 and 1 are 182 wide, files 14
    // and 15 are 189.
    EXPECT_EQ(decoded[i].width, 181 + int(i / 2) + 1);
    EXPECT_EQ(decoded[i].height, int(i / 2) + 1 <= 2 ? 1100 : 197);
    EXPECT_TRUE(decoded[i].bytes == want[i]) << files[i];
  }
}

TEST(GifFileWriter, MagickReadsTheColours) {
  ScratchDir dir;
  GifPicture pic{40, 30, 16, 0, false, testing_support::RandomBytes(1200, 7, 16)};
  ASSERT_EQ(WriteGif(dir.File("m.gif"), pic), 1);
  auto d = testing_support::DecodeWithMagick(dir.File("m.gif"), "rgb", dir.File("m"));
  ASSERT_TRUE(d.ok);
  ASSERT_EQ(d.bytes.size(), 3600u);
  for (size_t i = 0; i < 1200; ++i) {
    for (int c = 0; c < 3; ++c) {
      // Repeats WriteGif's palette formula, wrap included: index 2, channel 1 gives 7 * 37 + 11 =
      // 270, stored as 14.
      ASSERT_EQ(d.bytes[3 * i + c], static_cast<uint8_t>((3 * pic.indices[i] + c) * 37 + 11)) << i;
    }
  }
}

// Exactly 255 data bytes give one full block and the terminator; 256 give a full block,
// a block of one byte and the terminator.
TEST(GifFileWriter, SubBlockBoundaries) {
  ScratchDir dir;
  // Lists the sub-block lengths with the closing 0, so a missing terminator would show too.
  auto blocks = [](const std::vector<uint8_t>& f) {
    std::vector<int> sizes;
    for (size_t p = DataStart(f) + 1; p < f.size(); p += f[p] + 1u) {
      sizes.push_back(f[p]);
      if (!f[p]) break;
    }
    return sizes;
  };
  bool saw255 = false, saw256 = false;
  const auto noise = testing_support::RandomBytes(400, 99, 256);
  // While no pair of pixels repeats, n pixels take n + 2 codes of 9 bits: 224 pixels make 2034
  // bits or 255 bytes, and 225 make 2043 bits or 256 bytes. Repeats shift this a little, so the
  // loop searches for both totals.
  for (int n = 150; n < 400 && !(saw255 && saw256); ++n) {
    GifPicture pic{n, 1, 256, 0, false, std::vector<uint8_t>(noise.begin(), noise.begin() + n)};
    // Opened afresh for each size and closed by GifWriterClose inside WriteGif; this also
    // exercises the descriptor route.
    const int fd = ::open(dir.File("b.gif").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_EQ(WriteGif("", pic, fd), 1);
    const auto sizes = blocks(ReadBytes(dir.File("b.gif")));
    int total = 0;
    for (int s : sizes) total += s;
    if (total == 255) {
      EXPECT_EQ(sizes, (std::vector<int>{255, 0}));
      saw255 = true;
    }
    if (total == 256) {
      EXPECT_EQ(sizes, (std::vector<int>{255, 1, 0}));
      saw256 = true;
    }
  }
  // Without this the test would pass even if neither length ever came up.
  EXPECT_TRUE(saw255 && saw256);
}

TEST(GifFileWriter, ColourMapSizes) {
  // Covers values that are too small, not a power of two, or a power of two above 256.
  for (int n : {0, 1, 3, 6, 512, 1024, -2}) EXPECT_EQ(GifColorMapCreate(n, nullptr), nullptr) << n;
  for (int n = 2, bits = 1; n <= 256; n *= 2, ++bits) {
    GifColorMap* m = GifColorMapCreate(n, nullptr);
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->bits, bits);
    EXPECT_EQ(m->rgb.size(), size_t(3 * n));
    GifColorMapFree(m);
  }
}

TEST(GifFileWriter, CallOrderErrorsAndMasking) {
  ScratchDir dir;
  GifColorMap* map = GifColorMapCreate(32, nullptr);
  GifFileWriter* w = GifWriterOpenFile(dir.File("e.gif").c_str(), false);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(GifWriteError(), 0);
  // 40 lies outside the 32-colour map, so it shows whether and when the line is masked.
  uint8_t line[4] = {40, 1, 2, 3};
  EXPECT_EQ(GifWriterPutLine(w, line, 4), 0) << "no image yet";
  ASSERT_EQ(GifWriterPutScreen(w, 2, 2, 5, 0, map, true), 1);
  EXPECT_EQ(GifWriterPutScreen(w, 2, 2, 5, 0, map, true), 0);
  EXPECT_EQ(GifWriteError(), kGifErrScreenWritten);
  std::vector<uint8_t> big(300, 1);
  EXPECT_EQ(GifWriterPutExtension(w, 0xFE, 300, big.data()), 0);
  EXPECT_EQ(GifWriteError(), kGifErrBadArgument);
  ASSERT_EQ(GifWriterPutImage(w, 0, 0, 2, 2, false, nullptr), 1);
  EXPECT_EQ(GifWriterPutImage(w, 0, 0, 2, 2, false, nullptr), 0) << "image under way";
  EXPECT_EQ(GifWriteError(), kGifErrImageUnderWay);
  // Five pixels are one more than the 2 x 2 image can take.
  EXPECT_EQ(GifWriterPutLine(w, line, 5), 0);
  EXPECT_EQ(GifWriteError(), kGifErrDataTooLarge);
  EXPECT_EQ(line[0], 40) << "a refused line is left alone";
  ASSERT_EQ(GifWriterPutLine(w, line, 0), 1) << "0 means the image width";
  EXPECT_EQ(line[0], 8) << "masked to the code size";
  // Supplies the remaining two pixels; with fewer the close would fail.
  ASSERT_EQ(GifWriterPutLine(w, line + 2, 2), 1);
  EXPECT_EQ(GifWriterClose(w), 1);
  auto d = testing_support::DecodeWithPillow(dir.File("e.gif"), "keep", dir.File("e"));
  ASSERT_TRUE(d.ok);
  EXPECT_EQ(d.bytes, (std::vector<uint8_t>{8, 1, 2, 3}));

  // Without any colour map the image is refused.
  w = GifWriterOpenFile(dir.File("n.gif").c_str(), false);
  // A screen without a colour map is valid, since the image could bring its own.
  ASSERT_EQ(GifWriterPutScreen(w, 1, 1, 8, 0, nullptr, false), 1);
  EXPECT_EQ(GifWriterPutImage(w, 0, 0, 1, 1, false, nullptr), 0);
  EXPECT_EQ(GifWriteError(), kGifErrNoColorMap);
  EXPECT_EQ(GifWriterClose(w), 0);
  EXPECT_FALSE(std::filesystem::exists(dir.File("n.gif")));
  EXPECT_EQ(GifWriterClose(nullptr), 0);
  EXPECT_EQ(GifWriteError(), kGifErrNotWritable);
  GifColorMapFree(map);
}

TEST(GifFileWriter, IncompleteImageFailsAndKeepsTheOldFile) {
  ScratchDir dir;
  const std::string path = dir.File("old.gif");
  testing_support::WriteBytes(path, {1, 2, 3});
  GifColorMap* map = GifColorMapCreate(4, nullptr);
  GifFileWriter* w = GifWriterOpenFile(path.c_str(), false);
  ASSERT_NE(w, nullptr);
  GifWriterPutScreen(w, 4, 4, 2, 0, map, false);
  GifWriterPutImage(w, 0, 0, 4, 4, false, nullptr);
  uint8_t line[4] = {};
  // Delivers one row of four, leaving 12 pixels missing at the close.
  GifWriterPutLine(w, line, 4);
  EXPECT_EQ(GifWriterClose(w), 0);
  EXPECT_EQ(GifWriteError(), kGifErrImageIncomplete);
  EXPECT_EQ(ReadBytes(path), (std::vector<uint8_t>{1, 2, 3}));
  // The listing proves that the temporary file is gone as well.
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"old.gif"});

  // Exclusive open refuses an existing file.
  EXPECT_EQ(GifWriterOpenFile(path.c_str(), true), nullptr);
  EXPECT_EQ(GifWriteError(), kGifErrOpenFailed);
  // A folder that does not exist.
  EXPECT_EQ(GifWriterOpenFile(dir.File("none/x.gif").c_str(), false), nullptr);
  EXPECT_EQ(GifWriteError(), kGifErrOpenFailed);
  GifColorMapFree(map);
}

// A file-size limit makes the writes fail midway (SIGXFSZ ignored): Close reports the
// failure, no partial or temporary file remains, and the old file stays whole.
TEST(GifFileWriter, FullDiskMidwayLeavesNothingBehind) {
  ScratchDir dir;
  const std::string path = dir.File("big.gif");
  testing_support::WriteBytes(path, std::vector<uint8_t>(50, 7));
  // The limit is set in a child process because a lowered hard limit could not normally be raised
  // again for the tests that follow.
  const pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // The signal's default action would kill the child; when it is ignored, the write fails with
    // an error instead.
    signal(SIGXFSZ, SIG_IGN);
    rlimit lim{20000, 20000};
    setrlimit(RLIMIT_FSIZE, &lim);
    // Noise of 90,000 pixels hardly compresses, so the data runs well past the 20,000-byte limit.
    GifPicture pic{300, 300, 256, 0, false, testing_support::RandomBytes(90000, 5)};
    const int rc = WriteGif(path, pic);
    // Exit code 0 stands for the expected failure: the close returned 0 and left an error code. A
    // return of -1 would mean that the file was never opened. _exit skips the exit handlers
    // inherited from the test program.
    _exit(rc == 0 && GifWriteError() != 0 ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(ReadBytes(path), std::vector<uint8_t>(50, 7));
  EXPECT_EQ(dir.Entries(), std::vector<std::string>{"big.gif"});
}

TEST(GifFileWriter, NewFilesGetMode0666UnderTheUmask) {
  ScratchDir dir;
  for (mode_t mask : {mode_t{022}, mode_t{0}, mode_t{077}}) {
    const mode_t old = umask(mask);
    const std::string path = dir.File("m" + std::to_string(mask) + ".gif");
    GifPicture pic{2, 2, 2, 0, false, {0, 1, 1, 0}};
    const int rc = WriteGif(path, pic);
    // The umask belongs to the whole process, so it is restored before an assertion can leave the
    // test.
    umask(old);
    ASSERT_EQ(rc, 1);
    struct stat st;
    ASSERT_EQ(stat(path.c_str(), &st), 0);
    // The three masks give 0644, 0666 and 0600.
    EXPECT_EQ(st.st_mode & 0777, 0666 & ~mask);
  }
}

}  // namespace
}  // namespace bf
