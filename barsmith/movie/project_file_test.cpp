/*
 * Compares the project reader and writer with byte images built by hand, so an error made the same
 * way in both still shows. The Put helpers append expected bytes, while Set32 and SetVersion spoil
 * an image in place at fixed offsets. NewProject gives the plain starting point and RichProject
 * one with distinctive values, and OldFile cuts a current image down to the older layout. Most
 * tests serialise a project, alter the bytes, parse them into another project and then check the
 * values, the message and what was left alone. The offsets depend on the block sizes and on the
 * number of layers, so a format change has to be carried through to them.
 */
#include "barsmith/movie/project_file.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <fstream>
#include <limits>

#include "common/maker_settings.h"
#include "barsmith/movie/record_fields.h"
#include "barsmith/movie/recording_error_dlg.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"

namespace barsmith {
namespace {

using Bytes = std::vector<uint8_t>;

// Independent little-endian helpers for building expected files.
void Put32(Bytes& b, uint32_t v) {
  // Shifting puts the low byte first whatever the byte order of the host, so 108 becomes 6C 00 00
  // 00.
  for (int i = 0; i < 4; ++i) b.push_back(uint8_t(v >> (8 * i)));
}
// The bit pattern is copied, not converted: the file holds the four raw bytes of the float.
void PutF(Bytes& b, float f) {
  uint32_t v;
  std::memcpy(&v, &f, 4);
  Put32(b, v);
}
// Pads with zeros up to n. When s has n characters or more no terminator is written, which is how
// the unterminated string bodies are built with n equal to their length.
void PutText(Bytes& b, const char* s, size_t n) {
  for (size_t i = 0; i < n; ++i) b.push_back(i < std::strlen(s) ? uint8_t(s[i]) : 0);
}
// Overwrites four bytes without changing the length, so at + 4 must not exceed b.size().
void Set32(Bytes& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = uint8_t(v >> (8 * i));
}
// The version is the 16-bit value right after the two magic bytes.
void SetVersion(Bytes& b, uint16_t v) {
  b[2] = uint8_t(v);
  b[3] = uint8_t(v >> 8);
}

Project NewProject() {
  Project p;
  p.NewProject();
  return p;
}

// One layer record as a new project holds it: 12 bytes of name, 14 values and 10 zeros, 12 + 56 +
// 40 = 108 bytes. Only the two colour indices differ between the button layer and the bar layer.
void PutFreshLayer(Bytes& b, int nc1, int nc2) {
  PutText(b, "LID0", 12);
  // sx sy dy type nc1 nc2 nsc ac1 ac2 asc grot gscl stroke swidth, then 10 zero fields
  for (uint32_t v : {100u, 100u, 0u, 0u, uint32_t(nc1), uint32_t(nc2), 2u, 0u, 0u, 50u, 90u, 100u, 0u, 10u}) Put32(b, v);
  for (int i = 0; i < 10; ++i) Put32(b, 0);
}

TEST(ProjectFile, DefaultProjectIsByteExact) {
  const std::string& link = wg::Maker().webAddress;
  // A string shorter than 255 bytes has a one-byte length prefix. The single push_back of the
  // length below and the 991 in the size check both rely on that.
  ASSERT_LT(link.size(), 255u);
  Bytes e = {0x37, 0x98, 0x03, 0x01};
  // Layer count 1, current index 0, then the size of the button block that follows.
  Put32(e, 1), Put32(e, 0), Put32(e, 68);
  for (uint32_t v : {0u, 100u, 1u, 1u, 1u, 1u}) Put32(e, v);
  for (float f : {140.f, 240.f, 115.f, 160.f, 240.f, 100.f, 160.f, 240.f, 240.f}) PutF(e, f);
  // Button width and height end the block; 108 is the record size, stored once ahead of the
  // layers.
  Put32(e, 120), Put32(e, 30), Put32(e, 108);
  PutFreshLayer(e, 1, 2);
  Put32(e, 1), Put32(e, 0), Put32(e, 64);
  for (uint32_t v : {10u, 10u, 10u, 10u, 5u}) Put32(e, v);
  for (int i = 0; i < 11; ++i) Put32(e, 0);  // horiz and the reserved ints
  Put32(e, 108);
  PutFreshLayer(e, 2, 1);
  Put32(e, 108);
  for (uint32_t v : {1u, 2u, 8u, 0u, 0u}) Put32(e, v);
  PutText(e, "Arial", 32);
  for (uint32_t v : {0u, 45u, 30u, 100u}) Put32(e, v);
  for (int i = 0; i < 10; ++i) Put32(e, 0);
  e.push_back(9);
  PutText(e, "Your Text", 9);
  e.push_back(uint8_t(link.size()));
  PutText(e, link.c_str(), link.size());
  Put32(e, 480);
  for (uint32_t v : {25u, 10u, 5u}) Put32(e, v);
  // The three ints before this take 12 of the 480 bytes; the other 468 are switches, targets and
  // empty key texts, all zero by default.
  e.resize(e.size() + 468, 0);

  const Bytes got = SerialiseProject(NewProject());
  // 196 bytes through the button layer, 188 for the bar part, 112 for the text block, 10 for the
  // captions, 1 for the link's length prefix and 484 for the effect make 991.
  EXPECT_EQ(got.size(), 991 + link.size());
  EXPECT_EQ(got, e);
}

// A project with something in every field.
Project RichProject() {
  Project p;
  for (int i = 0; i < 3; ++i) p.buttonLayers.AddLayer("B" + std::to_string(i), false);
  p.barLayers.AddLayer("bar", true);
  p.buttonLayers.lcur = 1;
  int k = 1;
  // The running number gives each numeric field of each layer its own value, so a field that lands
  // in the wrong place breaks the comparison.
  for (LayerSet* s : {&p.buttonLayers, &p.barLayers})
    for (int i = 0; i < s->lnum; ++i)
      for (const wg::FieldDesc& f : LayerRecordFields())
        if (f.kind != wg::FieldKind::Text) wg::SetNumber(&s->records[i], f.offset, f.kind, k++);
  p.button.oval = 1;
  p.button.fclr1 = {12.5f, 200.25f, 0.1f};
  p.button.iw = 333;
  p.effect.fps = 12;
  std::strcpy(p.effect.btrv, "0 100 50");
  std::strcpy(p.effect.posv, "-3 3");
  p.bar.horiz = 1;
  // Reserved ints are set as well, since they have to survive a round trip like the named fields.
  p.bar.reserved[9] = -7;
  p.text.reserved[4] = 42;
  std::strcpy(p.text.fnt, "DejaVu Sans");
  // Valid UTF-8, so reading leaves it unchanged. Its 316 bytes need the three-byte length prefix:
  // FF and a 16-bit length.
  p.captions = "Home\r\nNews \xE2\x82\xAC\r\n" + std::string(300, 'x');
  // Too long for a 16-bit length, so the prefix takes its longest form: FF, FF FF and a 32-bit
  // length, 7 bytes.
  p.links = std::string(70000, 'l');
  return p;
}

TEST(ProjectFile, WriteReadWriteGivesIdenticalBytesAndTheLengthFormula) {
  const Project p = RichProject();
  const Bytes first = SerialiseProject(p);
  // The 3 and the 7 are the length prefixes of the two strings.
  const size_t strings = 3 + p.captions.size() + 7 + p.links.size();
  // In file order: header, counts and block size (16), button block, record size, three layers,
  // then 80 for the bar counts, two sizes and the 64-byte bar block, one bar layer, text block,
  // strings and effect block.
  EXPECT_EQ(first.size(), 16 + 68 + 4 + 3 * 108 + 80 + 108 + 4 + 108 + strings + 4 + 480);
  Project q = NewProject();
  ASSERT_TRUE(ParseProject(first, q).ok);
  EXPECT_EQ(q, p);
  EXPECT_EQ(SerialiseProject(q), first);
}

TEST(ProjectFile, SaveAndLoadThroughFiles) {
  const wg::testing::TempDir scratch("sbp_test");
  const std::filesystem::path& dir = scratch.path();
  const std::string path = (dir / "a.sbp").string();
  int changes = 5;
  const Project p = RichProject();
  ASSERT_TRUE(WriteProject(p, path, "a", changes).ok);
  EXPECT_EQ(changes, 0);
  changes = 3;
  Project q;
  ASSERT_TRUE(ReadProject(path, q, changes).ok);
  EXPECT_EQ(changes, 0);
  EXPECT_EQ(q, p);

  // A nonzero counter shows that failures leave it alone. The folder does not exist, so the write
  // fails, and the message carries the title "b" and not the path.
  changes = 4;
  const auto saved = WriteProject(p, (dir / "missing" / "b.sbp").string(), "b", changes);
  EXPECT_FALSE(saved.ok);
  EXPECT_EQ(saved.message, "File could not be saved: b");
  EXPECT_EQ(changes, 4);
  const std::string missing = (dir / "none.sbp").string();
  const auto opened = ReadProject(missing, q, changes);
  EXPECT_FALSE(opened.ok);
  EXPECT_EQ(opened.message, "File could not be opened: " + missing);
  EXPECT_EQ(changes, 4);

  // A file cut short is named with what is wrong with it; a foreign one keeps its message.
  const std::string saved_bytes = wg::testing::ReadFile(path);
  // 100 bytes end inside the first layer record, which starts at 88. The empty file already fails
  // on the magic, as cut short. The foreign text has enough bytes for a header but the wrong
  // magic, so it is refused instead.
  const struct {
    const char* name;
    std::string bytes;
    std::string message;
  } spoilt[] = {
      {"cut.sbp", saved_bytes.substr(0, 100),
       "Command failed.\nFile could not be read, it is damaged or cut short:\n" + (dir / "cut.sbp").string()},
      {"empty.sbp", "", CutShortMessage((dir / "empty.sbp").string())},
      {"foreign.sbp", "not a navigation bar project\n", kMsgCannotOpenVersion},
  };
  // q still equals p from the load above and the counter is still 4, so each failed read is
  // checked against the same state.
  for (const auto& c : spoilt) {
    const std::string file = (dir / c.name).string();
    wg::testing::WriteFile(file, c.bytes);
    const auto read = ReadProject(file, q, changes);
    EXPECT_FALSE(read.ok) << c.name;
    EXPECT_EQ(read.message, c.message) << c.name;
    EXPECT_EQ(q, p) << c.name;
    EXPECT_EQ(changes, 4) << c.name;
  }
}

// An old file: the current format cut after the button layers, with sizes in pixels.
Bytes OldFile(uint16_t version, const Project& p) {
  // The button part has the same layout in the older versions, so a cut is enough: 16 bytes of
  // header, counts and block size, 68 of button block and 4 of record size make 88, then 108 per
  // layer.
  Bytes b = SerialiseProject(p);
  SetVersion(b, version);
  b.resize(88 + 108 * size_t(p.buttonLayers.lnum));
  return b;
}

// Transparency 128 becomes 128 * 100 / 255 = 50, rounded down, and intensity 120 becomes 120 * 100
// / 240 = 50. The largest width and height, 120 and 30, come from different layers and form the
// button size, so the 60 by 30 layer becomes 50 by 100 percent.
TEST(ProjectFile, Version100ConvertsScalesAndPixelSizes) {
  Project old = NewProject();
  old.buttonLayers.AddLayer("two", false);
  LayerRecord& r = old.buttonLayers.records[0];
  r.ac1 = 255, r.ac2 = 128, r.asc = 0, r.fci = 240, r.gscl = 5, r.sx = 60, r.sy = 30;
  LayerRecord& s = old.buttonLayers.records[1];
  s.fci = 120, s.gscl = 150, s.sx = 120, s.sy = 15;
  Project p = NewProject();
  ASSERT_TRUE(ParseProject(OldFile(0x100, old), p).ok);
  const LayerRecord& a = p.buttonLayers.records[0];
  EXPECT_EQ(a.ac1, 100);
  EXPECT_EQ(a.ac2, 50);
  EXPECT_EQ(a.asc, 0);
  EXPECT_EQ(a.fci, 100);
  EXPECT_EQ(a.gscl, 10);
  EXPECT_EQ(p.buttonLayers.records[1].fci, 50);
  EXPECT_EQ(p.buttonLayers.records[1].gscl, 150);
  EXPECT_EQ(p.button.iw, 120);
  EXPECT_EQ(p.button.ih, 30);
  EXPECT_EQ(a.sx, 50);
  EXPECT_EQ(a.sy, 100);
  EXPECT_EQ(p.buttonLayers.records[1].sx, 100);
  EXPECT_EQ(p.buttonLayers.records[1].sy, 50);
  EXPECT_TRUE(SameColor(p.button.bclr, HslColor(120, 240, 240)));
}

TEST(ProjectFile, Version101TakesTheButtonSizeFromTheLargestLayer) {
  Project old = NewProject();
  LayerRecord& r = old.buttonLayers.records[0];
  r.sx = 120, r.sy = 30, r.ac1 = 255, r.gscl = 5;
  // This width is stored in the file but must lose to the 120 of the largest layer.
  old.button.iw = 999;
  Project p = NewProject();
  ASSERT_TRUE(ParseProject(OldFile(0x101, old), p).ok);
  EXPECT_EQ(p.button.iw, 120);
  EXPECT_EQ(p.button.ih, 30);
  EXPECT_EQ(p.buttonLayers.records[0].sx, 100);
  EXPECT_EQ(p.buttonLayers.records[0].sy, 100);
  EXPECT_EQ(p.buttonLayers.records[0].ac1, 255);  // scales were already percent
  EXPECT_EQ(p.buttonLayers.records[0].gscl, 5);
  EXPECT_TRUE(SameColor(p.button.bclr, HslColor(120, 240, 240)));
}

// With the only width at 0 the check in ConvertPixelSizes fails and is reported to the dialog. The
// load still succeeds, returning before any division by zero, and the sizes stay as the file gave
// them.
TEST(ProjectFile, Version101WithoutASizedLayerReportsAndKeepsTheSizes) {
  RecordingErrorDlg dlg;
  Project old = NewProject();
  old.buttonLayers.records[0].sx = 0;
  Project p = NewProject();
  ASSERT_TRUE(ParseProject(OldFile(0x101, old), p).ok);
  ASSERT_EQ(dlg.reports.size(), 1u);
  EXPECT_NE(dlg.reports[0].find("Error in line: msx>0&&msy>0\r\n"), std::string::npos);
  EXPECT_EQ(p.button.iw, 120);
  EXPECT_EQ(p.buttonLayers.records[0].sy, 100);
}

// Parsing stops after the button layers for this version. Bar layers and orientation then come
// from the project that was open, while captions and effect were already reset by SetDefaults. The
// background colour is taken from the file, unlike in 0x100 and 0x101.
TEST(ProjectFile, Version102KeepsTheBarLayersAndLaterBlocksOfTheProjectBefore) {
  Project old = NewProject();
  old.button.bclr = {10, 20, 30};
  old.button.iw = 200;
  Project p = RichProject();
  const Project before = p;
  ASSERT_TRUE(ParseProject(OldFile(0x102, old), p).ok);
  EXPECT_EQ(p.barLayers, before.barLayers);
  EXPECT_EQ(p.bar.horiz, before.bar.horiz);
  EXPECT_EQ(p.buttonLayers.lnum, 1);
  EXPECT_TRUE(SameColor(p.button.bclr, HslColor(10, 20, 30)));
  EXPECT_EQ(p.button.iw, 200);
  EXPECT_EQ(p.captions, "Your Text");  // SetDefaults ran first
  EXPECT_EQ(p.effect, EffectBlock{});
}

TEST(ProjectFile, RefusedFilesChangeNothing) {
  const Bytes good = SerialiseProject(NewProject());
  const size_t B = 88 + 108;  // bar layer count
  // The size field of the text block at 384: 80 bytes of bar counts, sizes and block and one
  // 108-byte bar layer follow B.
  const size_t T = B + 80 + 108;
  struct Case {
    const char* what;
    std::function<void(Bytes&)> spoil;
    const char* message;
  } cases[] = {
      {"wrong magic", [](Bytes& b) { b[0] = 0x38; }, kMsgCannotOpenVersion},
      {"version 0x104", [](Bytes& b) { SetVersion(b, 0x104); }, kMsgCannotOpenVersion},
      {"version 0xFF", [](Bytes& b) { SetVersion(b, 0xFF); }, kMsgCannotOpenVersion},
      {"button block 69", [](Bytes& b) { Set32(b, 12, 69); }, kMsgCannotOpenVersion},
      {"record size 109", [](Bytes& b) { Set32(b, 84, 109); }, kMsgCannotOpenVersion},
      {"bar block 65", [&](Bytes& b) { Set32(b, B + 8, 65); }, kMsgCannotOpenVersion},
      {"bar record 2^32-1", [&](Bytes& b) { Set32(b, B + 76, 0xFFFFFFFF); }, kMsgCannotOpenVersion},
      {"text block 109", [&](Bytes& b) { Set32(b, T, 109); }, kMsgCannotOpenVersion},
      {"effect block 481", [](Bytes& b) { Set32(b, b.size() - 484, 481); }, kMsgCannotOpenVersion},
      {"101 button layers", [](Bytes& b) { Set32(b, 4, 101); }, kMsgCannotOpenVersion},
      {"-1 button layers", [](Bytes& b) { Set32(b, 4, 0xFFFFFFFF); }, kMsgCannotOpenVersion},
      {"101 bar layers", [&](Bytes& b) { Set32(b, B, 101); }, kMsgCannotOpenVersion},
      {"wide string marker",
       [&](Bytes& b) {
         // Cuts the image where the captions begin: 4 bytes of size and the 108-byte text block
         // lie after T. FF FE FF marks a wide string, which the reader refuses.
         b.resize(T + 112);
         for (uint8_t v : {0xFF, 0xFE, 0xFF, 0x01, 0x78}) b.push_back(v);
       },
       kMsgCannotOpenVersion},
      {"string longer than the file",
       [&](Bytes& b) {
         // The prefix claims 0x10000 = 65536 bytes, which is under the cap, but one follows. The
         // image therefore counts as cut short and not as refused.
         b.resize(T + 112);
         for (uint8_t v : {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00, 0x78}) b.push_back(v);
       },
       kMsgCommandFailed},
      {"string over 1 MiB",
       [&](Bytes& b) {
         // The length is 0x100001, one above the 1 MiB cap. That many bytes really follow, so the
         // refusal comes from the cap and not from running out of data.
         b.resize(T + 112);
         for (uint8_t v : {0xFF, 0xFF, 0xFF, 0x01, 0x00, 0x10, 0x00}) b.push_back(v);
         b.resize(b.size() + (1 << 20) + 1, 'x');
       },
       kMsgCannotOpenVersion},
  };
  for (const auto& c : cases) {
    Bytes b = good;
    c.spoil(b);
    // A target unlike the file shows any field taken over before the failure.
    Project p = RichProject();
    const Project before = p;
    const ProjectFileResult r = ParseProject(b, p);
    EXPECT_FALSE(r.ok) << c.what;
    EXPECT_EQ(r.message, c.message) << c.what;
    EXPECT_EQ(p, before) << c.what;
  }
}

TEST(ProjectFile, EveryTruncationIsRefusedAndChangesNothing) {
  const Bytes good = SerialiseProject(RichProject());
  Project p = NewProject();
  const Project before = p;
  // Single steps cover the header, blocks, layers and captions, as the link text starts at 1038.
  // Steps of 997 then keep the run through its 70000 bytes short.
  for (size_t n = 0; n < good.size(); n += (n < 2000 ? 1 : 997)) {
    const ProjectFileResult r = ParseProject(std::span(good.data(), n), p);
    ASSERT_FALSE(r.ok) << n;
    ASSERT_EQ(r.message, kMsgCommandFailed) << n;
  }
  EXPECT_EQ(p, before);
}

// A stored block size below the current one is accepted, even 0, and the fields beyond it keep the
// value they had after SetDefaults.
TEST(ProjectFile, ShortBlocksReadOnlyTheirStoredBytes) {
  // A button block of 24 bytes (the six ints), then layer records of 16 bytes (name, sx).
  Bytes b = {0x37, 0x98, 0x03, 0x01};
  Put32(b, 1), Put32(b, 0), Put32(b, 24);
  for (uint32_t v : {1u, 50u, 2u, 2u, 2u, 2u}) Put32(b, v);
  Put32(b, 16);
  PutText(b, "S", 12);
  Put32(b, 77);
  Put32(b, 0), Put32(b, uint32_t(-1)), Put32(b, 0), Put32(b, 0);  // no bar block or layers
  Put32(b, 0);                                                   // empty text block
  b.push_back(0), b.push_back(0);
  Put32(b, 4), Put32(b, 12);  // effect: only fps
  Project p = NewProject();
  // Set before parsing, because the test needs a value that neither the file nor the defaults
  // would supply.
  p.buttonLayers.records[0].gscl = 123;
  const ProjectFileResult r = ParseProject(b, p);
  ASSERT_TRUE(r.ok) << r.message;
  EXPECT_EQ(p.button.oval, 1);
  EXPECT_EQ(p.button.radius, 50);
  EXPECT_EQ(p.button.iw, 120);
  EXPECT_EQ(LayerName(p.buttonLayers.records[0]), "S");
  EXPECT_EQ(p.buttonLayers.records[0].sx, 77);
  EXPECT_EQ(p.buttonLayers.records[0].gscl, 123);  // beyond the stored size: as before
  EXPECT_EQ(p.barLayers.lnum, 0);
  EXPECT_EQ(p.barLayers.lcur, -1);
  EXPECT_EQ(p.text, TextBlock{});
  EXPECT_EQ(p.captions, "");
  EXPECT_EQ(p.effect.fps, 12);
  EXPECT_EQ(p.effect.nover, 10);
}

// Values are spoilt in the source and written unchecked, so the repairs seen here happen on
// loading. Both current indices lie outside their one-layer sets and fall back to 0.
TEST(ProjectFile, LoadedValuesAreMadeSafeToHold) {
  Project src = NewProject();
  src.buttonLayers.lcur = 5;
  src.barLayers.lcur = -9;
  // Fills the name to its last byte with no terminator. Loading overwrites that byte, so 11 of the
  // 12 letters remain; the font and the key text lose their last character the same way.
  std::memset(src.buttonLayers.records[0].name, 'N', 12);
  std::memset(src.text.fnt, 'F', 32);
  std::memset(src.effect.btrv, '1', sizeof src.effect.btrv);
  src.button.fclr1 = {std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::infinity(), 7};
  // E9 alone is not valid UTF-8, so the text is taken as code page 1252 and converted; 93 and 94
  // in the links become curly quotes.
  src.captions = "caf\xE9";
  src.links = "\x93q\x94";
  Project p;
  ASSERT_TRUE(ParseProject(SerialiseProject(src), p).ok);
  EXPECT_EQ(p.buttonLayers.lcur, 0);
  EXPECT_EQ(p.barLayers.lcur, 0);
  EXPECT_EQ(LayerName(p.buttonLayers.records[0]), "NNNNNNNNNNN");
  EXPECT_EQ(std::strlen(p.text.fnt), 31u);
  EXPECT_EQ(std::strlen(p.effect.btrv), sizeof p.effect.btrv - 1);
  EXPECT_TRUE(SameColor(p.button.fclr1, HslColor(0, 0, 7)));
  EXPECT_EQ(p.captions, "caf\xC3\xA9");
  EXPECT_EQ(p.links, "\xE2\x80\x9Cq\xE2\x80\x9D");
  // An empty set keeps no current layer.
  src = NewProject();
  // Index 0 would point at no layer here, so the fallback is -1.
  src.buttonLayers.lnum = 0;
  src.buttonLayers.lcur = 3;
  ASSERT_TRUE(ParseProject(SerialiseProject(src), p).ok);
  EXPECT_EQ(p.buttonLayers.lcur, -1);
}

}  // namespace
}  // namespace barsmith
