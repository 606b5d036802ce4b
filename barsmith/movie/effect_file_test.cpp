/*
 * Pins the preset format byte by byte, then the refusals, then saving and loading by name. All
 * three tests start from the same sample block and compare what comes back with it or with a
 * marker value.
 */
#include "barsmith/movie/effect_file.h"
#include "common/testing/temp_dir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;
using namespace barsmith;

namespace {

// Zeroed first, so fields not set here are the same in each call and whole blocks can be compared.
EffectBlock Sample() {
  EffectBlock e{};
  e.fps = 20;
  e.nover = 7;
  e.nout = 3;
  e.btr = 1;
  std::strcpy(e.btrv, "0 100");
  e.scl = 1;
  e.sclt = 2;
  std::strcpy(e.sclv, "90, 110, 100");
  e.pos = 1;
  e.post = 1;
  std::strcpy(e.posv, "0 -3");
  return e;
}

TEST(EffectFile, LayoutAndRoundTrip) {
  const EffectBlock e = Sample();
  const std::vector<uint8_t> bytes = SerialiseEffect(e);
  ASSERT_EQ(bytes.size(), 484u);
  // The magic 0x9837 is stored low byte first as 37 98, then version 1, then fps 20 in four bytes.
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8),
            (std::vector<uint8_t>{0x37, 0x98, 0x01, 0x00, 20, 0, 0, 0}));
  // The added 4 skips the header; the other number is the offset within the block.
  EXPECT_EQ(bytes[4 + 20], '0');        // btrv at block offset 20
  EXPECT_EQ(bytes[4 + 228], 2);         // sclt
  EXPECT_EQ(bytes[4 + 336], 1);         // post
  EXPECT_EQ(std::memcmp(&bytes[4 + 340], "0 -3", 4), 0);
  EffectBlock back{};
  ASSERT_TRUE(ParseEffect(bytes, back).ok);
  EXPECT_EQ(back, e);
}

TEST(EffectFile, RefusedHeadersAndShortFilesChangeNothing) {
  std::vector<uint8_t> good = SerialiseEffect(Sample());
  std::vector<uint8_t> v0 = good;
  // Byte 2 is the low byte of the version word, after the two bytes of the magic.
  v0[2] = 0;
  EffectBlock e{};
  EXPECT_TRUE(ParseEffect(v0, e).ok);  // version 0 is read
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // The first 100 bytes hold a good header but only part of the block, so the length alone causes
  // the refusal.
  std::vector<uint8_t> magic = good, v2 = good, shortFile(good.begin(), good.begin() + 100);
  magic[0] = 0x38;
  v2[2] = 2;
  const Case cases[] = {{"magic", magic}, {"version 2", v2}, {"short", shortFile}, {"empty", {}}};
  for (const Case& c : cases) {
    EffectBlock kept{};
    // The sample has fps 20, so a file applied in spite of its refusal would show.
    kept.fps = 99;
    EffectFileResult r = ParseEffect(c.bytes, kept);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.message, "File could not be opened by this version of the software") << c.what;
    EXPECT_EQ(kept.fps, 99) << c.what;
  }
  // Unterminated texts come back terminated.
  std::vector<uint8_t> full = good;
  // Fills all 204 bytes of btrv; parsing turns the last into the terminator, which leaves 203
  // characters.
  std::memset(&full[4 + 20], 'x', 204);
  ASSERT_TRUE(ParseEffect(full, e).ok);
  EXPECT_EQ(std::strlen(e.btrv), 203u);
}

TEST(EffectFile, PresetNamesAndFiles) {
  const wg::testing::TempDir dir("sme");
  const std::string folder = dir.str() + "/";
  ASSERT_TRUE(SaveEffectPreset(Sample(), folder, "Pop").ok);
  EffectBlock e{};
  ASSERT_TRUE(ReadEffectFile(folder + "Pop.sme", e).ok);
  EXPECT_EQ(e, Sample());
  for (const char* bad : {"", "..", "../evil", "a/b"}) {
    EffectFileResult r = SaveEffectPreset(Sample(), folder, bad);
    EXPECT_FALSE(r.ok) << bad;
    EXPECT_EQ(r.message, "File could not be saved: " + folder + bad + ".sme\nPossible reason: Invalid file name entered");
  }
  EffectFileResult missing = ReadEffectFile(folder + "none.sme", e);
  EXPECT_EQ(missing.message, "File could not be opened: " + folder + "none.sme");
}

}  // namespace
