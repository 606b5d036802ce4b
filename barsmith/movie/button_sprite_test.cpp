/*
 * Checks the button builder at two levels. The resampling and filter tests compare computed
 * numbers directly; the sprite and shape tests write into a movie in memory, parse the bytes back
 * into tags and compare codes, ids and bodies. Most projects pass through SanitisedProject before
 * the sprite is built, as the builders expect. A button sprite's children are its layer placements
 * followed by an action tag and a show-frame tag for each frame, and the child indexes below rest
 * on that order.
 */
#include "barsmith/movie/button_sprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/project_sanitise.h"
#include "barsmith/movie/recording_error_dlg.h"
#include "barsmith/movie/swf_walk_for_tests.h"

using namespace barsmith;

namespace {

// A parse failure is recorded but does not stop the test, so the caller may receive an incomplete
// list.
std::vector<swfwalk::Tag> Walk(const SwfFile& w) {
  std::vector<swfwalk::Tag> tags;
  EXPECT_TRUE(swfwalk::ReadMovie(w.Data(), w.Position(), tags));
  return tags;
}

TEST(ResampleEffect, FadeInAndBack) {
  std::vector<float> v;
  ASSERT_EQ(ResampleEffect("0 100", 10, 5, v), 2);
  ASSERT_EQ(v.size(), 15u);
  for (int j = 0; j < 10; ++j) EXPECT_NEAR(v[j], 100.0f * j / 9, 1e-3) << j;
  // Five frames split the way back into six steps of 100 / 6 = 16.667, so neither 100 nor 0
  // appears among them.
  const float out[5] = {83.333f, 66.667f, 50.0f, 33.333f, 16.667f};
  for (int j = 0; j < 5; ++j) EXPECT_NEAR(v[10 + j], out[j], 1e-3) << j;
}

TEST(ResampleEffect, SegmentsTokensAndOff) {
  std::vector<float> v;
  ASSERT_EQ(ResampleEffect("90, 110, 100", 11, 5, v), 3);
  EXPECT_NEAR(v[0], 90, 1e-4);
  // Three keys lie at 0, 0.5 and 1 of the roll-over, so frame 5 of 0..10 hits the middle key
  // exactly. Frame 2 is at 0.2, where 90 + 0.2 * 40 = 98.
  EXPECT_NEAR(v[5], 110, 1e-3);
  EXPECT_NEAR(v[10], 100, 1e-3);
  EXPECT_NEAR(v[2], 98, 1e-3);
  // Runs of digits and "-"; "12-3" reads as 12, "-" alone as 0; other characters separate.
  ASSERT_EQ(ResampleEffect("a12-3b-c-5", 2, 1, v), 3);
  // The tokens read as 12, 0 and -5. Two roll-over frames sample only the ends, so the middle 0
  // shows only in the count of 3.
  EXPECT_EQ(v[0], 12.0f);
  EXPECT_EQ(v[1], -5.0f);
  // One value, or a roll-over of one frame, switches the effect off.
  EXPECT_EQ(ResampleEffect("50", 10, 5, v), 0);
  EXPECT_EQ(ResampleEffect("0 100", 1, 5, v), 0);
  // A huge number saturates; more than 101 values use the first 101.
  ASSERT_EQ(ResampleEffect("99999999999999999999 0", 2, 1, v), 2);
  EXPECT_EQ(v[0], 2147483647.0f);
  std::string many;
  for (int i = 0; i < 300; ++i) many += std::to_string(i) + " ";
  EXPECT_EQ(ResampleEffect(many, 100, 100, v), kMaxKeyValues);
}

Project DefaultProject() {
  Project p;
  p.NewProject();
  return p;
}

TEST(ButtonSprite, FramesOfTheMouseOverAnimation) {
  Project p = SanitisedProject(DefaultProject());
  SwfFile w;
  w.BeginMovie(Twips(2800), Twips(1000), 25);
  // Taken after the movie header, so that the parse below sees only the tags the builder wrote.
  size_t at = w.Position();
  int id = BuildButtonSprite(w, p);
  // The single layer's shape takes id 1, which leaves 2 for the button sprite.
  EXPECT_EQ(id, 2);
  std::vector<swfwalk::Tag> tags;
  ASSERT_TRUE(swfwalk::ReadTags(w.Data() + at, w.Data() + w.Position(), tags));
  ASSERT_EQ(tags.size(), 2u);
  const swfwalk::Tag& sprite = tags[1];
  // The body starts with the two-byte sprite id; the frame count follows it.
  EXPECT_EQ(swfwalk::U16(&sprite.body[2]), 18u);  // nover + nout + 3 frames
  // One placement for the only layer, then an action tag and a show-frame tag for each of the 18
  // frames.
  ASSERT_EQ(sprite.children.size(), 1u + 2 * 18);
  // Frame 1 without effects: A = "1", B = "0", Stop, End.
  const std::vector<uint8_t> frame1 = {0x96, 0x06, 0x00, 0x00, 0x41, 0x00, 0x00, 0x31, 0x00, 0x1D, 0x96, 0x06,
                                       0x00, 0x00, 0x42, 0x00, 0x00, 0x30, 0x00, 0x1D, 0x07, 0x00};
  EXPECT_EQ(sprite.children[1].code, 12);
  EXPECT_EQ(sprite.children[1].body, frame1);
  // Frame R+2 (the 12th): A = "3", if (B == 1) skip the Stop.
  const std::vector<uint8_t>& over = sprite.children[1 + 2 * 11].body;
  const std::vector<uint8_t> overTail = {0x96, 0x03, 0x00, 0x00, 0x42, 0x00, 0x1C, 0x96, 0x05, 0x00, 0x01, 0x00,
                                         0x00, 0x80, 0x3F, 0x0E, 0x9D, 0x02, 0x00, 0x01, 0x00, 0x07, 0x00};
  ASSERT_GE(over.size(), overTail.size());
  // Only the end of the body is compared, from the push of B onwards; the assignment to A comes
  // before it.
  EXPECT_EQ(std::vector<uint8_t>(over.end() - overTail.size(), over.end()), overTail);
  // The last frame goes back to frame 1 and plays.
  EXPECT_EQ(sprite.children[1 + 2 * 17].body,
            (std::vector<uint8_t>{0x96, 0x05, 0x00, 0x01, 0x00, 0x00, 0x80, 0x3F, 0x9F, 0x01, 0x00, 0x01, 0x00}));
}

TEST(ButtonSprite, EffectsSetPropertiesAndCounts) {
  Project p = DefaultProject();
  p.effect.btr = 1;
  std::strcpy(p.effect.btrv, "0 100");
  p.effect.scl = 1;
  p.effect.sclt = 2;
  std::strcpy(p.effect.sclv, "90 110 100");
  p.effect.pos = 1;
  p.effect.post = 1;
  std::strcpy(p.effect.posv, "5");  // one value: off
  // Starts at a value other than 0, so the 0 expected below shows that the count was overwritten.
  p.keyfr3 = 7;
  Project s = SanitisedProject(p);
  SwfFile w;
  w.BeginMovie(Twips(2800), Twips(1000), 25);
  BuildButtonSprite(w, s);
  EXPECT_EQ(s.keyfr1, 2);
  EXPECT_EQ(s.keyfr2, 3);
  EXPECT_EQ(s.keyfr3, 0);
  // Frame 1: opacity of "MOVER" to 0, then the horizontal scale to 90.
  std::vector<swfwalk::Tag> tags = Walk(w);
  // The button sprite is the last tag written, and with one layer its child 1 holds the idle
  // frame's actions.
  const std::vector<uint8_t>& f1 = tags.back().children[1].body;
  const std::vector<uint8_t> props = {0x96, 0x0F, 0x00, 0x00, 'M', 'O', 'V', 'E', 'R', 0x00, 0x00, '6', 0x00,
                                      0x01, 0x00, 0x00, 0x00, 0x00, 0x23, 0x96, 0x0A, 0x00, 0x00, 0x00, 0x00,
                                      '2', 0x00, 0x01, 0x00, 0x00, 0xB4, 0x42, 0x23};
  // The assignments to A and B take ten bytes each, so the property actions start at byte 20. The
  // opacity is written before the scale.
  EXPECT_EQ(std::vector<uint8_t>(f1.begin() + 20, f1.begin() + 20 + props.size()), props);
}

TEST(ButtonSprite, MoverLayerAndManyLayers) {
  Project p = DefaultProject();
  SetLayerName(p.buttonLayers.records[0], "MOVER");
  for (int i = 1; i < 12; ++i) p.buttonLayers.AddLayer("L" + std::to_string(i), false);
  // Placed after the first one, so the search has already settled when it reaches this layer.
  SetLayerName(p.buttonLayers.records[5], "MOVER");  // a second one is an ordinary layer
  Project s = SanitisedProject(p);
  RecordingErrorDlg dlg;
  SwfFile w;
  w.BeginMovie(Twips(2800), Twips(1000), 25);
  BuildButtonSprite(w, s);
  EXPECT_TRUE(dlg.reports.empty());
  // In this text 32 is a shape, 39 a sprite and 70 a placement. The wrapper follows its shape at
  // once, so it takes id 2 before the other layers' shapes are written.
  std::string d = swfwalk::Describe(Walk(w));
  // The first MOVER shape is wrapped in sprite 2; the button places all twelve layers.
  EXPECT_EQ(d.substr(0, 26), "69 77 32[1] 39[2]{70(1,d1)");
  std::vector<swfwalk::Tag> tags = Walk(w);
  const swfwalk::Tag& button = tags.back();
  // Counts only the button's own children; the placement inside the wrapper sprite is not among
  // them.
  int places = 0;
  for (const auto& t : button.children) places += t.code == 70;
  EXPECT_EQ(places, 12);
  EXPECT_EQ(swfwalk::Describe({button.children[0]}), "70(2,d2,MOVER)");
}

TEST(LayerShape, SizesAndCorners) {
  Project p = DefaultProject();
  p.buttonLayers.records[0].sx = 1;
  p.buttonLayers.records[0].type = 1;
  SwfFile w;
  w.BeginMovie(Twips(2800), Twips(1000), 25);
  size_t at = w.Position();
  BuildLayerShape(w, p, p.buttonLayers.records[0], Twips(2400), Twips(600));
  // 1 % of 2400 twips is under the 100-twip minimum: bounds -55..55.
  std::vector<swfwalk::Tag> tags;
  ASSERT_TRUE(swfwalk::ReadTags(w.Data() + at, w.Data() + w.Position(), tags));
  // Skips the two-byte shape id to reach the bounds rectangle, which is packed in bits: five bits
  // give the field width, then come the fields.
  const uint8_t* b = &tags[0].body[2];
  int bit = 0;
  // Reads the next bits with the highest first and moves the shared position on, so the calls must
  // follow the order of the fields.
  auto u = [&](int count) {
    int v = 0;
    for (int i = 0; i < count; ++i, ++bit) v = (v << 1) | ((b[bit / 8] >> (7 - bit % 8)) & 1);
    return v;
  };
  int nbits = u(5);
  // The fields are signed. This one is negative, so subtracting 2 to the power of its width
  // restores its value; the positive maximum needs no correction.
  int xmin = u(nbits) - (1 << nbits);
  EXPECT_EQ(xmin, -55);
  EXPECT_EQ(u(nbits), 55);

  // Oval at radius 100 on 120 x 30: every corner radius is 1200 twips.
  p.button.oval = 1;
  // At full width the sides are 2400 and 600, so the radius is 300 + (1200 - 300) * 100 / 100 =
  // 1200.
  p.buttonLayers.records[0].sx = 100;
  SwfFile w2;
  w2.BeginMovie(Twips(2800), Twips(1000), 25);
  at = w2.Position();
  BuildLayerShape(w2, p, p.buttonLayers.records[0], Twips(2400), Twips(600));
  std::vector<swfwalk::Tag> oval;
  ASSERT_TRUE(swfwalk::ReadTags(w2.Data() + at, w2.Data() + w2.Position(), oval));
  EXPECT_GT(oval[0].body.size(), 20u);
}

TEST(LayerFilter, ValuesOfTheFourFilters) {
  Project p = DefaultProject();
  LayerRecord l = p.buttonLayers.records[0];
  // These give round results: blur 12 / 6 = 2, strength 20 * 0.05 = 1, distance 30 * 0.1 + 1 = 4.
  l.fblur = 11;
  l.fstrn = 19;
  l.fangle = 90;
  l.fdist = 30;
  l.fnc = 2;
  l.fci = 50;
  struct Case {
    int ftype;
    SwfFilterId id;
    int passes;
    float blur, strength;
  };
  // The shadow halves the blur to 1 and quarters the strength; the blur filter divides 12 by 4
  // instead of 6, which gives 3.
  const Case cases[] = {{1, SwfFilterId::kDropShadow, 2, 1.0f, 0.25f},
                        {2, SwfFilterId::kBlur, 2, 3.0f, 1.0f},
                        {3, SwfFilterId::kGlow, 1, 2.0f, 1.0f},
                        {4, SwfFilterId::kBevel, 1, 2.0f, 1.0f}};
  for (const Case& c : cases) {
    l.ftype = c.ftype;
    SwfFilter f = LayerFilter(p, l);
    EXPECT_EQ(f.id, c.id);
    EXPECT_EQ(f.passes, c.passes);
    EXPECT_NEAR(f.blurx, c.blur, 1e-5);
    EXPECT_EQ(f.blury, f.blurx);
    EXPECT_NEAR(f.strength, c.strength, 1e-5);
    EXPECT_NEAR(f.angle, 1.5707963f, 1e-5);
    EXPECT_NEAR(f.distance, 4.0f, 1e-5);
  }
  // Glow: the colour's lightness is the intensity (120 of Foreground #1 hue 140 at full
  // saturation); bevel: shadow darker, highlight lighter than Foreground #1.
  l.ftype = 3;
  SwfFilter glow = LayerFilter(p, l);
  l.ftype = 4;
  SwfFilter bevel = LayerFilter(p, l);
  EXPECT_GT(glow.color[2], 200.0f);
  // Taking 120 off the lightness reaches the floor of 0, so the shadow colour is black in all
  // three channels.
  EXPECT_EQ(bevel.color[0] + bevel.color[1] + bevel.color[2], 0.0f);
  EXPECT_GT(bevel.highlight[0], 200.0f);
}

}  // namespace
