// The fixed-size blocks of a navbar project. Each block is also a block of the project file
// (and the effect block the body of an effect file), written little-endian field by field.
// Ranges are those the forms allow; the blocks enforce nothing.
#pragma once

#include <cstddef>
#include <cstdint>

#include "barsmith/movie/layer_record.h"
#include "common/hsl_color.h"

namespace barsmith {

using wg::HslColor;
using wg::Vector3;

// Button size, corners and the three project colours (68 bytes).
struct ButtonBlock {
  int32_t oval = 0;      // 1 = the radius runs between half the short and half the long side
  int32_t radius = 100;  // corner radius in percent, 0..100
  int32_t ta = 1;        // corner kinds, bottom-left, bottom-right, top-right, top-left:
  int32_t tb = 1;        //   0 straight, 1 curved, 2 angled
  int32_t tc = 1;
  int32_t td = 1;
  HslColor fclr1{140, 240, 115};  // "Foreground #1"
  HslColor fclr2{160, 240, 100};  // "Foreground #2"
  HslColor bclr{160, 240, 240};   // background of the movie and the sample page
  int32_t iw = 120;               // button width in pixels, 0..1000
  int32_t ih = 30;                // button height in pixels, 0..1000

  friend bool operator==(const ButtonBlock& a, const ButtonBlock& b);
};
static_assert(sizeof(ButtonBlock) == 68);

inline bool SameColor(const HslColor& a, const HslColor& b) { return a.h == b.h && a.s == b.s && a.l == b.l; }
inline bool operator==(const ButtonBlock& a, const ButtonBlock& b) {
  return a.oval == b.oval && a.radius == b.radius && a.ta == b.ta && a.tb == b.tb && a.tc == b.tc &&
         a.td == b.td && SameColor(a.fclr1, b.fclr1) && SameColor(a.fclr2, b.fclr2) &&
         SameColor(a.bclr, b.bclr) && a.iw == b.iw && a.ih == b.ih;
}
static_assert(offsetof(ButtonBlock, fclr1) == 24);
static_assert(offsetof(ButtonBlock, iw) == 60);

// The mouse-over animation (480 bytes; the body of a .sme effect file too).
struct EffectBlock {
  int32_t fps = 25;     // frame rate of every movie, 5..30
  int32_t nover = 10;   // frames of the roll-over, 1..100
  int32_t nout = 5;     // frames of the roll-out, 1..100
  int32_t btr = 0;      // 1 = animate opacity
  int32_t btrt = 0;     // opacity target: 0 the "MOVER" layer, 1 the whole button
  char btrv[204] = {};  // opacity key values as text, NUL-terminated
  int32_t scl = 0;      // 1 = animate scale
  int32_t sclt = 0;     // 0 both directions, 1 vertical only, 2 horizontal only
  char sclv[100] = {};  // scale key values as text
  int32_t pos = 0;      // 1 = animate position
  int32_t post = 0;     // 0 vertical, 1 horizontal
  char posv[140] = {};  // position key values as text

  friend bool operator==(const EffectBlock&, const EffectBlock&) = default;
};
static_assert(sizeof(EffectBlock) == 480);
static_assert(offsetof(EffectBlock, btrv) == 20);
static_assert(offsetof(EffectBlock, scl) == 224);
static_assert(offsetof(EffectBlock, sclv) == 232);
static_assert(offsetof(EffectBlock, pos) == 332);
static_assert(offsetof(EffectBlock, posv) == 340);

// Margins, spacing and orientation of the bar (64 bytes).
struct BarBlock {
  int32_t lm = 10;  // left, top, right, bottom margin in pixels, 0..1000
  int32_t tm = 10;
  int32_t rm = 10;
  int32_t bm = 10;
  int32_t bsp = 5;         // spacing between buttons in pixels, 0..100
  int32_t horiz = 0;       // 1 = horizontal bar, 0 = vertical
  int32_t reserved[10] = {};

  friend bool operator==(const BarBlock&, const BarBlock&) = default;
};
static_assert(sizeof(BarBlock) == 64);

// Caption font, colour and shadow (108 bytes).
struct TextBlock {
  int32_t reserved0 = 1;  // nothing reads it
  int32_t style = 2;      // 0 regular, 1 italic, 2 bold, 3 bold italic
  int32_t size = 8;       // font size in points, 6..32
  int32_t nclr = 0;       // colour index of the text
  int32_t iclr = 0;       // text colour intensity in percent, 0..100 (lightness = iclr * 2.4)
  char fnt[32] = "Arial";  // font face, NUL-terminated
  int32_t shad = 0;       // 1 = text shadow
  int32_t angle = 45;     // shadow angle in degrees, 0..360
  int32_t dist = 30;      // shadow distance, 0..100
  int32_t strn = 100;     // shadow strength in percent, 0..100
  int32_t reserved[10] = {};

  friend bool operator==(const TextBlock&, const TextBlock&) = default;
};
static_assert(sizeof(TextBlock) == 108);
static_assert(offsetof(TextBlock, fnt) == 20);
static_assert(offsetof(TextBlock, shad) == 52);

}  // namespace barsmith
