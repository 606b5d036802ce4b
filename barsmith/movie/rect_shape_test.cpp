/*
 * Writes shapes into an SwfFile and decodes the resulting tag bytes with a separate bit reader, so
 * that a mistake in the writer is not repeated in the check. A test begins a movie, notes
 * Position() before the shape goes out, and passes that offset to ReadShape, which turns the tag
 * into bounds, styles, a start point and a list of edge strings. The offset has to be taken after
 * BeginMovie, which writes the movie header and two tags first. Other tests compare matrices or
 * corner coordinates directly, without a round trip through bytes.
 */
#include "barsmith/movie/rect_shape.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "barsmith/movie/recording_error_dlg.h"

using namespace barsmith;

namespace {

// Reads the bit fields of a tag body back, independently of the writer.
struct BitReader {
  const uint8_t* p;
  size_t bit = 0;
  uint32_t U(int n) {
    uint32_t v = 0;
    for (int i = 0; i < n; ++i, ++bit) v = (v << 1) | ((p[bit / 8] >> (7 - bit % 8)) & 1);
    return v;
  }
  // Extends the sign by hand: the five bits 11010 read as 26, the top bit is set, and filling the
  // higher bits gives -6. Widths passed here come from a five-bit count or a four-bit count plus
  // two, so they stay below 32 and the shift is defined.
  int S(int n) {
    uint32_t v = U(n);
    if (n > 0 && (v >> (n - 1)) & 1) v |= ~0u << n;
    return static_cast<int>(v);
  }
  // Rounds up to the next byte boundary: bit 13 becomes 16, and 16 stays 16.
  void Align() { bit = (bit + 7) / 8 * 8; }
  unsigned U8() {
    Align();
    return U(8);
  }
  unsigned U16() {
    // The low byte is read in its own statement because both calls move the position, and C++ does
    // not fix the order of the two operands of |.
    unsigned lo = U8();
    return lo | (U8() << 8);
  }
  float FB(int n) { return static_cast<float>(S(n)) / 65536.0f; }
};

// The defaults form the identity, which is what remains when the record leaves out its scale or
// rotation part.
struct Matrix {
  float sx = 1, sy = 1, r0 = 0, r1 = 0;
  int tx = 0, ty = 0;
};

Matrix ReadMatrix(BitReader& r) {
  Matrix m;
  r.Align();
  if (r.U(1)) {
    int n = r.U(5);
    m.sx = r.FB(n);
    m.sy = r.FB(n);
  }
  if (r.U(1)) {
    int n = r.U(5);
    m.r0 = r.FB(n);
    m.r1 = r.FB(n);
  }
  // Translation has no presence bit. A width of 0 reads no bits and gives 0 for both values.
  int n = r.U(5);
  m.tx = r.S(n);
  m.ty = r.S(n);
  r.Align();
  return m;
}

// A shape as read back: bounds, the first fill's type and matrix, the move and the edges
// ("L dx dy" or "C cx cy ax ay").
struct Shape {
  int xmin, xmax, ymin, ymax;
  int fills = 0, lines = 0, fillType = -1, lineWidth = 0;
  Matrix fillMatrix;
  int moveX = 0, moveY = 0;
  std::vector<std::string> edges;
};

// Needs the offset of the tag's first byte. Parsing stops at the shape's end record, not at the
// tag length.
Shape ReadShape(const SwfFile& w, size_t at) {
  BitReader r{w.Data() + at};
  unsigned head = r.U16();
  EXPECT_EQ(head >> 6, 32u);
  // Low bits of 0x3F mark the long header, whose 32-bit length is skipped.
  if ((head & 0x3F) == 0x3F) r.bit += 32;
  r.U16();  // id
  Shape s;
  int nb = r.U(5);
  s.xmin = r.S(nb);
  s.xmax = r.S(nb);
  s.ymin = r.S(nb);
  s.ymax = r.S(nb);
  s.fills = r.U8();
  // Each style overwrites fillType and fillMatrix, so after several fills the last one remains.
  for (int i = 0; i < s.fills; ++i) {
    s.fillType = r.U8();
    if (s.fillType == 0x00) {
      r.bit += 32;
    } else if (s.fillType == 0x10) {
      s.fillMatrix = ReadMatrix(r);
      r.U8();
      // Two gradient stops of five bytes each: a ratio and an RGBA colour.
      r.bit += 2 * 40;
    } else if (s.fillType == 0x43) {
      r.U16();
      s.fillMatrix = ReadMatrix(r);
    }
  }
  s.lines = r.U8();
  for (int i = 0; i < s.lines; ++i) {
    s.lineWidth = r.U16();
    r.bit += 32;
  }
  r.Align();
  int fillBits = r.U(4), lineBits = r.U(4);
  for (;;) {
    if (r.U(1) == 0) {
      unsigned flags = r.U(5);
      // A record type bit of 0 with five zero flags is the end record; it is the one way out of
      // this loop.
      if (flags == 0) break;
      if (flags & 1) {
        int mb = r.U(5);
        s.moveX = r.S(mb);
        s.moveY = r.S(mb);
      }
      // Style indexes are read just to move past them; skipping the read would misplace the
      // records that follow.
      if (flags & 2) r.U(fillBits);
      if (flags & 4) r.U(fillBits);
      if (flags & 8) r.U(lineBits);
    } else if (r.U(1) == 1) {
      // The four-bit field stores the width less two, so an edge value has 2 to 17 bits.
      int n = r.U(4) + 2;
      int ex = 0, ey = 0;
      // One bit tells a general line, which stores both deltas. Otherwise a second bit picks
      // vertical or horizontal, and the delta not stored stays 0.
      if (r.U(1)) {
        ex = r.S(n);
        ey = r.S(n);
      } else if (r.U(1)) {
        ey = r.S(n);
      } else {
        ex = r.S(n);
      }
      s.edges.push_back("L " + std::to_string(ex) + " " + std::to_string(ey));
    } else {
      int n = r.U(4) + 2;
      int v[4];
      // Order is control dx, dy, then anchor dx, dy; the anchor is relative to the control point,
      // not to the start of the curve.
      for (int& x : v) x = r.S(n);
      s.edges.push_back("C " + std::to_string(v[0]) + " " + std::to_string(v[1]) + " " +
                        std::to_string(v[2]) + " " + std::to_string(v[3]));
    }
  }
  return s;
}

using Edges = std::vector<std::string>;

TEST(RectShape, PlainRectangle) {
  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 25);
  size_t at = w.Position();
  FillStyle fill;
  fill.color1 = 0x007AF4;
  RectShape(w, Twips(2000), Twips(600)).WriteShape(&fill, nullptr);
  Shape s = ReadShape(w, at);
  // Half sizes of 1000 and 300 grow by a tenth to 1100 and 330, while the edges keep the exact
  // size.
  EXPECT_EQ((std::vector<int>{s.xmin, s.xmax, s.ymin, s.ymax}), (std::vector<int>{-1100, 1100, -330, 330}));
  EXPECT_EQ(s.moveX, -1000);
  EXPECT_EQ(s.moveY, 300);
  EXPECT_EQ(s.edges, (Edges{"L 2000 0", "L 0 -600", "L -2000 0", "L 0 600"}));
}

