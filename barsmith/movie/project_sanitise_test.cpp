/*
 * Checks that SanitisedProject returns a copy brought into range and leaves its argument alone.
 * The first test plants one bad number at a time in a fresh project and looks up the same field in
 * the copy. The others spoil several things at once: layer counts, current indexes, colours,
 * unterminated texts and overlong lines.
 */
#include "barsmith/movie/project_sanitise.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "barsmith/movie/record_fields.h"

namespace barsmith {
namespace {

TEST(SanitisedProject, NumbersAreClampedIntoTheirRangesAndTheOriginalStays) {
  using Get = int32_t& (*)(Project&);
  struct Case {
    // Returns a reference, so the same function writes the bad value into the project and finds
    // the result in the copy. Flags carry no range: stroke 5 and horiz 2 are expected back
    // unchanged although they are neither 0 nor 1.
    Get field;
    int32_t value;
    int32_t expected;
  } cases[] = {
      {[](Project& p) -> int32_t& { return p.buttonLayers.records[0].gscl; }, 0, 10},
      {[](Project& p) -> int32_t& { return p.buttonLayers.records[0].gscl; }, 500, 200},
      {[](Project& p) -> int32_t& { return p.buttonLayers.records[0].sx; }, -4, 0},
      {[](Project& p) -> int32_t& { return p.buttonLayers.records[0].dy; }, -5000, -1000},
      {[](Project& p) -> int32_t& { return p.buttonLayers.records[0].nc1; }, 7, 4},
      {[](Project& p) -> int32_t& { return p.buttonLayers.records[0].ftype; }, -1, 0},
      {[](Project& p) -> int32_t& { return p.buttonLayers.records[0].type; }, 3, 2},
      {[](Project& p) -> int32_t& { return p.buttonLayers.records[0].stroke; }, 5, 5},
      {[](Project& p) -> int32_t& { return p.barLayers.records[0].fnc; }, 12, 4},
      {[](Project& p) -> int32_t& { return p.button.iw; }, 100000, 1000},
      {[](Project& p) -> int32_t& { return p.button.ta; }, 9, 2},
      {[](Project& p) -> int32_t& { return p.effect.fps; }, 0, 5},
      {[](Project& p) -> int32_t& { return p.effect.fps; }, 1000, 30},
      {[](Project& p) -> int32_t& { return p.effect.nover; }, INT32_MAX, 100},
      {[](Project& p) -> int32_t& { return p.effect.nout; }, INT32_MIN, 1},
      {[](Project& p) -> int32_t& { return p.text.size; }, 99, 32},
      {[](Project& p) -> int32_t& { return p.text.style; }, -2, 0},
      {[](Project& p) -> int32_t& { return p.bar.bsp; }, 101, 100},
      {[](Project& p) -> int32_t& { return p.bar.lm; }, -1, 0},
      {[](Project& p) -> int32_t& { return p.bar.horiz; }, 2, 2},
  };
  for (const Case& c : cases) {
    Project p;
    p.NewProject();
    c.field(p) = c.value;
    // Taken after the bad value is written, so the comparison shows that the call did not repair
    // its argument.
    const Project before = p;
    Project s = SanitisedProject(p);
    EXPECT_EQ(p, before);
    EXPECT_EQ(c.field(s), c.expected) << "value " << c.value;
  }
}

TEST(SanitisedProject, CountsIndexesColoursAndTexts) {
  Project p;
  p.buttonLayers.lnum = 150;
  p.buttonLayers.lcur = 120;
  p.barLayers.lnum = -3;
  p.barLayers.lcur = 0;
  // Slot 99 is the last one and lies inside the clamped count of 100, so its record must be
  // clamped too.
  p.buttonLayers.records[99].gscl = 0;
  // Fills the name with no NUL; the copy gives up the last byte to one, which leaves 11
  // characters.
  std::memset(p.buttonLayers.records[2].name, 'x', 12);
  std::memset(p.effect.sclv, '5', sizeof p.effect.sclv);
  // NaN comes back as 0, 300 is cut to 240 and -1 is raised to 0. The hue scale ends at 239, one
  // below the other two, as the infinite hue of fclr1 shows.
  p.button.fclr2 = {std::numeric_limits<float>::quiet_NaN(), 300, -1};
  p.button.bclr = {-std::numeric_limits<float>::infinity(), 240, 240};
  p.button.fclr1 = {std::numeric_limits<float>::infinity(), 100, 100};
  const Project s = SanitisedProject(p);
  EXPECT_EQ(s.buttonLayers.lnum, 100);
  EXPECT_EQ(s.buttonLayers.lcur, 0);
  EXPECT_EQ(s.barLayers.lnum, 0);
  EXPECT_EQ(s.barLayers.lcur, -1);
  EXPECT_EQ(s.buttonLayers.records[99].gscl, 10);
  EXPECT_EQ(LayerName(s.buttonLayers.records[2]).size(), 11u);
  EXPECT_EQ(std::strlen(s.effect.sclv), sizeof s.effect.sclv - 1);
  EXPECT_TRUE(SameColor(s.button.fclr2, HslColor(0, 240, 0)));
  EXPECT_TRUE(SameColor(s.button.bclr, HslColor(0, 240, 240)));
  EXPECT_TRUE(SameColor(s.button.fclr1, HslColor(239, 100, 100)));
}

TEST(SanitisedProject, LongLabelsAndLinksAreCutPerLine) {
  Project p;
  std::string euro = "\xE2\x82\xAC";
  std::string longLabel;
  // Labels are limited in characters, links in bytes: of these 300 three-byte signs 256 stay,
  // which is 768 bytes.
  for (int i = 0; i < 300; ++i) longLabel += euro;
  p.captions = "Home\r\n" + longLabel + "\r\nEnd";
  p.links = std::string(3000, 'a') + "\nb";
  const Project s = SanitisedProject(p);
  std::string cut;
  for (int i = 0; i < 256; ++i) cut += euro;
  EXPECT_EQ(s.captions, "Home\r\n" + cut + "\r\nEnd");
  EXPECT_EQ(s.links, std::string(2048, 'a') + "\nb");
  // Just one byte of the sign would fit below 2048, so the cut falls before it.
  p.links = std::string(2047, 'a') + euro;
  EXPECT_EQ(SanitisedProject(p).links, std::string(2047, 'a'));  // no half character
}

}  // namespace
}  // namespace barsmith
