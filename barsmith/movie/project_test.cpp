/*
 * Exercises a project's defaults and reset, the layer table's adding, copying and index checks,
 * and the conversion of colour indexes to RGB and HSL. Tests that provoke a failed check first
 * create a RecordingErrorDlg, which keeps the report and answers Retry, so the code under test
 * carries on and its fallback result can be checked as well. The reports are recognised by the
 * text of the condition, so rewording a check breaks these tests.
 */
#include "barsmith/movie/project.h"

#include <gtest/gtest.h>

#include "barsmith/movie/color_index.h"
#include "common/maker_settings.h"
#include "barsmith/movie/recording_error_dlg.h"
#include "barsmith/movie/record_fields.h"

namespace barsmith {
namespace {

TEST(Project, ConstructionGivesEmptySetsAndDefaults) {
  Project p;
  EXPECT_EQ(p.buttonLayers.lnum, 0);
  EXPECT_EQ(p.buttonLayers.lcur, -1);
  EXPECT_EQ(p.barLayers.lcur, -1);
  EXPECT_EQ(p.button.radius, 100);
  EXPECT_EQ(p.button.ta + p.button.tb + p.button.tc + p.button.td, 4);
  EXPECT_EQ(p.button.fclr1.h, 140);
  EXPECT_EQ(p.button.bclr.l, 240);
  EXPECT_EQ(p.button.iw, 120);
  EXPECT_EQ(p.button.ih, 30);
  EXPECT_EQ(p.effect.fps, 25);
  EXPECT_EQ(p.effect.nover, 10);
  EXPECT_EQ(p.effect.nout, 5);
  EXPECT_EQ(p.text.reserved0, 1);
  EXPECT_EQ(p.text.style, 2);
  EXPECT_EQ(p.text.size, 8);
  EXPECT_STREQ(p.text.fnt, "Arial");
  EXPECT_EQ(p.text.angle, 45);
  EXPECT_EQ(p.text.dist, 30);
  EXPECT_EQ(p.text.strn, 100);
  EXPECT_EQ(p.bar.lm + p.bar.tm + p.bar.rm + p.bar.bm, 40);
  EXPECT_EQ(p.bar.bsp, 5);
  EXPECT_EQ(p.bar.horiz, 0);
  EXPECT_EQ(p.captions, "Your Text");
  EXPECT_EQ(p.links, wg::Maker().webAddress);
}

TEST(Project, SetDefaultsKeepsLayersOrientationAndReservedInts) {
  Project p;
  p.buttonLayers.AddLayer("a", false);
  p.barLayers.AddLayer("b", true);
  p.bar.horiz = 1;
  p.bar.reserved[3] = 9;
  p.bar.lm = 77;
  p.text.reserved[0] = 4;
  p.effect.btrv[0] = '5';
  p.button.iw = 1;
  p.nbsx = 300;
  p.captions = "x";
  // Taken after the edits, so the layers are compared with their edited state and not with empty
  // sets.
  const Project before = p;
  p.SetDefaults();
  EXPECT_EQ(p.buttonLayers, before.buttonLayers);
  EXPECT_EQ(p.barLayers, before.barLayers);
  EXPECT_EQ(p.bar.horiz, 1);
  EXPECT_EQ(p.bar.reserved[3], 9);
  EXPECT_EQ(p.bar.lm, 10);
  // The reserved ints of the text block do return to their defaults; those of the bar block,
  // checked above, are kept.
  EXPECT_EQ(p.text, TextBlock{});
  EXPECT_EQ(p.effect, EffectBlock{});
  EXPECT_EQ(p.button, ButtonBlock{});
  EXPECT_EQ(p.nbsx, 0);
  EXPECT_EQ(p.captions, "Your Text");
}

TEST(LayerSet, AddLayerOnAnEmptySetOrWithoutCurrentLayerUsesTheFreshLayer) {
  for (bool bar : {false, true}) {
    for (bool withoutCurrent : {false, true}) {
      LayerSet s;
      if (withoutCurrent) {
        s.AddLayer("first", bar);
        s.records[0].sx = 7;
        // With lcur at -1 there is no layer to copy, even though the set has one, so the 7 in its
        // sx must not reach the new layer.
        s.lcur = -1;
      }
      const int i = s.AddLayer("LID0", bar);
      EXPECT_EQ(i, s.lnum - 1);
      EXPECT_EQ(s.lcur, i);
      const LayerRecord& r = s.records[i];
      EXPECT_EQ(LayerName(r), "LID0");
      EXPECT_EQ(r.sx, 100);
      EXPECT_EQ(r.sy, 100);
      EXPECT_EQ(r.type, 0);
      EXPECT_EQ(r.nsc, 2);
      EXPECT_EQ(r.asc, 50);
      EXPECT_EQ(r.grot, 90);
      EXPECT_EQ(r.gscl, 100);
      EXPECT_EQ(r.swidth, 10);
      EXPECT_EQ(r.nc1, bar ? 2 : 1);
      EXPECT_EQ(r.nc2, bar ? 1 : 2);
      EXPECT_EQ(r.stroke + r.ftype + r.ac1 + r.dy + r.fci, 0);
    }
  }
}

TEST(LayerSet, AddLayerCopiesTheCurrentLayerAndRenamesIt) {
  LayerSet s;
  s.AddLayer("LID0", false);
  s.AddLayer("LID1", false);
  LayerRecord& cur = s.records[0];
  // Gives each numeric field a value of its own, so one that was left out or mixed up with another
  // shows in the comparison. The values need not fit the form ranges: type, at index 4, gets 13,
  // and AddLayer has to copy it as it is.
  for (size_t k = 0; k < LayerRecordFields().size(); ++k) {
    const wg::FieldDesc& f = LayerRecordFields()[k];
    if (f.kind != wg::FieldKind::Text) wg::SetNumber(&cur, f.offset, f.kind, double(k * 3 + 1));
  }
  // Adding LID1 made it the current layer, so layer 0 must be selected again to be the one copied.
  s.lcur = 0;
  const int i = s.AddLayer("a very long layer name", false);
  EXPECT_EQ(i, 2);
  LayerRecord expected = cur;
  // A name keeps eleven characters and a NUL, and these are the first eleven of the long one.
  SetLayerName(expected, "a very long");
  EXPECT_EQ(s.records[2], expected);
  EXPECT_EQ(s.records[2].name[11], '\0');
}

TEST(LayerSet, AddLayerReportsFromNinetyNineAndNeverWritesPastTheTable) {
  RecordingErrorDlg dlg;
  LayerSet s;
  for (int i = 0; i < 99; ++i) s.AddLayer("L", false);
  EXPECT_TRUE(dlg.reports.empty());
  // The check is lnum<99, so the hundredth layer is reported although slot 99 is still free. The
  // call after it finds no slot, returns -1 and leaves the count and the current index as they
  // were.
  EXPECT_EQ(s.AddLayer("L", false), 99);  // reported, then still added after Retry
  ASSERT_EQ(dlg.reports.size(), 1u);
  EXPECT_NE(dlg.reports[0].find("Error in line: lnum<99\r\n"), std::string::npos);
  EXPECT_EQ(s.AddLayer("L", false), -1);  // all 100 slots in use
  EXPECT_EQ(s.lnum, 100);
  EXPECT_EQ(s.lcur, 99);
}

TEST(LayerSet, CopyLayers) {
  LayerSet from;
  from.AddLayer("a", false);
  from.AddLayer("b", false);
  from.records[1].dy = 33;
  LayerSet to;
  to.AddLayer("x", true);
  to.CopyLayers(from);
  EXPECT_EQ(to.lnum, 2);
  // Layer 0 becomes current whatever the source had selected; here that was layer 1.
  EXPECT_EQ(to.lcur, 0);
  EXPECT_EQ(to.records[1], from.records[1]);
  // An empty source also gives lcur 0, not the -1 of a new set, so lcur 0 alone does not mean that
  // a layer exists. The check lcur<lnum in GetCurLayer covers this case.
  to.CopyLayers(LayerSet{});
  EXPECT_EQ(to.lnum, 0);
  EXPECT_EQ(to.lcur, 0);
}

TEST(LayerSet, FailedIndexChecksReportAndGiveAScratchRecord) {
  RecordingErrorDlg dlg;
  LayerSet s;
  s.AddLayer("a", false);
  EXPECT_EQ(s.GetLayer(0), &s.records[0]);
  EXPECT_EQ(s.GetCurLayer(), &s.records[0]);
  // lnum is 1, so index 1 must fail although it lies inside the table.
  for (int n : {-1, 1, 100, 1000000}) {
    LayerRecord* r = s.GetLayer(n);
    // The record handed out after a failed check lies outside the table, so writing to it cannot
    // change a layer.
    EXPECT_TRUE(r < s.records || r >= s.records + kMaxLayers) << n;
    r->sx = 5;  // harmless
  }
  s.lcur = 250;
  const LayerRecord* cur = s.GetCurLayer();
  EXPECT_TRUE(cur < s.records || cur >= s.records + kMaxLayers);
  ASSERT_EQ(dlg.reports.size(), 5u);
  EXPECT_NE(dlg.reports[0].find("Error in line: n>=0&&n<lnum\r\n"), std::string::npos);
  EXPECT_NE(dlg.reports[4].find("Error in line: lcur>=0&&lcur<lnum\r\n"), std::string::npos);
  // The 5 written in the loop is gone: the scratch record is reset before it is given out again.
  EXPECT_EQ(s.GetLayer(1000000)->sx, 0);
}

TEST(ColorIndex, IndexesAndConversions) {
  RecordingErrorDlg dlg;
  ButtonBlock b;
  EXPECT_EQ(ColorIndexRGB(b, 0), 0x000000u);
  EXPECT_EQ(ColorIndexRGB(b, 1), 0xFFFFFFu);
  EXPECT_EQ(ColorIndexRGB(b, 2), 0x007AF4u);
  EXPECT_EQ(ColorIndexRGB(b, 3), 0x0000D4u);
  EXPECT_EQ(ColorIndexRGB(b, 4), ColorIndexRGB(b, 3));
  EXPECT_TRUE(dlg.reports.empty());
  // 7 is outside the range 0 to 4 that the layer fields allow; it is reported and then gives
  // black, as does -3 below.
  EXPECT_EQ(ColorIndexRGB(b, 7), 0x000000u);
  ASSERT_EQ(dlg.reports.size(), 1u);
  EXPECT_NE(dlg.reports[0].find("Error in line: nc==0\r\n"), std::string::npos);

  const HslColor white = ColorIndexHSL(b, 1);
  EXPECT_EQ(white.h, 140);
  EXPECT_EQ(white.s, 120);
  EXPECT_EQ(white.l, 240);
  const HslColor black = ColorIndexHSL(b, 0);
  EXPECT_EQ(black.h, 140);
  EXPECT_EQ(black.s + black.l, 0);
  EXPECT_TRUE(SameColor(ColorIndexHSL(b, 4), b.fclr2));
  EXPECT_TRUE(SameColor(ColorIndexHSL(b, -3), black));
  EXPECT_EQ(dlg.reports.size(), 2u);

  // Components outside 0 to 1 end at 00 or FF, and 0.5 makes 127.5, which is cut to 7F.
  EXPECT_EQ(PackRGB(1.2f, 0.5f, -0.1f), 0xFF7F00u);
  EXPECT_EQ(PackRGB(1, 1, 1), 0xFFFFFFu);
  const Rgb255 c = HSL2RGB255(b.fclr1);
  EXPECT_EQ(int(c.r), 0);
  EXPECT_EQ(int(c.g), 122);
  EXPECT_EQ(int(c.b), 245);
  const Rgb255 w = HSL2RGB255({0, 0, 240});
  EXPECT_EQ(w.r, 255.0f);
  // Half lightness gives 128 here while PackRGB turns 0.5 into 127, so the two conversions cannot
  // be exchanged without changing colours.
  const Rgb255 half = HSL2RGB255({0, 0, 120});
  EXPECT_EQ(half.g, 128.0f);
}

}  // namespace
}  // namespace barsmith