// With radius 300 on a height of 600 the arcs meet at the middle, so there are no vertical lines
// and the top line is 2000 - 2 * 300 = 1400. At 400 the arcs still span 300 vertically but 400
// horizontally, leaving 1200.
TEST(RectShape, CurvedCornersStopAtTheMiddle) {
  struct Case {
    int w, h, r;
    Edges edges;
  };
  const Case cases[] = {
      {2000, 600, 300,
       {"C 0 300 300 0", "L 1400 0", "C 300 0 0 -300", "C 0 -300 -300 0", "L -1400 0",
        "C -300 0 0 300"}},
      // A radius beyond half the height: the sides end at the middle lines.
      {2000, 600, 400,
       {"C 0 300 400 0", "L 1200 0", "C 400 0 0 -300", "C 0 -300 -400 0", "L -1200 0",
        "C -400 0 0 300"}},
  };
  for (const Case& c : cases) {
    SwfFile w;
    w.BeginMovie(Twips(2000), Twips(800), 25);
    size_t at = w.Position();
    RectShape r(w, Twips(c.w), Twips(c.h));
    r.SetCornerA(true, c.r);
    r.SetCornerB(true, c.r);
    r.SetCornerC(true, c.r);
    r.SetCornerD(true, c.r);
    EXPECT_EQ(r.da2, 0);
    r.WriteShape(nullptr, nullptr);
    Shape s = ReadShape(w, at);
    EXPECT_EQ(s.moveX, -1000);
    EXPECT_EQ(s.moveY, 0);
    EXPECT_EQ(s.edges, c.edges) << c.r;
  }
}

TEST(RectShape, OddWidthAndCutCorners) {
  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 25);
  RectShape odd(w, Twips(101), Twips(100));
  // An odd width cannot be halved evenly: -51 and 50 are still 101 apart.
  EXPECT_EQ(odd.ax, -51);
  EXPECT_EQ(odd.bx, 50);
  size_t at = w.Position();
  RectShape cut(w, Twips(400), Twips(200));
  cut.SetCornerB(false, 50);
  LineStyle line;
  line.width = Twips(140);
  cut.WriteShape(nullptr, &line);
  Shape s = ReadShape(w, at);
  // The cut takes 50 off both sides it joins: 400 becomes 350, and 200 becomes 150.
  EXPECT_EQ(s.edges, (Edges{"L 350 0", "L 50 -50", "L 0 -150", "L -400 0", "L 0 200"}));
  EXPECT_EQ(s.lineWidth, 140);
  // Bounds hold half the stroke: 200 + 70 beats 220.
  EXPECT_EQ(s.xmax, 270);
  // The height follows the same rule: 100 + 70 = 170 exceeds 110.
  EXPECT_EQ(s.ymin, -170);
}

