/*
 * Turns a project's button into SWF tags: a shape for each layer, then one sprite that stacks them
 * and whose timeline plays the mouse-over effects. Shapes and the MOVER sprite are written before
 * the button sprite is opened, because SWF allows no definitions inside a sprite. Effect texts are
 * resampled to one value per animated frame, roll-over first and roll-out after it, and written as
 * actions that set properties. The number of key values found goes back into the project.
 */
#include "barsmith/movie/button_sprite.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>

#include "barsmith/movie/call_trace.h"
#include "barsmith/movie/color_index.h"
#include "barsmith/movie/rect_shape.h"

namespace barsmith {

namespace {

// Maps a transparency of 0..100 to alpha 255..0; 50 gives 255 - 127 = 128. The input must be in
// that range, as the cast to a byte would wrap.
uint8_t Opacity(int transparency) { return static_cast<uint8_t>(255 - transparency * 255 / 100); }

// Kind 0 gets radius 0 whatever the button's radius; kind 1 sets the flag, and other kinds keep
// the radius with the flag clear.
void SetCorner(RectShape& r, void (RectShape::*set)(bool, int, int), int kind, int radius) {
  (r.*set)(kind == 1, kind != 0 ? radius : 0, -1);
}

// The smallest side of a layer shape.
constexpr Twips kMinLayerSide{100};

void DoActionBegin(SwfFile& w) { w.BeginTag(SwfTag::kDoAction); }
// The action list needs its end marker before the tag is closed.
void DoActionEnd(SwfFile& w) {
  w.PutAction(SwfAction::kEnd);
  w.EndTag();
}

}  // namespace

int BuildLayerShape(SwfFile& w, const Project& p, const LayerRecord& layer, Twips fullW, Twips fullH,
                    bool corners) {
  const ButtonBlock& b = p.button;
  const Twips width = std::max(fullW.Percent(layer.sx), kMinLayerSide);
  const Twips height = std::max(fullH.Percent(layer.sy), kMinLayerSide);
  const int c = width.Get(), d = height.Get();
  int r;
  // An oval's radius runs from half the shorter side to half the longer: 2400 x 600 at radius 50
  // gives 300 + 900 * 50 / 100 = 750. Otherwise it is a percentage of half the height, here 150.
  if (b.oval) {
    int lo = std::min(c, d), hi = std::max(c, d);
    r = lo / 2 + (hi / 2 - lo / 2) * b.radius / 100;
  } else {
    r = d * b.radius / 200;
  }
  RectShape shape(w, width, height);
  if (corners) {
    SetCorner(shape, &RectShape::SetCornerA, b.ta, r);
    SetCorner(shape, &RectShape::SetCornerB, b.tb, r);
    SetCorner(shape, &RectShape::SetCornerC, b.tc, r);
    SetCorner(shape, &RectShape::SetCornerD, b.td, r);
  }

  FillStyle fill;
  if (layer.type != 0) {
    fill.type = layer.type == 2 ? SwfFillType::kLinearGradient : SwfFillType::kSolid;
    fill.color1 = ColorIndexRGB(b, layer.nc1);
    fill.color2 = ColorIndexRGB(b, layer.nc2);
    fill.alpha1 = Opacity(layer.ac1);
    fill.alpha2 = Opacity(layer.ac2);
    fill.scale = layer.gscl;
    fill.angle = layer.grot;
  }
  LineStyle line;
  if (layer.stroke) {
    // With 40 twips added, a stored width of 0 still gives a line two pixels wide.
    line.width = Twips(layer.swidth + 40);
    line.color = ColorIndexRGB(b, layer.nsc);
    line.alpha = Opacity(layer.asc);
  }
  return shape.WriteShape(layer.type != 0 ? &fill : nullptr, layer.stroke ? &line : nullptr);
}

// Needs ftype 1..4, since ftype - 1 is cast straight to the filter id. The stored settings count
// from 0, so the + 1 keeps blur and strength above zero at their lowest setting.
SwfFilter LayerFilter(const Project& p, const LayerRecord& layer) {
  SwfFilter f(static_cast<SwfFilterId>(layer.ftype - 1));
  float blur = static_cast<float>(layer.fblur + 1) * 0.16666667f;
  float strength = static_cast<float>(layer.fstrn + 1) * 0.05f;
  float angle = static_cast<float>(layer.fangle) * 0.017453292f;
  float distance = static_cast<float>(layer.fdist) * 0.1f + 1.0f;
  int passes = 1;
  HslColor color = ColorIndexHSL(p.button, layer.fnc);
  // Copied before the lightness changes, so outside the bevel the highlight keeps the layer
  // colour's own lightness.
  HslColor highlight = color;
  if (layer.ftype == 1) {
    blur *= 0.5f;
    strength *= 0.25f;
    passes = 2;
  } else if (layer.ftype == 2) {
    blur = static_cast<float>(layer.fblur + 1) * 0.25f;
    passes = 2;
  }
  // fci is a percentage of 240, so 50 gives 120. The bevel moves the highlight up and the shadow
  // down by that much; the other filters take it as the lightness itself.
  float u = static_cast<float>(layer.fci) * 240.0f * 0.01f;
  if (layer.ftype == 4) {
    highlight.l = color.l + u;
    color.l = std::max(color.l - u, 0.0f);
  } else {
    color.l = u;
  }
  f.SetBlur(passes, blur, blur);
  f.SetStrength(strength);
  f.SetAngle(angle);
  f.SetDistance(distance);
  f.SetFlags(layer.ko, layer.inner, layer.ontop);
  SetFilterColors(f, color, highlight);
  return f;
}

void SetFilterColors(SwfFilter& f, const HslColor& color, const HslColor& highlight) {
  const Rgb255 c = HSL2RGB255(color), h = HSL2RGB255(highlight);
  f.color[0] = c.r;
  f.color[1] = c.g;
  f.color[2] = c.b;
  f.highlight[0] = h.r;
  f.highlight[1] = h.g;
  f.highlight[2] = h.b;
}

void PlaceLayer(SwfFile& w, const Project& p, const LayerRecord& layer, int shapeId, Twips x, Twips y) {
  // Declared outside the branch so that the pointer given to QueueFilter still refers to a live
  // filter when PlaceObject runs.
  SwfFilter filter;
  if (layer.ftype >= 1 && layer.ftype <= 4) {
    filter = LayerFilter(p, layer);
    w.QueueFilter(&filter);
  }
  w.PlaceObject(shapeId, SwfMatrix::Translate(x, y));
}

int BuildButtonSprite(SwfFile& w, Project& p) {
  LayerSet& set = p.buttonLayers;
  const Twips fullW = Twips::FromPixels(p.button.iw), fullH = Twips::FromPixels(p.button.ih);
  // Any number of layers: the id table grows with the set.
  std::vector<int> ids(static_cast<size_t>(std::max(set.lnum, 0)), 0);
  int mover = -1;
  for (int i = 0; i < set.lnum; ++i) {
    const LayerRecord& layer = *set.GetLayer(i);
    ids[i] = BuildLayerShape(w, p, layer, fullW, fullH);
    // Only the first layer of this name is wrapped. Its filter and vertical offset go inside the
    // wrapper, and the sprite's id replaces the shape's in the table.
    if (mover < 0 && LayerName(layer) == "MOVER") {
      int sprite = w.BeginSprite();
      PlaceLayer(w, p, layer, ids[i], Twips(0), fullH.Percent(layer.dy));
      w.WriteShowFrame();
      w.EndSprite();
      ids[i] = sprite;
      mover = i;
    }
  }
  int button = w.BeginSprite();
  for (int i = 0; i < set.lnum; ++i) {
    if (i == mover) {
      // The offset was applied inside the wrapper, so the identity matrix avoids adding it twice.
      // The instance name is what the opacity actions address.
      w.PlaceObject(ids[i], SwfMatrix::Identity(), "MOVER");
    } else {
      const LayerRecord& layer = *set.GetLayer(i);
      PlaceLayer(w, p, layer, ids[i], Twips(0), fullH.Percent(layer.dy));
    }
  }
  WriteMouseOver(w, p);
  w.EndSprite();
  return button;
}

// Spaces the key values evenly over the roll-over and joins them with straight lines; the roll-out
// is one straight line back from the last value to the first.
int ResampleEffect(std::string_view text, int nover, int nout, std::vector<float>& values) {
  std::vector<float> v;
  for (size_t i = 0; i < text.size() && text[i] != '\0';) {
    size_t j = i;
    while (j < text.size() && ((text[j] >= '0' && text[j] <= '9') || text[j] == '-')) ++j;
    if (j > i) {
      // Values past the limit are still scanned, so parsing reaches the end, but they are dropped.
      if (static_cast<int>(v.size()) < kMaxKeyValues) {
        // The integer the token starts with ("12-3" is 12, "-" is 0), saturated.
        std::string token(text.substr(i, j - i));
        errno = 0;
        long x = std::strtol(token.c_str(), nullptr, 10);
        x = std::clamp<long>(x, INT_MIN, INT_MAX);
        v.push_back(static_cast<float>(x));
      }
      i = j;
    } else {
      ++i;
    }
  }
  const int n = static_cast<int>(v.size());
  // Sized before the early return, so a caller gets a zero for every frame even when the effect is
  // off.
  values.assign(static_cast<size_t>(std::max(nover, 0) + std::max(nout, 0)), 0.0f);
  if (n < 2 || nover < 2) return 0;
  CHECKED("vals2+vals3<1000", nover + nout < 1000);

  struct Segment {
    float x1, slope, intercept;
  };
  std::vector<Segment> segs;
  for (int k = 0; k + 1 < n; ++k) {
    float x0 = static_cast<float>(k) / static_cast<float>(n - 1);
    float x1 = static_cast<float>(k + 1) / static_cast<float>(n - 1);
    // For "90, 110, 100" the first line has slope 40 and intercept 90, the second slope -20 and
    // intercept 120.
    float slope = (v[k] - v[k + 1]) / (x0 - x1);
    float intercept = (x0 * v[k + 1] - x1 * v[k]) / (x0 - x1);
    segs.push_back({x1, slope, intercept});
  }
  for (int j = 0; j < nover; ++j) {
    // nover is at least 2 here, so the divisor is not zero. With 11 frames, frame 2 has t = 0.2,
    // and 0.2 * 40 + 90 = 98.
    float t = static_cast<float>(j) / static_cast<float>(nover - 1);
    size_t m = 0;
    while (m < segs.size() && segs[m].x1 < t) ++m;
    if (!CHECKED("m<els", m < segs.size())) m = segs.size() - 1;
    values[j] = t * segs[m].slope + segs[m].intercept;
  }
  // Dividing by nout + 1 leaves out both end values, which the over and idle frames already show:
  // 0 to 100 in 5 frames gives 83.3 down to 16.7.
  const float first = v.front(), last = v.back();
  for (int j = 0; j < nout; ++j)
    values[nover + j] = last - (last - first) / static_cast<float>(nout + 1) * static_cast<float>(j + 1);
  return n;
}

void WriteMouseOver(SwfFile& w, Project& p) {
  const EffectBlock& e = p.effect;
  const int r = e.nover, t = e.nout;
  std::vector<float> opacity(r + t, 0.0f), scale(r + t, 0.0f), position(r + t, 0.0f);
  bool opacityOn = false, scaleOn = false, positionOn = false;
  // A count is stored only for an effect that is switched on; the others keep what the project
  // held.
  if (e.btr) {
    p.keyfr1 = ResampleEffect(e.btrv, r, t, opacity);
    opacityOn = p.keyfr1 != 0;
  }
  if (e.scl) {
    p.keyfr2 = ResampleEffect(e.sclv, r, t, scale);
    scaleOn = p.keyfr2 != 0;
  }
  if (e.pos) {
    p.keyfr3 = ResampleEffect(e.posv, r, t, position);
    positionOn = p.keyfr3 != 0;
  }
  const bool hscale = scaleOn && (e.sclt == 0 || e.sclt == 2);
  const bool vscale = scaleOn && (e.sclt == 0 || e.sclt == 1);
  // An empty target means the button sprite itself. SWF numbers the properties: 0 and 1 are x and
  // y, 2 and 3 the horizontal and vertical scale, 6 the alpha.
  const char* opacityTarget = e.btrt == 0 ? "MOVER" : "";
  const char* positionProperty = e.post == 0 ? "1" : "0";

  auto properties = [&](int k) {
    auto set = [&](const char* target, const char* property, float value) {
      // SetProperty pops the value, then the property, then the target, so they are pushed in the
      // reverse order.
      w.ActionPush("ssf", {target, property, value});
      w.PutAction(SwfAction::kSetProperty);
    };
    if (opacityOn) set(opacityTarget, "6", opacity[k]);
    if (positionOn) set("", positionProperty, position[k]);
    if (hscale) set("", "2", scale[k]);
    if (vscale) set("", "3", scale[k]);
  };

  // Idle.
  DoActionBegin(w);
  w.ActionSetVariable("A", "1");
  // Clears a roll-out request left from the previous run, which would otherwise make the over
  // frame skip its stop.
  w.ActionSetVariable("B", "0");
  properties(0);
  w.PutAction(SwfAction::kStop);
  DoActionEnd(w);
  w.WriteShowFrame();
  // Rolling over.
  for (int j = 0; j < r; ++j) {
    DoActionBegin(w);
    if (j == 0) w.ActionSetVariable("A", "2");
    // The first roll-over frame repeats the idle values, as both use entry 0.
    properties(j);
    DoActionEnd(w);
    w.WriteShowFrame();
  }
  // Over: stops unless a roll-out is pending.
  DoActionBegin(w);
  w.ActionSetVariable("A", "3");
  // When B equals 1 the stop is skipped, and the timeline runs straight on into the roll-out.
  w.ActionPushString("B");
  w.PutAction(SwfAction::kGetVariable);
  w.ActionPushFloat(1.0f);
  w.PutAction(SwfAction::kEquals);
  w.ActionIf();
  w.PutAction(SwfAction::kStop);
  w.ActionEndIf();
  DoActionEnd(w);
  w.WriteShowFrame();
  // Rolling out.
  for (int j = 0; j < t; ++j) {
    DoActionBegin(w);
    if (j == 0) w.ActionSetVariable("A", "4");
    // The roll-out values follow the r roll-over values in the same arrays.
    properties(r + j);
    DoActionEnd(w);
    w.WriteShowFrame();
  }
  // Back to idle.
  DoActionBegin(w);
  // Going back reruns the idle frame's actions, which reset A and B and stop there.
  w.ActionGotoFrame(1, true);
  DoActionEnd(w);
  w.WriteShowFrame();
}

}  // namespace barsmith
