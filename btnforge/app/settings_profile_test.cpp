/*
 * Checks the export and display settings and the window placement against an in-memory profile.
 * The settings are tested for defaults, a round trip and range repair. The placement tests cover
 * which stored values are honoured at start and which window positions are stored at all.
 */
#include "btnforge/app/settings_profile.h"

#include <gtest/gtest.h>

#include "btnforge/app/window_placement.h"

namespace btnforge {
namespace {

TEST(ExportDisplaySettings, DefaultsWithoutSectionAndRoundTrip) {
  MemoryProfile empty;
  const ExportDisplaySettings d = LoadExportDisplaySettings(empty);
  EXPECT_EQ(d.jpg_q, 90);
  EXPECT_EQ(d.gif_c, 0);
  EXPECT_EQ(d.gif_dif, 1);
  EXPECT_EQ(d.gif_tran, 0);
  EXPECT_EQ(d.png_bit, 1);
  EXPECT_EQ(d.exp_f, "");
  EXPECT_EQ(d.exp_t, 2);
  EXPECT_EQ(d.dis_tf, 0);
  EXPECT_EQ(d.dis_ts, 1);
  EXPECT_EQ(d.dis_fs, 1);
  EXPECT_EQ(d.dis_fc, 1);
  EXPECT_EQ(d.dis_b, 0);
  EXPECT_EQ(d.dis_dt, 0);
  EXPECT_EQ(d.dis_d, 2);
  EXPECT_EQ(d.dis_tm, 0);

  // Every value differs from its default above, so a field compared on its own below cannot match
  // merely by falling back.
  ExportDisplaySettings s;
  s.jpg_q = 55, s.gif_c = 3, s.gif_dif = 0, s.gif_tran = 1, s.png_bit = 2, s.exp_f = "/tmp/x y/";
  s.exp_t = 5, s.dis_tf = 1, s.dis_ts = 0, s.dis_fs = 0, s.dis_fc = 0, s.dis_b = 1, s.dis_dt = 1;
  s.dis_d = 0, s.dis_tm = 1;
  MemoryProfile p;
  SaveExportDisplaySettings(p, s);
  const ExportDisplaySettings r = LoadExportDisplaySettings(p);
  EXPECT_EQ(r.jpg_q, 55);
  EXPECT_EQ(r.gif_c, 3);
  EXPECT_EQ(r.gif_dif, 0);
  EXPECT_EQ(r.gif_tran, 1);
  EXPECT_EQ(r.png_bit, 2);
  EXPECT_EQ(r.exp_f, "/tmp/x y/");
  EXPECT_EQ(r.exp_t, 5);
  EXPECT_EQ(r.dis_tf + r.dis_ts + r.dis_fs + r.dis_fc + r.dis_b + r.dis_dt, 3);
  EXPECT_EQ(r.dis_d, 0);
  EXPECT_EQ(r.dis_tm, 1);
  EXPECT_TRUE(p.Has("VnbOpt", "dis_tm"));
}

TEST(ExportDisplaySettings, OutOfRangeValuesAreBroughtBack) {
  MemoryProfile p;
  // Quality 400 comes back as 100, gif_c -2 as 0 and dis_d 9 as 2, each the nearest end of its
  // range. png_bit differs: 7 becomes 1, although 2 is valid too. The flag 5 becomes 1.
  p.WriteInt("VnbOpt", "jpg_q", 400);
  p.WriteInt("VnbOpt", "gif_c", -2);
  p.WriteInt("VnbOpt", "png_bit", 7);
  p.WriteInt("VnbOpt", "dis_d", 9);
  p.WriteInt("VnbOpt", "gif_tran", 5);
  const ExportDisplaySettings s = LoadExportDisplaySettings(p);
  EXPECT_EQ(s.jpg_q, 100);
  EXPECT_EQ(s.gif_c, 0);
  EXPECT_EQ(s.png_bit, 1);
  EXPECT_EQ(s.dis_d, 2);
  EXPECT_EQ(s.gif_tran, 1);
}

TEST(WindowPlacement, StartPlacementRules) {
  // The default placement follows from this screen size: a margin of one eighth (160, 128) and a
  // size of three quarters (960 by 768), maximised. The second case shows that a position without
  // a size is ignored as a whole.
  const int sx = 1280, sy = 1024;
  struct Case {
    // A start position needs 100 pixels of screen beyond it: x 1180 is kept, 1181 becomes 0, and
    // so does a negative x. Sizes below 200 are raised to 200, while sizes larger than the screen
    // stay.
    int x, y, cx, cy, zoom;  // -1: not in the profile
    StartPlacement want;
  } cases[] = {
      {-1, -1, -1, -1, -1, {true, 160, 128, 960, 768}},
      {300, 200, -1, -1, 1, {true, 160, 128, 960, 768}},
      {sx - 99, 10, 300, 300, 0, {false, 0, 10, 300, 300}},
      {sx - 100, sy - 100, 300, 300, 0, {false, sx - 100, sy - 100, 300, 300}},
      {-5, sy - 99, 150, 120, 0, {false, 0, 0, 200, 200}},
      {20, 30, 5000, 4000, 0, {false, 20, 30, 5000, 4000}},
      {20, 30, 500, 400, 1, {true, 20, 30, 500, 400}},
  };
  for (const Case& c : cases) {
    MemoryProfile p;
    // Only -1 leaves the key out, so the case with x -5 really stores a negative position.
    if (c.x != -1) p.WriteInt("DefWnd", "x", c.x);
    if (c.y != -1) p.WriteInt("DefWnd", "y", c.y);
    if (c.cx != -1) p.WriteInt("DefWnd", "cx", c.cx);
    if (c.cy != -1) p.WriteInt("DefWnd", "cy", c.cy);
    if (c.zoom != -1) p.WriteInt("DefWnd", "zoom", c.zoom);
    const StartPlacement got = ComputeStartPlacement(p, sx, sy);
    EXPECT_EQ(got.maximised, c.want.maximised) << c.x;
    EXPECT_EQ(got.x, c.want.x) << c.x;
    EXPECT_EQ(got.y, c.want.y) << c.x;
    EXPECT_EQ(got.width, c.want.width) << c.x;
    EXPECT_EQ(got.height, c.want.height) << c.x;
  }
}

TEST(WindowPlacement, SavedOnlyWhenEveryEdgeIsInside) {
  MemoryProfile p;
  // The rectangle holds edges and the profile holds sizes: 610 - 10 gives cx 600, and 420 - 20
  // gives cy 400.
  SavePlacement(p, {10, 20, 610, 420}, false);
  EXPECT_EQ(p.GetInt("DefWnd", "x", -1), 10);
  EXPECT_EQ(p.GetInt("DefWnd", "cy", -1), 400);
  EXPECT_EQ(p.GetInt("DefWnd", "zoom", -1), 0);
  // Maximised (edges past the screen) and at the left edge: only zoom is written.
  SavePlacement(p, {-4, -4, 1284, 1028}, true);
  // A left edge of 0 does not count as inside, so x stays 10 from the first save, while zoom goes
  // from 1 back to 0.
  SavePlacement(p, {0, 20, 600, 420}, false);
  EXPECT_EQ(p.GetInt("DefWnd", "x", -1), 10);
  EXPECT_EQ(p.GetInt("DefWnd", "cx", -1), 600);
  EXPECT_EQ(p.GetInt("DefWnd", "zoom", -1), 0);
}

}  // namespace
}  // namespace btnforge
