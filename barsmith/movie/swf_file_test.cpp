/*
 * Checks the movie writer byte by byte: the tests drive a fresh SwfFile and compare slices of its
 * buffer, or the finished file, with bytes worked out by hand. Slice reads the uncompressed
 * buffer, while Inflate unpacks a finished movie. After finishing, the buffer still holds the
 * complete uncompressed movie, so Position serves as the expected length of the inflated file.
 */
#include "barsmith/movie/swf_file.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <vector>

using namespace barsmith;

namespace {

using Bytes = std::vector<uint8_t>;

Bytes Slice(const SwfFile& w, size_t from, size_t to) { return Bytes(w.Data() + from, w.Data() + to); }

// The first 8 bytes of a CWS file (signature, version and length) stay uncompressed, and zlib data
// follows. The little-endian length counts the whole uncompressed movie with those 8 bytes, so the
// zlib part must inflate to exactly len - 8.
Bytes Inflate(const Bytes& file) {
  uint32_t len = file[4] | (file[5] << 8) | (file[6] << 16) | (uint32_t(file[7]) << 24);
  Bytes out(len);
  std::memcpy(out.data(), file.data(), 8);
  uLongf outLen = len - 8;
  EXPECT_EQ(uncompress(out.data() + 8, &outLen, file.data() + 8, file.size() - 8), Z_OK);
  EXPECT_EQ(outLen, len - 8);
  return out;
}

TEST(SwfFile, HeaderRectAndFrameRate) {
  struct Case {
    int w, h;
    Bytes rect;
  };
  // Each RECT starts with 5 bits that give the width of its four fields, sign bit included. 2000
  // needs 11 bits, so 12 with the sign: 0x60 begins with 01100, and 5 + 4 * 12 = 53 bits pad to 7
  // bytes. 2800 takes 13 bits a field and 7800 takes 14, and both fill 8 bytes.
  const Case cases[] = {
      {2000, 800, {0x60, 0x00, 0x3E, 0x80, 0x00, 0x19, 0x00}},
      {2800, 1000, {0x68, 0x00, 0x15, 0xE0, 0x00, 0x01, 0xF4, 0x00}},
      {7800, 1000, {0x70, 0x00, 0x0F, 0x3C, 0x00, 0x00, 0x1F, 0x40}},
  };
  for (const Case& c : cases) {
    SwfFile w;
    w.BeginMovie(Twips(c.w), Twips(c.h), 25);
    Bytes head = Slice(w, 0, 8 + c.rect.size() + 4);
    EXPECT_EQ(Bytes(head.begin(), head.begin() + 4), (Bytes{'C', 'W', 'S', 8}));
    EXPECT_EQ(Bytes(head.begin() + 8, head.begin() + 8 + c.rect.size()), c.rect) << c.w;
    EXPECT_EQ(head[8 + c.rect.size()], 0x00);      // 8.8 frame rate, low byte
    EXPECT_EQ(head[8 + c.rect.size() + 1], 0x19);  // 25 frames per second
  }
}

TEST(SwfFile, SmallestMovieHasOneFrameAndTheTrueLength) {
  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 25);
  // FileAttributes follows the header: short tag 69 of 4 bytes, flags HasMetadata, UseNetwork.
  EXPECT_EQ(Slice(w, 19, 25), (Bytes{0x44, 0x11, 0x11, 0x00, 0x00, 0x00}));
  w.WriteBackgroundColor(0x12, 0x34, 0x56);
  size_t bg = w.Position() - 5;
  EXPECT_EQ(Slice(w, bg, bg + 5), (Bytes{0x43, 0x02, 0x12, 0x34, 0x56}));
  w.WriteShowFrame();
  EXPECT_EQ(Slice(w, w.Position() - 2, w.Position()), (Bytes{0x40, 0x00}));
  MovieResult r;
  Bytes file = w.FinishMovieBytes(&r);
  ASSERT_TRUE(r.ok);
  Bytes body = Inflate(file);
  ASSERT_EQ(body.size(), w.Position());
  EXPECT_EQ(0, std::memcmp(body.data(), w.Data(), body.size()));
  // 8 header bytes, a 7-byte RECT and 2 bytes of frame rate put the frame count at 17 and the
  // first tag at 19.
  EXPECT_EQ(body[17], 1);  // frame count
  EXPECT_EQ(body[18], 0);
  EXPECT_EQ(Bytes(body.end() - 2, body.end()), (Bytes{0, 0}));  // End
  // The metadata tag: long header, six lines, NUL.
  EXPECT_EQ(body[25], (77 << 6 | 0x3F) & 0xFF);
  std::string meta(reinterpret_cast<const char*>(&body[31]));
  EXPECT_EQ(meta.rfind("<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns\">\n", 0), 0u);
  EXPECT_NE(meta.find("<rdf:Description xmlns:dc=\"http://purl.org/dc/elements/1.1\">\n"), std::string::npos);
  EXPECT_NE(meta.find(" - Free Web Buttons</dc:title>\n"), std::string::npos);
  EXPECT_EQ(meta.substr(meta.size() - 30), "</rdf:Description>\n</rdf:RDF>\n");
}

