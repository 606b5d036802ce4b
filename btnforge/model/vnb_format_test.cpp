/*
 * Checks reading and writing of button documents on byte strings built in memory. Current files
 * come from SerializeVnb and are cut or patched at known offsets, while older ones are put
 * together by OldFile, since the writer produces only the current version. ParseVnb then reads
 * each of them, and the tests compare its status, block and names with what went in.
 */
#include "btnforge/model/vnb_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "btnforge/model/text_params.h"

namespace btnforge {
namespace {

// A view only: the string must outlive it. A temporary passed straight into a ParseVnb call lasts
// long enough, as the result holds its own copies.
std::span<const uint8_t> Bytes(const std::string& s) {
  return {reinterpret_cast<const uint8_t*>(s.data()), s.size()};
}

// Writes the low byte first whatever the host's byte order, so 0x301 becomes 01 03 00 00. The
// string must already reach at + 4 bytes.
void PutU32(std::string& s, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) s[at + i] = static_cast<char>(v >> (8 * i));
}

// An older file: header, 888-byte block where byte i holds (i * 7 + 3) & 0xFF and the seven
// colour words hold distinct COLORREFs, then optionally a name list.
std::string OldFile(uint32_t version, const std::string& tail = "") {
  std::string f(8 + kOldParamsSize, '\0');
  PutU32(f, 0, kVnbMagic);
  PutU32(f, 4, version);
  for (size_t i = 0; i < kOldParamsSize; ++i) f[8 + i] = static_cast<char>((i * 7 + 3) & 0xFF);
  // Keep the floats that move finite: clear the top byte of every word (small denormals).
  for (size_t i = 3; i < kOldParamsSize; i += 4) f[8 + i] = 0;
  // The colours are written last, so neither the pattern nor the clearing of top bytes can change
  // them. The 8 added to each offset skips the magic and the version.
  PutU32(f, 8 + 32, 0x0000FF);    // light 1: red in the low byte
  PutU32(f, 8 + 36, 0x00FF00);    // light 2: green
  PutU32(f, 8 + 40, 0xFF0000);    // self illumination: blue
  PutU32(f, 8 + 712, 0xFFFFFF);   // text: white
  PutU32(f, 8 + 828, 0x000000);   // button shadow: black
  PutU32(f, 8 + 848, 0xFF00FF);   // text shadow: magenta
  return f + tail;
}

TEST(VnbFormat, CurrentVersionRoundTripsByteForByte) {
  ButtonParams p{};
  // Bytes stay at or below 60 (0x3C), so no float has an exponent of all ones. The parser's
  // zeroing of non-finite floats therefore leaves the block alone and the bytes can be compared
  // exactly.
  for (size_t i = 0; i < sizeof p; ++i) reinterpret_cast<uint8_t*>(&p)[i] = static_cast<uint8_t>(i % 61);
  // Covers an empty name, one of 300 characters, whose length does not fit in a single byte, and
  // one with a byte outside ASCII.
  const std::vector<std::string> names = {"home_1", "", std::string(300, 'x'), "caf\xE9"};
  const std::string file = SerializeVnb(p, names);
  // The length is given because the literal contains zero bytes, at which a plain C string would
  // end.
  EXPECT_EQ(file.substr(0, 8), std::string("\x54\x61\x87\x92\x00\x03\x00\x00", 8));
  // The name count follows the 8-byte header and the 944-byte block, at 952. The first name starts
  // at 956 with its length, 6, in one byte.
  EXPECT_EQ(file.substr(952, 4), std::string("\x04\x00\x00\x00", 4));
  EXPECT_EQ(file.substr(956, 7), std::string("\x06home_1", 7));
  const VnbContents c = ParseVnb(Bytes(file), VnbSource::Document);
  ASSERT_EQ(c.status, VnbStatus::Ok);
  EXPECT_EQ(c.version, kVnbVersion);
  EXPECT_EQ(std::memcmp(&c.params, &p, sizeof p), 0);
  ASSERT_TRUE(c.names.has_value());
  EXPECT_EQ(*c.names, names);
  EXPECT_EQ(SerializeVnb(c.params, *c.names), file);
  // Without names the file ends after the count: 8 + 944 + 4 = 956.
  EXPECT_EQ(SerializeVnb(ButtonParams{}, {}).size(), 956u);
}

TEST(VnbFormat, OldBlockConverts) {
  // Version 0x240 has the older block but lies below 0x250, so no name list is looked for and the
  // file may end with the block.
  const std::string file = OldFile(0x240);
  const auto* old = reinterpret_cast<const uint8_t*>(file.data()) + 8;
  const VnbContents c = ParseVnb(Bytes(file), VnbSource::Document);
  ASSERT_EQ(c.status, VnbStatus::Ok);
  EXPECT_FALSE(c.names.has_value());
  const auto* now = reinterpret_cast<const uint8_t*>(&c.params);
  struct Range {
    size_t from, size, to;
  } moved[] = {{0, 32, 0},     {44, 28, 68},   {72, 640, 96},  {716, 44, 748}, {760, 4, 792},
               {768, 16, 808}, {784, 24, 824}, {808, 16, 848}, {824, 4, 864},  {832, 12, 880},
               {844, 4, 892},  {852, 12, 908}, {864, 24, 920}};
  for (const Range& r : moved) {
    EXPECT_EQ(std::memcmp(now + r.to, old + r.from, r.size), 0) << r.from;
  }
  auto expectHsl = [](const HslColor& c, float h, float s, float l) {
    EXPECT_EQ(c.h, h);
    EXPECT_EQ(c.s, s);
    EXPECT_NEAR(c.l, l, 1e-4f);
  };
  // All three parts run to 240 here: green's 120 degrees become hue 80 and blue's 240 degrees
  // become 160. Pure colours have half lightness, 120. White and black have no hue of their own
  // and are expected with hue 160 and saturation 0.
  expectHsl(c.params.light1Color, 0, 240, 120);
  expectHsl(c.params.light2Color, 80, 240, 120);
  expectHsl(c.params.selfIllumColor, 160, 240, 120);
  expectHsl(c.params.text.color, 160, 0, 240);
  expectHsl(c.params.buttonShadow.color, 160, 0, 0);
  expectHsl(c.params.textShadow.color, 199, 240, 120);
  // The older block has no source bytes for these floats, so the conversion has to set them
  // itself.
  for (float f : c.params.materialReserved) EXPECT_EQ(f, 1.0f);
}

TEST(VnbFormat, NamesOnlyFromVersion250AndNeverFromTemplates) {
  // The literals are split because a hex escape takes every hex digit after it: joined, the length
  // byte 01 and the letter a would be read as one escape.
  const std::string names("\x02\x00\x00\x00\x01" "a\x02" "bc", 10);
  struct Case {
    uint32_t version;
    VnbSource source;
    bool hasNames;
  } cases[] = {
      {0x200, VnbSource::Document, false}, {0x24F, VnbSource::Document, false},
      {0x250, VnbSource::Document, true},  {0x2FF, VnbSource::Document, true},
      {0x250, VnbSource::Template, false},
  };
  // The versions sit on both sides of the 0x250 limit and at both ends of the older range. The
  // same name bytes follow the block each time, so only version and source decide whether they are
  // read.
  for (const Case& k : cases) {
    const VnbContents c = ParseVnb(Bytes(OldFile(k.version, names)), k.source);
    ASSERT_EQ(c.status, VnbStatus::Ok) << std::hex << k.version;
    ASSERT_EQ(c.names.has_value(), k.hasNames) << std::hex << k.version;
    if (k.hasNames) {
      EXPECT_EQ(*c.names, (std::vector<std::string>{"a", "bc"}));
    }
  }
  // A template of the current version carries no names either, whatever follows the block.
  const std::string t = SerializeVnb(ButtonParams{}, {}).substr(0, 952);
  // Cut at 952, the file lacks even the name count. Read as a document it would be Truncated, so
  // Ok shows that a template stops after the block.
  const VnbContents c = ParseVnb(Bytes(t), VnbSource::Template);
  EXPECT_EQ(c.status, VnbStatus::Ok);
  EXPECT_FALSE(c.names.has_value());
}

TEST(VnbFormat, RefusedFiles) {
  const std::string good = SerializeVnb(ButtonParams{}, {"one", "two"});
  std::string badMagic = good;
  badMagic[0] = 0x55;
  std::string tooNew = good;
  PutU32(tooNew, 4, 0x301);
  std::string tooOld = good;
  PutU32(tooOld, 4, 0x1FF);
  // The count is far above the 100 bytes left, so it is refused before any memory is reserved for
  // the names.
  std::string hugeCount = good.substr(0, 952) + "\xFF\xFF\xFF\xFF" + std::string(100, 'a');
  // A count of 1 passes that check, so the name itself must fail. Its length is written in the
  // long form, FF, then FFFF, then the 32-bit value 0x7FFFFFFF, with no characters behind it.
  std::string hugeName = good.substr(0, 952) + std::string("\x01\x00\x00\x00\xFF\xFF\xFF\xFF\xFF\xFF\x7F", 11);
  struct Case {
    std::string name;
    std::string data;
    VnbStatus want;
  } cases[] = {
      {"empty", "", VnbStatus::BadMagic},
      {"short magic", "\x54\x61", VnbStatus::BadMagic},
      {"bad magic", badMagic, VnbStatus::BadMagic},
      {"no version", good.substr(0, 4), VnbStatus::Truncated},
      {"too new", tooNew, VnbStatus::TooNew},
      {"too old", tooOld, VnbStatus::TooOld},
      {"short block", good.substr(0, 951), VnbStatus::Truncated},
      {"no count", good.substr(0, 952), VnbStatus::Truncated},
      {"short count", good.substr(0, 954), VnbStatus::Truncated},
      {"short name", good.substr(0, good.size() - 1), VnbStatus::Truncated},
      {"short old block", OldFile(0x260).substr(0, 500), VnbStatus::Truncated},
      {"old without count", OldFile(0x260), VnbStatus::Truncated},
      {"huge count", hugeCount, VnbStatus::Truncated},
      {"huge name", hugeName, VnbStatus::Truncated},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseVnb(Bytes(c.data), VnbSource::Document).status, c.want) << c.name;
  }
  // Bytes after the last name are ignored, not refused.
  EXPECT_EQ(ParseVnb(Bytes(good + "trailing"), VnbSource::Document).status, VnbStatus::Ok);
}

TEST(VnbFormat, NonFiniteFloatsBecomeZero) {
  ButtonParams p{};
  p.light1Rotate = NAN;
  p.textShadow.color.l = INFINITY;
  p.textureOpacity = 0.25f;
  // The writer stores the NaN and infinity bits unchanged, so the zeros checked below come from
  // the parser. The finite opacity shows that other floats keep their value.
  const VnbContents c = ParseVnb(Bytes(SerializeVnb(p, {})), VnbSource::Document);
  ASSERT_EQ(c.status, VnbStatus::Ok);
  EXPECT_EQ(c.params.light1Rotate, 0.0f);
  EXPECT_EQ(c.params.textShadow.color.l, 0.0f);
  EXPECT_EQ(c.params.textureOpacity, 0.25f);
}

}  // namespace
}  // namespace btnforge