// A straight edge holds at most 17 signed bits, up to 65535, so 200000 goes out as four equal
// pieces of 50000. The short sides stay whole.
TEST(RectShape, LongEdgesAreSplit) {
  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 25);
  size_t at = w.Position();
  RectShape(w, Twips(200000), Twips(600)).WriteShape(nullptr, nullptr);
  Shape s = ReadShape(w, at);
  EXPECT_EQ(s.edges, (Edges{"L 50000 0", "L 50000 0", "L 50000 0", "L 50000 0", "L 0 -600",
                            "L -50000 0", "L -50000 0", "L -50000 0", "L -50000 0", "L 0 600"}));
}

TEST(RectShape, GradientMatrix) {
  // Angle 0 at scale 100 over 2200 x 660 twips of bounds: the gradient square scaled to it.
  SwfMatrix m = GradientMatrix(-1100, -330, 1100, 330, 0, 100);
  EXPECT_FLOAT_EQ(m.sx, 2200.0f / 32768.0f);
  EXPECT_FLOAT_EQ(m.sy, 660.0f / 32768.0f);
  EXPECT_FLOAT_EQ(m.r0, 0.0f);
  // 90 degrees: the gradient runs down the height.
  m = GradientMatrix(-1100, -330, 1100, 330, 90, 200);
  // The cosine of 90 degrees is not exactly 0 in floating point, hence the absolute tolerance.
  EXPECT_NEAR(m.sx, 0.0f, 1e-6);
  EXPECT_FLOAT_EQ(m.r0, 660.0f / 16384.0f);
  EXPECT_FLOAT_EQ(m.r1, -2200.0f / 16384.0f);

  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 25);
  size_t at = w.Position();
  FillStyle fill;
  fill.type = SwfFillType::kLinearGradient;
  fill.angle = 90;
  RectShape(w, Twips(2000), Twips(600)).WriteShape(&fill, nullptr);
  Shape s = ReadShape(w, at);
  EXPECT_EQ(s.fillType, 0x10);
  // The record keeps 16.16 fixed point, so a value read back may differ by one step of 1/65536.
  EXPECT_NEAR(s.fillMatrix.r0, 660.0f / 32768.0f, 1.0 / 65536);
  EXPECT_NEAR(s.fillMatrix.r1, -2200.0f / 32768.0f, 1.0 / 65536);
}

TEST(BitmapShape, LosslessBitmapAndItsShape) {
  std::vector<uint8_t> px(10 * 5 * 4);
  for (size_t i = 0; i < px.size(); ++i) px[i] = static_cast<uint8_t>(i);
  SwfFile w;
  w.BeginMovie(Twips(2000), Twips(800), 25);
  size_t at = w.Position();
  int id = DefineBitmapShape(w, px.data(), 10, 5);
  EXPECT_EQ(id, 2);
  const uint8_t* t = w.Data() + at;
  // Stops the test on a short header, because the offsets below count on six header bytes.
  ASSERT_EQ((t[0] | t[1] << 8), 36 << 6 | 0x3F);
  uint32_t len = t[2] | t[3] << 8 | t[4] << 16 | uint32_t(t[5]) << 24;
  // Seven bytes precede the zlib data: id 1, format 5, width 10 and height 5, with the 16-bit
  // values low byte first.
  EXPECT_EQ(std::vector<uint8_t>(t + 6, t + 13), (std::vector<uint8_t>{1, 0, 5, 10, 0, 5, 0}));
  std::vector<uint8_t> back(px.size());
  uLongf n = back.size();
  ASSERT_EQ(uncompress(back.data(), &n, t + 13, len - 7), Z_OK);
  EXPECT_EQ(back, px);
  Shape s = ReadShape(w, at + 6 + len);
  // Ten by five pixels are 200 by 100 twips around the origin, here without the extra tenth that
  // RectShape adds.
  EXPECT_EQ((std::vector<int>{s.xmin, s.xmax, s.ymin, s.ymax}), (std::vector<int>{-100, 100, -50, 50}));
  EXPECT_EQ(s.fillType, 0x43);
  // A bitmap is measured in pixels, so 20 twips per pixel is the scale; the translation puts its
  // first pixel at the shape's corner.
  EXPECT_EQ(s.fillMatrix.sx, 20.0f);
  EXPECT_EQ(s.fillMatrix.tx, -100);
  EXPECT_EQ(s.fillMatrix.ty, -50);
  EXPECT_EQ(s.moveX, -100);
  EXPECT_EQ(s.moveY, -50);
  EXPECT_EQ(s.edges, (Edges{"L 200 0", "L 0 100", "L -200 0", "L 0 -100"}));
}

}  // namespace