TEST(SwfFile, TagHeaderShortUpTo62Bytes) {
  // 62 is the largest length a short header can hold, because 63 (0x3F) in the low six bits
  // announces a 32-bit length after it.
  for (int len : {0, 62, 63, 300}) {
    SwfFile w;
    w.BeginMovie(Twips(2000), Twips(800), 25);
    size_t start = w.Position();
    w.BeginTag(SwfTag::kDoAction);
    for (int i = 0; i < len; ++i) w.PutU8(static_cast<unsigned>(i + 1));
    w.EndTag();
    Bytes t = Slice(w, start, w.Position());
    if (len <= 62) {
      ASSERT_EQ(t.size(), size_t(2 + len));
      EXPECT_EQ(t[0] | (t[1] << 8), 12 << 6 | len);
      if (len) {
        EXPECT_EQ(t[2], 1);
      }
    } else {
      ASSERT_EQ(t.size(), size_t(6 + len));
      EXPECT_EQ(t[0] | (t[1] << 8), 12 << 6 | 0x3F);
      EXPECT_EQ(t[2] | (t[3] << 8), len);
      EXPECT_EQ(t[6], 1);
    }
  }
}

TEST(SwfFile, SpriteCountsItsOwnFrames) {
  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 25);
  w.WriteShowFrame();
  size_t start = w.Position();
  int id = w.BeginSprite();
  EXPECT_EQ(id, 1);
  w.WriteShowFrame();
  w.EndSprite();
  // The ShowFrame inside the sprite goes to the sprite's own count, so the movie stays at one
  // frame.
  EXPECT_EQ(w.FrameCounter(), 1);
  EXPECT_EQ(w.OpenTags(), 0);
  // DefineSprite: id 1, FrameCount 1, ShowFrame, and no End inside.
  EXPECT_EQ(Slice(w, start, w.Position()), (Bytes{0xC6, 0x09, 1, 0, 1, 0, 0x40, 0x00}));
}

TEST(SwfFile, BitCounts) {
  // These counts leave out the sign, and a negative v counts as -v - 1: -3 gives 2, which takes 2
  // bits, and -1100 gives 1099, which takes 11.
  const std::pair<int, int> values[] = {{0, 1}, {1, 1}, {2, 2}, {3, 2}, {-1, 1}, {-2, 1}, {-3, 2}, {200, 8}, {-1100, 11}};
  for (auto [v, n] : values) EXPECT_EQ(SwfFile::ValueBitCount(v), n) << v;
  EXPECT_EQ(SwfFile::SignedBitCount({0, 2000, 0, 800}), 11);
  EXPECT_EQ(SwfFile::FixedBitCount({}), 2);
  // Unlike SignedBitCount, this width includes the sign: 20.0 is 0x140000 in 16.16, which is 21
  // bits and one more.
  EXPECT_EQ(SwfFile::FixedBitCount({20.0f, 20.0f}), 22);
  EXPECT_EQ(SwfFile::FixedBitCount({-0.5f}), 16);
}

TEST(SwfFile, BitWriterPacksFieldsInOneByte) {
  SwfFile w;
  w.BeginMovie(Twips(20), Twips(20), 25);
  size_t at = w.Position();
  // 101, 1111 and the first bit of 011 fill one byte; the remaining 11 is padded with zeros. 1.5
  // is 0x18000, written as 18 bits from a new byte.
  w.PutBits(3, 0b101);
  w.PutSignedBits(4, {-1});
  w.PutBits(3, 0b011);
  w.AlignByte();
  w.PutFixedBits(18, {1.5f});
  w.AlignByte();
  EXPECT_EQ(Slice(w, at, w.Position()), (Bytes{0b10111110, 0b11000000, 0b01100000, 0b00000000, 0b00000000}));
}

TEST(SwfFile, FinishMovieWritesAFileAndNoTemporary) {
  namespace fs = std::filesystem;
  fs::path dir = fs::temp_directory_path() / "swf_file_test";
  fs::create_directories(dir);
  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 12);
  w.WriteShowFrame();
  MovieResult r = w.FinishMovie((dir / "m.swf").string());
  ASSERT_TRUE(r.ok) << r.detail;
  std::ifstream f(dir / "m.swf", std::ios::binary);
  Bytes file((std::istreambuf_iterator<char>(f)), {});
  EXPECT_EQ(Inflate(file).size(), w.Position());
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
  w.CloseWriter();

  SwfFile bad;
  bad.BeginMovie(Twips(2000), Twips(800), 12);
  r = bad.FinishMovie((dir / "no-such-folder" / "m.swf").string());
  EXPECT_FALSE(r.ok);
  EXPECT_EQ(r.message, "Internal application error.");
  fs::remove_all(dir);
}

TEST(SwfFile, BufferGrowsPastTheOldFixedSize) {
  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 25);
  w.BeginTag(SwfTag::kDoAction);
  std::vector<uint8_t> big(200000, 0xAB);
  w.PutBytes(big.data(), big.size());
  w.EndTag();
  w.WriteShowFrame();
  MovieResult r;
  Bytes file = w.FinishMovieBytes(&r);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(Inflate(file).size(), w.Position());
}

}  // namespace
