// The shapes of the movies: a rectangle centred on its origin with rounded or cut corners,
// a solid or two-colour linear gradient fill and an optional outline (DefineShape3), and a
// bitmap shown one pixel per screen pixel (DefineBitsLossless2 plus DefineShape3).
#pragma once

#include <cstdint>

#include "barsmith/movie/swf_file.h"

namespace barsmith {

struct FillStyle {
  SwfFillType type = SwfFillType::kSolid;  // solid or linear gradient
  uint32_t color1 = 0;  // 0xRRGGBB
  uint32_t color2 = 0;
  uint8_t alpha1 = 255;
  uint8_t alpha2 = 255;
  int scale = 100;  // gradient scale in percent
  int angle = 0;    // gradient angle in degrees
};

struct LineStyle {
  Twips width{40};
  uint32_t color = 0;
  uint8_t alpha = 255;
};

// The gradient matrix of a fill over the given shape bounds (twips): the gradient square
// stretched over the bounds at `scale` percent and turned by `angle` degrees.
SwfMatrix GradientMatrix(int xmin, int ymin, int xmax, int ymax, int angle, int scale);

// Style change flags of a shape record (the move flag is added by MoveTo).
enum ShapeStates : unsigned {
  kStateMoveTo = 0x01,
  kStateFillStyle0 = 0x02,
  kStateFillStyle1 = 0x04,
  kStateLineStyle = 0x08,
};

// Writes the records of a shape outline, relative to a pen it keeps. Straight edges longer than
// an edge record can hold are split.
class EdgeWriter {
 public:
  explicit EdgeWriter(SwfFile& w) : w_(w) {}
  // A style change record with the given state flags and a move to (x, y); the style indices
  // the flags announce follow it.
  void MoveTo(unsigned states, int x, int y);
  void LineTo(int x, int y);
  void CurveTo(int cx, int cy, int ax, int ay);

 private:
  void Straight(int dx, int dy);
  SwfFile& w_;
  int x_ = 0, y_ = 0;
};

class RectShape {
 public:
  // A w x h rectangle (twips) centred on the origin; the SWF y axis points down.
  RectShape(SwfFile& writer, Twips w, Twips h);

  // Corner setters: a bottom-left, b bottom-right, c top-right, d top-left. A curve or a
  // straight cut of radius rx (ry; -1 = rx) moves the side ends next to the corner towards the
  // middle of the side, never past it.
  void SetCornerA(bool curve, int rx, int ry = -1);
  void SetCornerB(bool curve, int rx, int ry = -1);
  void SetCornerC(bool curve, int rx, int ry = -1);
  void SetCornerD(bool curve, int rx, int ry = -1);

  // Writes the DefineShape3 tag and returns its character id.
  int WriteShape(const FillStyle* fill, const LineStyle* line);

  // Corners and side ends, for tests.
  int ax, ay, bx, by, cx, cy, dx, dy;
  int ab1, ab2, bc1, bc2, cd1, cd2, da1, da2;

 private:
  struct Point {
    int x, y;
  };
  // One corner as the outline meets it: the pen comes along the previous side.
  struct Corner {
    bool sharp;        // that side reaches the corner point: no curve or cut here
    int kind;          // 1 curve, 0 straight cut
    Point at;          // the corner point, the control point of a curve
    Point sideStart;   // the next side's straight part
    Point sideEnd;
    bool straightPart;  // the straight part is not empty
    const char* leaveCheck;
    bool leaves;        // the cut ends away from the corner point
    const char* orderCheck;
    bool ordered;       // the straight part runs in the drawing direction
  };
  static void WriteCorner(EdgeWriter& e, const Corner& c);

  SwfFile& w_;
  int kind_[4] = {0, 0, 0, 0};  // a, b, c, d: 1 curve, 0 straight cut
};

// Writes a DefineBitsLossless2 tag (format 5) of w x h premultiplied ARGB pixels and a
// DefineShape3 that shows it centred on the origin; returns the shape's id.
int DefineBitmapShape(SwfFile& w, const uint8_t* pixels, int width, int height);

// The shift of such a shape centred at (x, y) of the movie that puts its pixels on the movie's
// pixels: an odd width or height would put them half way between, where players sample the
// hard-edged bitmap unevenly (a column twice, the next one lost).
SwfMatrix BitmapOnPixels(Twips x, Twips y, int width, int height);

}  // namespace barsmith
