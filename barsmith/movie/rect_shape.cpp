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

int EdgeBits(std::initializer_list<int> deltas) {
  int n = 1;
  for (int d : deltas) n = std::max(n, SwfFile::ValueBitCount(d));
  return std::max(n - 1, 0);
}

int Scaled11(int v) { return static_cast<int>(static_cast<float>(v) * 1.1f); }

void WriteFill(SwfFile& w, const FillStyle& f, int xmin, int ymin, int xmax, int ymax) {
  if (f.type == 0x10) {
    w.PutU8(0x10);
    w.WriteMatrix(GradientMatrix(xmin, ymin, xmax, ymax, f.angle, f.scale));
    w.PutBits(2, 0);  // spread mode
    w.PutBits(2, 0);  // interpolation mode
    w.PutBits(4, 2);
    w.PutU8(0);
    w.PutRGBA(f.color1, f.alpha1);
    w.PutU8(255);
    w.PutRGBA(f.color2, f.alpha2);
  } else {
    w.PutU8(0x00);
    w.PutRGBA(f.color1, f.alpha1);
  }
}

}  // namespace

SwfMatrix GradientMatrix(int xmin, int ymin, int xmax, int ymax, int angle, int scale) {
  float a = static_cast<float>(angle) * 3.1415927f * 0.0055555557f;
  float c = std::cos(a);
  float s = std::sin(a);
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

RectShape::RectShape(SwfFile& writer, int w, int h) : w_(writer) {
  int e = w / 2, f = h / 2;
  ax = e - w;
  ay = f;
  bx = e;
  by = f;
  cx = e;
  cy = f - h;
  dx = e - w;
  dy = f - h;
  ab1 = ax;
  ab2 = bx;
  bc1 = by;
  bc2 = cy;
  cd1 = cx;
  cd2 = dx;
  da1 = dy;
  da2 = ay;
}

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

int RectShape::WriteShape(const FillStyle* fill, const LineStyle* line) {
  SwfFile& w = w_;
  w.BeginTag(32);
  int id = w.NewId();
  w.PutU16(static_cast<unsigned>(id));

  // Bounds: the outline grown by a tenth, and at least by half the stroke.
  int xmin = Scaled11(dx), xmax = Scaled11(bx), ymin = Scaled11(dy), ymax = Scaled11(by);
  int bxmin = xmin, bxmax = xmax, bymin = ymin, bymax = ymax;
  if (line) {
    int half = (line->width + 1) / 2;
    bxmin = std::min(bxmin, dx - half);
    bxmax = std::max(bxmax, bx + half);
    bymin = std::min(bymin, dy - half);
    bymax = std::max(bymax, by + half);
  }
  int nb = SwfFile::SignedBitCount({bxmin, bxmax, bymin, bymax}) + 1;
  w.PutBits(5, static_cast<uint32_t>(nb));
  w.PutSignedBits(nb, {bxmin, bxmax, bymin, bymax});
  w.AlignByte();

  w.PutU8(fill ? 1 : 0);
  if (fill) WriteFill(w, *fill, xmin, ymin, xmax, ymax);
  w.PutU8(line ? 1 : 0);
  if (line) {
    w.PutU16(static_cast<unsigned>(std::clamp(line->width, 0, 65535)));
    w.PutRGBA(line->color, line->alpha);
  }
  w.PutBits(4, static_cast<uint32_t>(SwfFile::ValueBitCount(fill ? 1 : 0)));
  w.PutBits(4, static_cast<uint32_t>(SwfFile::ValueBitCount(line ? 1 : 0)));

  // Style change: line style, fill style 0 and a move to (ax, da2).
  w.PutBits(6, 0b001011);
  int mb = SwfFile::SignedBitCount({ax, da2}) + 1;
  w.PutBits(5, static_cast<uint32_t>(mb));
  w.PutSignedBits(mb, {ax, da2});
  w.PutBits(1, fill ? 1 : 0);
  w.PutBits(1, line ? 1 : 0);

  EdgeWriter e(w, ax, da2);
  // Bottom side and corner a.
  if (da2 == ay) {
    e.LineTo(ab2, by);
  } else {
    CHECKED("ab1>ax", ab1 > ax);
    if (kind_[0] == 1) {
      e.CurveTo(ax, ay, ab1, ay);
    } else {
      e.LineTo(ab1, ay);
    }
    if (ab1 != ab2) {
      CHECKED("ab1<ab2", ab1 < ab2);
      e.LineTo(ab2, by);
    }
  }
  // Corner b and the right side.
  if (ab2 != bx) {
    CHECKED("bc1<by", bc1 < by);
    if (kind_[1] == 1) {
      e.CurveTo(bx, by, bx, bc1);
    } else {
      e.LineTo(bx, bc1);
    }
    if (bc1 != bc2) {
      CHECKED("bc2<bc1", bc2 < bc1);
      e.LineTo(cx, bc2);
    }
  } else {
    e.LineTo(cx, bc2);
  }
  // Corner c and the top side.
  if (bc2 == cy) {
    e.LineTo(cd2, dy);
  } else {
    CHECKED("cd1<cx", cd1 < cx);
    if (kind_[2] == 1) {
      e.CurveTo(cx, cy, cd1, cy);
    } else {
      e.LineTo(cd1, cy);
    }
    if (cd1 != cd2) {
      CHECKED("cd2<cd1", cd2 < cd1);
      e.LineTo(cd2, dy);
    }
  }
  // Corner d and the left side.
  if (cd2 == dx) {
    e.LineTo(ax, da2);
  } else {
    CHECKED("da1>dy", da1 > dy);
    if (kind_[3] == 1) {
      e.CurveTo(dx, dy, dx, da1);
    } else {
      e.LineTo(dx, da1);
    }
    if (da1 != da2) {
      CHECKED("da2>da1", da2 > da1);
      e.LineTo(ax, da2);
    }
  }
  w.PutBits(6, 0);  // end of shape
  w.AlignByte();
  w.EndTag();
  return id;
}

// --- bitmap -----------------------------------------------------------------------------

int DefineBitmapShape(SwfFile& w, const uint8_t* pixels, int width, int height) {
  w.BeginTag(36);
  int bitmapId = w.NewId();
  w.PutU16(static_cast<unsigned>(bitmapId));
  w.PutU8(5);
  w.PutU16(static_cast<unsigned>(width));
  w.PutU16(static_cast<unsigned>(height));
  CHECKED("compress2(pixels)==Z_OK",
          w.PutCompressed(pixels, static_cast<size_t>(width) * static_cast<size_t>(height) * 4));
  w.EndTag();

  w.BeginTag(32);
  int id = w.NewId();
  w.PutU16(static_cast<unsigned>(id));
  int hw = 10 * width, hh = 10 * height;
  int nb = SwfFile::SignedBitCount({-hw, hw, -hh, hh}) + 1;
  w.PutBits(5, static_cast<uint32_t>(nb));
  w.PutSignedBits(nb, {-hw, hw, -hh, hh});
  w.AlignByte();
  w.PutU8(1);
  w.PutU8(0x43);  // non-smoothed clipped bitmap
  w.PutU16(static_cast<unsigned>(bitmapId));
  w.WriteMatrix({-hw, -hh, 20.0f, 20.0f, 0.0f, 0.0f});
  w.PutU8(0);  // no line styles
  w.PutBits(4, 1);
  w.PutBits(4, 0);
  w.PutBits(6, 0b000011);  // fill style 0 and a move
  int mb = SwfFile::SignedBitCount({-hw, -hh}) + 1;
  w.PutBits(5, static_cast<uint32_t>(mb));
  w.PutSignedBits(mb, {-hw, -hh});
  w.PutBits(1, 1);
  EdgeWriter e(w, -hw, -hh);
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
