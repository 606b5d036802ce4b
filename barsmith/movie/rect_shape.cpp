/*
 * Writes rectangles and bitmaps as SWF shape tags. The RectShape constructor places the corner
 * points and the ends of the sides, the corner setters move those ends inward, and WriteShape then
 * writes bounds, styles and outline, so the setters have to be called first. Edges go through an
 * EdgeWriter, which keeps the pen because edge records hold distances and not positions. The
 * records are packed in bits, so the order and width of each write are part of the format.
 * DefineBitmapShape writes a bitmap and then a shape that names it by its id.
 */
#include "barsmith/movie/rect_shape.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "barsmith/movie/call_trace.h"

namespace barsmith {

namespace {

// The widest delta a StraightEdge record holds: NumBits is 4 bits, so fields are at most 17
// bits wide.
constexpr int kMaxEdgeDelta = 65535;

// Gives the NumBits value of an edge record, which is two less than the width of its fields. A
// signed field needs one bit more than the largest value: 65535 takes 16 bits, so the result is 15
// and the fields are 17 bits wide.
int EdgeBits(std::initializer_list<int> deltas) {
  int n = 1;
  for (int d : deltas) n = std::max(n, SwfFile::ValueBitCount(d));
  return std::max(n - 1, 0);
}

// The cast cuts towards zero on both sides of the origin: 1005 becomes 1105 and -1005 becomes
// -1105.
int Scaled11(int v) { return static_cast<int>(static_cast<float>(v) * 1.1f); }

// DefineBitsLossless2 pixels: 32-bit premultiplied ARGB.
constexpr unsigned kBitmapFormatArgb32 = 5;

void PutFillType(SwfFile& w, SwfFillType type) { w.PutU8(static_cast<unsigned>(type)); }

// A gradient is its matrix and two colour stops, at ratios 0 and 255. Any type but the linear
// gradient is written as solid, and then color2, scale and angle have no effect.
void WriteFill(SwfFile& w, const FillStyle& f, int xmin, int ymin, int xmax, int ymax) {
  if (f.type == SwfFillType::kLinearGradient) {
    PutFillType(w, f.type);
    w.WriteMatrix(GradientMatrix(xmin, ymin, xmax, ymax, f.angle, f.scale));
    w.PutBits(2, 0);  // spread mode
    w.PutBits(2, 0);  // interpolation mode
    w.PutBits(4, 2);
    w.PutU8(0);
    w.PutRGBA(f.color1, f.alpha1);
    w.PutU8(255);
    w.PutRGBA(f.color2, f.alpha2);
  } else {
    PutFillType(w, SwfFillType::kSolid);
    w.PutRGBA(f.color1, f.alpha1);
  }
}

}  // namespace

SwfMatrix GradientMatrix(int xmin, int ymin, int xmax, int ymax, int angle, int scale) {
  float a = static_cast<float>(angle) * 3.1415927f * 0.0055555557f;
  float c = std::cos(a);
  float s = std::sin(a);
  // At 100 percent this is 32768, the side of SWF's gradient square, so a shape 2400 twips wide
  // gets a factor of about 0.073. A scale below 1 counts as 1, which keeps the division from
  // meeting zero.
  float unit = 3276800.0f / static_cast<float>(std::max(scale, 1));
  float h = static_cast<float>(xmax - xmin) / unit;
  float v = static_cast<float>(ymax - ymin) / unit;
  SwfMatrix m;
  m.sx = c * h;
  m.sy = v * c;
  m.r0 = v * s;
  m.r1 = -(h * s);
  return m;
}

// --- edges ------------------------------------------------------------------------------

void EdgeWriter::MoveTo(unsigned states, int x, int y) {
  w_.PutBits(6, states | kStateMoveTo);  // type flag 0: a style change
  // A move is measured from the shape's origin, so the position itself is written; the edges after
  // it are relative to the pen stored here.
  w_.PutSignedGroup({x, y});
  x_ = x;
  y_ = y;
}

// The bit after NumBits tells whether both distances follow. A horizontal or vertical edge stores
// one distance and a bit for its direction, 1 for vertical; an edge of no length goes out as
// horizontal with 0. NumBits has four bits, so callers must keep each distance within 65535, as
// LineTo does.
void EdgeWriter::Straight(int dx, int dy) {
  int nb = EdgeBits({dx, dy});
  w_.PutBits(1, 1);  // edge
  w_.PutBits(1, 1);  // straight
  w_.PutBits(4, static_cast<uint32_t>(nb));
  if (dx != 0 && dy != 0) {
    w_.PutBits(1, 1);
    w_.PutSignedBits(nb + 2, {dx, dy});
  } else {
    w_.PutBits(1, 0);
    w_.PutBits(1, dy != 0 ? 1 : 0);
    w_.PutSignedBits(nb + 2, {dy != 0 ? dy : dx});
  }
}

// Splits a long line into nearly equal pieces: a distance of 100000 makes two of 50000. Each piece
// ends at a fraction of the whole distance and not of the last piece, so rounding does not add up
// and the line ends exactly at (x, y). The 64-bit type keeps the difference and the products from
// overflowing.
void EdgeWriter::LineTo(int x, int y) {
  long long dx = static_cast<long long>(x) - x_;
  long long dy = static_cast<long long>(y) - y_;
  long long longest = std::max(std::llabs(dx), std::llabs(dy));
  long long pieces = std::max(1LL, (longest + kMaxEdgeDelta - 1) / kMaxEdgeDelta);
  long long doneX = 0, doneY = 0;
  for (long long i = 1; i <= pieces; ++i) {
    long long toX = dx * i / pieces, toY = dy * i / pieces;
    Straight(static_cast<int>(toX - doneX), static_cast<int>(toY - doneY));
    doneX = toX;
    doneY = toY;
  }
  x_ = x;
  y_ = y;
}

// The control point is stored relative to the pen and the end point relative to the control point:
// from (0, 0) by way of (10, 0) to (10, 10) gives 10, 0, 0, 10. All four share one field width.
void EdgeWriter::CurveTo(int cx, int cy, int ax, int ay) {
  int d[4] = {cx - x_, cy - y_, ax - cx, ay - cy};
  int nb = EdgeBits({d[0], d[1], d[2], d[3]});
  CHECKED("mbts<31", nb + 1 < 31);
  w_.PutBits(1, 1);  // edge
  w_.PutBits(1, 0);  // curved
  w_.PutBits(4, static_cast<uint32_t>(std::min(nb, 15)));
  w_.PutSignedBits(std::min(nb, 15) + 2, {d[0], d[1], d[2], d[3]});
  x_ = ax;
  y_ = ay;
}

// --- rectangle --------------------------------------------------------------------------

RectShape::RectShape(SwfFile& writer, Twips width, Twips height) : w_(writer) {
  const int w = width.Get(), h = height.Get();
  int e = w / 2, f = h / 2;
  // Subtracting the full size keeps an odd width whole: 5 gives bx 2 and ax -3.
  ax = e - w;
  ay = f;
  bx = e;
  by = f;
  cx = e;
  cy = f - h;
  dx = e - w;
  dy = f - h;
  // Each side end starts on its corner point, which WriteShape takes as a sharp corner.
  ab1 = ax;
  ab2 = bx;
  bc1 = by;
  bc2 = cy;
  cd1 = cx;
  cd2 = dx;
  da1 = dy;
  da2 = ay;
}

// Moves the two side ends at the bottom-left corner, where y is positive. Both stop at 0, the
// middle of the side: with ay 300 a ry of 400 gives da2 0. The neighbouring corner's end stops
// there from the other side, so the two never cross.
void RectShape::SetCornerA(bool curve, int rx, int ry) {
  if (ry == -1) ry = rx;
  kind_[0] = curve ? 1 : 0;
  da2 = std::max(ay - ry, 0);
  ab1 = std::min(ax + rx, 0);
}

void RectShape::SetCornerB(bool curve, int rx, int ry) {
  if (ry == -1) ry = rx;
  kind_[1] = curve ? 1 : 0;
  ab2 = std::max(bx - rx, 0);
  bc1 = std::max(by - ry, 0);
}

void RectShape::SetCornerC(bool curve, int rx, int ry) {
  if (ry == -1) ry = rx;
  kind_[2] = curve ? 1 : 0;
  bc2 = std::min(cy + ry, 0);
  cd1 = std::max(cx - rx, 0);
}

void RectShape::SetCornerD(bool curve, int rx, int ry) {
  if (ry == -1) ry = rx;
  kind_[3] = curve ? 1 : 0;
  cd2 = std::min(dx + rx, 0);
  da1 = std::min(dy + ry, 0);
}

// Expects the pen at the end of the previous side. At a sharp corner that is the corner point, so
// a single line covers the next side. Otherwise a curve or cut leads to sideStart, and the
// straight part follows unless its ends coincide, as when both radii reach the middle.
void RectShape::WriteCorner(EdgeWriter& e, const Corner& c) {
  if (c.sharp) {
    e.LineTo(c.sideEnd.x, c.sideEnd.y);
    return;
  }
  CHECKED(c.leaveCheck, c.leaves);
  if (c.kind == 1) {
    e.CurveTo(c.at.x, c.at.y, c.sideStart.x, c.sideStart.y);
  } else {
    e.LineTo(c.sideStart.x, c.sideStart.y);
  }
  if (c.straightPart) {
    CHECKED(c.orderCheck, c.ordered);
    e.LineTo(c.sideEnd.x, c.sideEnd.y);
  }
}

int RectShape::WriteShape(const FillStyle* fill, const LineStyle* line) {
  SwfFile& w = w_;
  w.BeginTag(SwfTag::kDefineShape3);
  int id = w.NewId();
  w.PutU16(static_cast<unsigned>(id));

  // Bounds: the outline grown by a tenth, and at least by half the stroke.
  int xmin = Scaled11(dx), xmax = Scaled11(bx), ymin = Scaled11(dy), ymax = Scaled11(by);
  int bxmin = xmin, bxmax = xmax, bymin = ymin, bymax = ymax;
  if (line) {
    // Half the stroke lies outside the outline; an odd width is rounded up, so 41 gives 21.
    int half = (line->width.Get() + 1) / 2;
    bxmin = std::min(bxmin, dx - half);
    bxmax = std::max(bxmax, bx + half);
    bymin = std::min(bymin, dy - half);
    bymax = std::max(bymax, by + half);
  }
  w.PutRect(Twips(bxmin), Twips(bxmax), Twips(bymin), Twips(bymax));

  w.PutU8(fill ? 1 : 0);
  // The gradient spans the grown bounds without the stroke's margin, so the line width does not
  // shift its colours.
  if (fill) WriteFill(w, *fill, xmin, ymin, xmax, ymax);
  w.PutU8(line ? 1 : 0);
  if (line) {
    w.PutU16(static_cast<unsigned>(std::clamp(line->width.Get(), 0, 65535)));
    w.PutRGBA(line->color, line->alpha);
  }
  // These announce the widths of the style indexes written after the move, so the two places must
  // be changed together.
  w.PutBits(4, static_cast<uint32_t>(SwfFile::ValueBitCount(fill ? 1 : 0)));
  w.PutBits(4, static_cast<uint32_t>(SwfFile::ValueBitCount(line ? 1 : 0)));

  // The line style, fill style 0 and a move to the bottom-left corner's end on the left side.
  EdgeWriter e(w);
  e.MoveTo(kStateLineStyle | kStateFillStyle0, ax, da2);
  w.PutBits(1, fill ? 1 : 0);
  w.PutBits(1, line ? 1 : 0);

  // Each corner, then the straight part of the side after it: bottom, right, top, left.
  const Corner corners[4] = {
      {da2 == ay, kind_[0], {ax, ay}, {ab1, ay}, {ab2, by}, ab1 != ab2, "ab1>ax", ab1 > ax, "ab1<ab2", ab1 < ab2},
      {ab2 == bx, kind_[1], {bx, by}, {bx, bc1}, {cx, bc2}, bc1 != bc2, "bc1<by", bc1 < by, "bc2<bc1", bc2 < bc1},
      {bc2 == cy, kind_[2], {cx, cy}, {cd1, cy}, {cd2, dy}, cd1 != cd2, "cd1<cx", cd1 < cx, "cd2<cd1", cd2 < cd1},
      {cd2 == dx, kind_[3], {dx, dy}, {dx, da1}, {ax, da2}, da1 != da2, "da1>dy", da1 > dy, "da2>da1", da2 > da1},
  };
  // The last corner ends at (ax, da2), where the move began, and so closes the outline. With 2000
  // by 600 twips and a curve of radius 100 at corner a, the pen starts at (-1000, 200), curves to
  // (-900, 300) and runs on to (1000, 300).
  for (const Corner& c : corners) WriteCorner(e, c);
  w.PutBits(6, 0);  // end of shape
  w.AlignByte();
  w.EndTag();
  return id;
}

// --- bitmap -----------------------------------------------------------------------------

namespace {
// Half the bitmap's size in twips: the shape's corner lies that far from its centre.
Twips HalfOf(int pixels) { return Twips::FromPixels(pixels) / 2; }

// The shift, within half a pixel, that puts `corner` on a whole pixel.
Twips ToWholePixel(Twips corner) {
  // The second modulo makes the remainder of a negative position positive: with 20 twips to a
  // pixel, -30 leaves -10 and then 10. Up to half a pixel is taken back, more is filled up: 5
  // gives -5, 15 gives 5.
  const int off = ((corner.Get() % Twips::kPerPixel) + Twips::kPerPixel) % Twips::kPerPixel;
  return Twips(off <= Twips::kPerPixel / 2 ? -off : Twips::kPerPixel - off);
}
}  // namespace

// Returns the shift alone, without (x, y). Three pixels centred at 0 have their corner at -30
// twips, so the shift is -10 and the corner lands on -40.
SwfMatrix BitmapOnPixels(Twips x, Twips y, int width, int height) {
  return SwfMatrix::Translate(ToWholePixel(x - HalfOf(width)), ToWholePixel(y - HalfOf(height)));
}

// The buffer must hold four bytes for each of the width * height pixels. Both sizes are written as
// 16-bit numbers, so they have to stay within 65535.
int DefineBitmapShape(SwfFile& w, const uint8_t* pixels, int width, int height) {
  w.BeginTag(SwfTag::kDefineBitsLossless2);
  int bitmapId = w.NewId();
  w.PutU16(static_cast<unsigned>(bitmapId));
  w.PutU8(kBitmapFormatArgb32);
  w.PutU16(static_cast<unsigned>(width));
  w.PutU16(static_cast<unsigned>(height));
  CHECKED("compress2(pixels)==Z_OK",
          w.PutCompressed(pixels, static_cast<size_t>(width) * static_cast<size_t>(height) * 4));
  w.EndTag();

  w.BeginTag(SwfTag::kDefineShape3);
  int id = w.NewId();
  w.PutU16(static_cast<unsigned>(id));
  // The shape is the bitmap's size, centred: half a pixel count in twips each way.
  const Twips halfW = HalfOf(width), halfH = HalfOf(height);
  const int hw = halfW.Get(), hh = halfH.Get();
  w.PutRect(-halfW, halfW, -halfH, halfH);
  w.PutU8(1);
  PutFillType(w, SwfFillType::kClippedBitmapHard);
  w.PutU16(static_cast<unsigned>(bitmapId));
  // One bitmap pixel to a screen pixel, the bitmap's corner at the shape's corner.
  constexpr float kPixelScale = Twips::kPerPixel;
  w.WriteMatrix({-halfW, -halfH, kPixelScale, kPixelScale, 0.0f, 0.0f});
  w.PutU8(0);  // no line styles
  // One bit for the fill index and none for the line index, so a single bit follows the move.
  w.PutBits(4, 1);
  w.PutBits(4, 0);
  EdgeWriter e(w);
  e.MoveTo(kStateFillStyle0, -hw, -hh);
  w.PutBits(1, 1);
  e.LineTo(hw, -hh);
  e.LineTo(hw, hh);
  e.LineTo(-hw, hh);
  e.LineTo(-hw, -hh);
  w.PutBits(6, 0);
  w.AlignByte();
  w.EndTag();
  return id;
}

}  // namespace barsmith
