/*
 * Checks the display records and actions of SwfFile against bytes worked out by hand. Written runs
 * one piece of writer code on a fresh movie and returns just the bytes it added, so expected
 * values start at the record itself. Tests that place an object allow for the length of the tag
 * header and then read the body at fixed offsets. Longer expectations are joined by Concat from
 * shared pieces such as kPushA and kPush2.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "barsmith/movie/swf_file.h"

using namespace barsmith;

namespace {

using Bytes = std::vector<uint8_t>;

// Runs one writer call on a fresh movie and returns the bytes it wrote.
template <class F>
Bytes Written(F&& write) {
  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 25);
  size_t at = w.Position();
  write(w);
  w.AlignByte();
  return Bytes(w.Data() + at, w.Data() + w.Position());
}

Bytes Concat(std::initializer_list<Bytes> parts) {
  Bytes out;
  for (const Bytes& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// Push (0x96) with a little-endian length of 3: type 0 for a string, then 'A' and its NUL.
const Bytes kPushA = {0x96, 0x03, 0x00, 0x00, 0x41, 0x00};
// Length 5: type 1 for a float, then 2.0f, which is 0x40000000, low byte first.
const Bytes kPush2 = {0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x00, 0x40};

TEST(SwfMatrix, Records) {
  EXPECT_EQ(Written([](SwfFile& w) { w.WriteMatrix(SwfMatrix::Identity()); }), (Bytes{0x00}));
  // (0, 200): no scale, no rotation, NTranslateBits 9 = 01001, then 000000000, 011001000.
  EXPECT_EQ(Written([](SwfFile& w) { w.WriteMatrix(SwfMatrix::Translate(Twips(0), Twips(200))); }),
            (Bytes{0b00010010, 0b00000000, 0b01100100, 0b00000000}));
  // Scale 20 x 20: HasScale, NScaleBits 22, two FB[22] 0x140000, no rotation, no translation.
  Bytes scaled = Written([](SwfFile& w) { w.WriteMatrix({Twips(0), Twips(0), 20.0f, 20.0f, 0, 0}); });
  // 1 + 5 + 2 * 22 bits of scale, 1 rotation flag and 5 translation bits make 56 bits, or 7 bytes.
  EXPECT_EQ(scaled.size(), 7u);
  EXPECT_EQ(scaled[0] >> 2, 0b110110);
}

TEST(PlaceObject3, FlagBytesInSwfBitOrder) {
  struct Case {
    const char* name;
    bool clip, filter;
    uint8_t f0, f1;
  };
  // 0x06 is matrix 0x04 and character 0x02; a name adds 0x20 and clip actions add 0x80. In the
  // second byte a filter sets 0x01 and the cache flag 0x04 together.
  const Case cases[] = {
      {nullptr, false, false, 0x06, 0x00},
      {"btn", false, false, 0x26, 0x00},
      {"btn", true, false, 0xA6, 0x00},
      {nullptr, false, true, 0x06, 0x05},
  };
  for (const Case& c : cases) {
    SwfFilter f(SwfFilterId::kBlur);
    f.SetBlur(2, 3.0f);
    ClipActions ca{10, "x"};
    Bytes b = Written([&](SwfFile& w) {
      if (c.filter) w.QueueFilter(&f);
      w.PlaceObject(7, SwfMatrix::Identity(), c.name, c.clip ? &ca : nullptr);
    });
    // The header has 6 bytes when its low six bits are 0x3F, otherwise 2. Flags, depth and
    // character take 2 bytes each and the identity matrix 1, so a name or filter list starts at h
    // + 7.
    size_t h = (b[0] & 0x3F) == 0x3F ? 6 : 2;
    EXPECT_EQ((b[0] | b[1] << 8) >> 6, 70);
    EXPECT_EQ(b[h], c.f0);
    EXPECT_EQ(b[h + 1], c.f1);
    EXPECT_EQ(b[h + 2], 1);  // first depth
    EXPECT_EQ(b[h + 4], 7);  // character
    EXPECT_EQ(b[h + 6], 0);  // identity matrix
    if (c.name) {
      EXPECT_STREQ(reinterpret_cast<const char*>(&b[h + 7]), c.name);
    }
    if (c.filter) {
      // count 1, Blur: FIXED 3.0 twice, passes 2 << 3; no BitmapCache byte after the list.
      EXPECT_EQ(Bytes(b.begin() + h + 7, b.end()),
                (Bytes{1, 1, 0, 0, 3, 0, 0, 0, 3, 0, 0x10}));
    }
  }
}

TEST(PlaceObject3, FilterBodies) {
  SwfFilter shadow(SwfFilterId::kDropShadow);
  shadow.SetBlur(2, 1.5f);
  shadow.SetAngle(0.5f);
  shadow.SetDistance(4.0f);
  shadow.SetStrength(0.75f);
  shadow.SetFlags(1, 1, 0);
  // Out-of-range channels are clamped: 255.9 becomes 255 and -3 becomes 0.
  shadow.color[0] = 255.9f;
  shadow.color[1] = 128.0f;
  shadow.color[2] = -3.0f;
  SwfFilter glow(SwfFilterId::kGlow);
  // Two different radii show the order, blurx before blury; with a single radius both get the same
  // value.
  glow.SetBlur(1, 2.0f, 4.0f);
  glow.SetStrength(2.0f);
  SwfFilter bevel(SwfFilterId::kBevel);
  bevel.SetBlur(1, 1.0f);
  bevel.SetFlags(0, 0, 1);
  bevel.highlight[0] = bevel.highlight[1] = bevel.highlight[2] = 255.0f;
  Bytes b = Written([&](SwfFile& w) {
    w.QueueFilter(&shadow);
    w.QueueFilter(&glow);
    w.QueueFilter(&bevel);
    w.PlaceObject(1, SwfMatrix::Identity());
  });
  size_t h = (b[0] & 0x3F) == 0x3F ? 6 : 2;
  Bytes list(b.begin() + h + 7, b.end());
  Bytes expected = {3,
                    // drop shadow
                    0, 255, 128, 0, 255, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x01, 0x00, 0x00, 0x80, 0x00, 0x00,
                    0x00, 0x00, 0x04, 0x00, 0xC0, 0x00, 0b11100010,
                    // glow
                    2, 0, 0, 0, 255, 0, 0, 2, 0, 0, 0, 4, 0, 0x00, 0x02, 0b00100001,
                    // bevel
                    3, 0, 0, 0, 255, 255, 255, 255, 255, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                    0x00, 0x00, 0b00110001};
  EXPECT_EQ(list, expected);
}

TEST(Actions, PushEncodings) {
  EXPECT_EQ(Written([](SwfFile& w) { w.ActionPushString("A"); }), kPushA);
  EXPECT_EQ(Written([](SwfFile& w) { w.ActionPushFloat(2.0f); }), kPush2);
  // One Push can carry several values, and the case of the format letters makes no difference. The
  // length 10 is 2 bytes for the empty string, 3 for "6" and 5 for the float.
  Bytes lower = Written([](SwfFile& w) { w.ActionPush("ssf", {"", "6", 50.0}); });
  EXPECT_EQ(Written([](SwfFile& w) { w.ActionPush("SSF", {"", "6", 50.0}); }), lower);
  EXPECT_EQ(lower, (Bytes{0x96, 0x0A, 0x00, 0x00, 0x00, 0x00, 0x36, 0x00, 0x01, 0x00, 0x00, 0x48, 0x42}));
  EXPECT_EQ(Written([](SwfFile& w) { w.ActionPush("i", {-2}); }),
            (Bytes{0x96, 0x05, 0x00, 0x07, 0xFE, 0xFF, 0xFF, 0xFF}));
  // An action below 0x80 is its code byte alone; one of 0x80 or more keeps its length even
  // when it has no body.
  EXPECT_EQ(Written([](SwfFile& w) {
              w.BeginAction(SwfAction::kStop);
              w.EndAction();
            }),
            (Bytes{0x07}));
  EXPECT_EQ(Written([](SwfFile& w) {
              w.BeginAction(SwfAction::kPush);
              w.EndAction();
            }),
            (Bytes{0x96, 0x00, 0x00}));
}

TEST(ClipActions, ThreeRecordsOfANavbarButton) {
  const std::string link = "http://127.0.0.1/a";
  Bytes b = Written([&](SwfFile& w) { w.WriteClipActions(10, link); });
  Bytes rollOver = Concat({{0x96, 0x06, 0x00, 0x00, 0x42, 0x00, 0x00, 0x30, 0x00, 0x1D},
                           kPushA,
                           {0x1C},
                           kPush2,
                           {0x0E, 0x9D, 0x02, 0x00, 0x0C, 0x00},
                           kPush2,
                           {0x9F, 0x01, 0x00, 0x01}});
  // The If (0x9D) stores a jump distance counted from its own end: 0x0C skips the 8 bytes of
  // kPush2 and the 4 of the goto.
  ASSERT_EQ(rollOver.size(), 43u);
  // 0x12 is the Not that ActionIfEqual puts after Equals. The first If skips the 10 bytes that set
  // B; the last push holds 13.0, from nover 10 + 3.
  Bytes rollOut = Concat({kPushA,
                          {0x1C},
                          kPush2,
                          {0x0E, 0x12, 0x9D, 0x02, 0x00, 0x0A, 0x00},
                          {0x96, 0x06, 0x00, 0x00, 0x42, 0x00, 0x00, 0x31, 0x00, 0x1D},
                          kPushA,
                          {0x1C},
                          {0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x40, 0x40},
                          {0x0E, 0x12, 0x9D, 0x02, 0x00, 0x0C, 0x00},
                          {0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x50, 0x41},
                          {0x9F, 0x01, 0x00, 0x01}});
  ASSERT_EQ(rollOut.size(), 66u);
  // The push holds two strings, the link and one that is just a NUL; two type bytes and two NULs
  // add 4 to the size of the link.
  Bytes press = {0x96, static_cast<uint8_t>(link.size() + 4), 0x00, 0x00};
  press.insert(press.end(), link.begin(), link.end());
  press.insert(press.end(), {0x00, 0x00, 0x00, 0x9A, 0x01, 0x00, 0x00});
  auto size = [](const Bytes& r) {
    return Bytes{static_cast<uint8_t>(r.size()), 0, 0, 0};
  };
  Bytes expected = Concat({{0x00, 0x00, 0x00, 0x64, 0x00, 0x00},
                           {0x00, 0x20, 0x00, 0x00}, size(rollOver), rollOver,
                           {0x00, 0x40, 0x00, 0x00}, size(rollOut), rollOut,
                           {0x00, 0x04, 0x00, 0x00}, size(press), press,
                           {0x00, 0x00, 0x00, 0x00}});
  EXPECT_EQ(b, expected);
}

TEST(Actions, IfStackAndLimits) {
  // An EndIf without an open If is reported and writes nothing.
  EXPECT_EQ(Written([](SwfFile& w) { w.ActionEndIf(); }), Bytes{});
  // Nested Ifs patch the innermost first.
  Bytes b = Written([](SwfFile& w) {
    // The inner jump covers the 1 byte of Stop; the outer one also covers the 5 bytes of the inner
    // If, hence 6.
    w.ActionIf();
    w.ActionIf();
    w.PutAction(SwfAction::kStop);
    w.ActionEndIf();
    w.ActionEndIf();
  });
  EXPECT_EQ(b, (Bytes{0x9D, 0x02, 0x00, 0x06, 0x00, 0x9D, 0x02, 0x00, 0x01, 0x00, 0x07}));
  // The filter queue holds ten; more are dropped.
  SwfFilter f(SwfFilterId::kBlur);
  Bytes many = Written([&](SwfFile& w) {
    for (int i = 0; i < 12; ++i) w.QueueFilter(&f);
    EXPECT_EQ(w.QueuedFilters(), 10);
    w.PlaceObject(1, SwfMatrix::Identity());
    EXPECT_EQ(w.QueuedFilters(), 0);
  });
  // Ten blur filters take 10 bytes each, so the body passes 62 bytes and the header is 6 long; the
  // filter count follows the 7 fixed bytes.
  EXPECT_EQ(many[6 + 7], 10);
}

}  // namespace
