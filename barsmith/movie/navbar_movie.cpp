/*
 * Turns a project into a movie: background colour, bar layers, then one cell per caption holding
 * the button sprite and the caption as a bitmap. BuildMovie and BuildMovieBytes both go through
 * BuildInto, which works on a sanitised copy, calls WriteMovie and hands the computed fields back.
 * WriteMovie picks the content by kind and closes the frame; finishing the file is left to the two
 * entry points. Shapes and sprites are written before the placements that refer to them, so the
 * order of writer calls matters.
 */
#include "barsmith/movie/navbar_movie.h"

#include "barsmith/movie/button_sprite.h"
#include "barsmith/movie/call_trace.h"
#include "barsmith/movie/color_index.h"
#include "barsmith/movie/project_sanitise.h"
#include "barsmith/movie/rect_shape.h"
#include "barsmith/movie/text_bitmap.h"

namespace barsmith {

namespace {

// The text colour: the colour index with its lightness replaced by the intensity.
HslColor TextColor(const Project& p) {
  HslColor c = ColorIndexHSL(p.button, p.text.nclr);
  // Lightness runs to 240, so an intensity of 50 percent gives 120.
  c.l = static_cast<float>(p.text.iclr) * 240.0f * 0.01f;
  return c;
}

SwfFilter TextShadow(const Project& p, const HslColor& textColor) {
  HslColor c = textColor;
  // A stronger shadow is also darker: strength 50 halves the text's lightness and 100 makes it
  // black.
  c.l *= static_cast<float>(100 - p.text.strn) * 0.01f;
  SwfFilter f(SwfFilterId::kDropShadow);
  f.SetBlur(2, 2.0f, 2.0f);
  f.SetStrength(static_cast<float>(p.text.strn) * 0.01f);
  f.SetAngle(static_cast<float>(p.text.angle) * 0.017453292f);
  // The distance starts at 1 and grows by 1 for each 30 units, so 30 gives 2.
  f.SetDistance(static_cast<float>(p.text.dist) * 0.033333335f + 1.0f);
  f.SetFlags(0, 0, 0);
  SetFilterColors(f, c, HslColor(0, 0, 0));
  return f;
}

bool OuterFilter(const LayerRecord& layer) { return layer.ftype != 0 && layer.inner == 0; }

// Writes one bar layer as a plain rectangle over the bar and places it.
void WriteBarLayer(SwfFile& w, const Project& p, const LayerRecord& layer, const BarGeometry& g,
                   Twips movieW, Twips movieH) {
  int id = BuildLayerShape(w, p, layer, g.width, g.height, false);
  // The layer is centred in the movie, then moved down by dy percent of the bar's height: 50 on a
  // bar of 1000 twips is 500 twips.
  PlaceLayer(w, p, layer, id, movieW / 2, g.height.Percent(layer.dy) + movieH / 2);
}

}  // namespace

std::vector<std::string> SplitEntries(std::string_view text) {
  std::vector<std::string> out;
  std::string cur;
  for (char ch : text) {
    // The cast keeps UTF-8 bytes of 128 and more in the entry; as signed chars they would be
    // negative and split it.
    if (static_cast<unsigned char>(ch) >= 32) {
      cur.push_back(ch);
    } else if (!cur.empty()) {
      out.push_back(std::move(cur));
      // A moved-from string has no specified content, so it is emptied before the next entry.
      cur.clear();
      if (out.size() == kMaxLabels) return out;
    }
  }
  // The last entry needs no line end after it.
  if (!cur.empty()) out.push_back(std::move(cur));
  return out;
}

// The result is a view into links, so the vector must outlive it. k must not be negative.
std::string_view CellLink(const std::vector<std::string>& links, int k) {
  if (k < static_cast<int>(links.size())) return links[static_cast<size_t>(k)];
  return links.empty() ? std::string_view() : std::string_view(links[0]);
}

BarGeometry ComputeBarGeometry(const Project& p, int labels, Twips movieW, Twips movieH) {
  const ButtonBlock& b = p.button;
  const BarBlock& bar = p.bar;
  BarGeometry g;
  if (bar.horiz) {
    g.height = Twips::FromPixels(bar.tm + b.ih + bar.bm);
    g.stepX = Twips::FromPixels(b.iw + bar.bsp);
    // Each step includes one spacing, but there is none after the last button, so one is taken
    // off. Three buttons 120 wide with spacing 5 and margins of 10 give 3 * 125 + 20 - 5 = 390
    // pixels.
    g.width = g.stepX * labels + Twips::FromPixels(bar.lm + bar.rm - bar.bsp);
  } else {
    g.width = Twips::FromPixels(bar.lm + bar.rm + b.iw);
    g.stepY = Twips::FromPixels(b.ih + bar.bsp);
    g.height = g.stepY * labels + Twips::FromPixels(bar.tm + bar.bm - bar.bsp);
  }
  // The bar's middle is put on the movie's middle. In a movie of 7800 twips, a 390-pixel bar
  // starts at 0, and its first centre is 1200 + 200 = 1400 twips.
  g.firstX = Twips::FromPixels(b.iw) / 2 + Twips::FromPixels(bar.lm) + movieW / 2 - g.width / 2;
  g.firstY = Twips::FromPixels(b.ih) / 2 + Twips::FromPixels(bar.tm) + movieH / 2 - g.height / 2;
  return g;
}

void BarSizePixels(const Project& p, int* nbsx, int* nbsy) {
  int labels = static_cast<int>(SplitEntries(p.captions).size());
  // The movie size only affects the first cell's centre, which is not used here, so zero will do.
  BarGeometry g = ComputeBarGeometry(p, labels, Twips(0), Twips(0));
  // Set to 10 rather than summed, so several layers with outer filters still add 10 in all.
  int extra = 0;
  for (int i = 0; i < p.barLayers.lnum; ++i)
    if (OuterFilter(p.barLayers.records[i])) extra = 10;
  *nbsx = extra + g.width.ToPixels();
  *nbsy = extra + g.height.ToPixels();
}

void BuildNavbar(SwfFile& w, Project& p, int buttonSprite, Twips movieW, Twips movieH, int mode) {
  const std::vector<std::string> labels = SplitEntries(p.captions);
  const std::vector<std::string> links = SplitEntries(p.links);
  const int n = static_cast<int>(labels.size());
  const BarGeometry g = ComputeBarGeometry(p, n, movieW, movieH);

  // A layer preview ends here, before nbsx and nbsy are touched and before buttonSprite is used.
  if (mode != -1) {
    WriteBarLayer(w, p, *p.barLayers.GetCurLayer(), g, movieW, movieH);
    return;
  }
  // The layers are placed before the cells so that they lie behind them.
  for (int i = 0; i < p.barLayers.lnum; ++i) WriteBarLayer(w, p, *p.barLayers.GetLayer(i), g, movieW, movieH);
  BarSizePixels(p, &p.nbsx, &p.nbsy);

  const HslColor color = TextColor(p);
  Twips x = g.firstX, y = g.firstY;
  for (int k = 0; k < n; ++k) {
    TextBitmap text = RenderTextBitmap(labels[k], p.text.fnt, p.text.size, p.text.style, color);
    int bitmapShape = DefineBitmapShape(w, text.pixels.data(), text.width, text.height);

    int textSprite = w.BeginSprite();
    // Declared outside the if because QueueFilter takes its address and the placement below
    // carries the filter.
    SwfFilter shadow;
    if (p.text.shad) {
      shadow = TextShadow(p, color);
      w.QueueFilter(&shadow);
    }
    w.PlaceObject(bitmapShape, BitmapOnPixels(x, y, text.width, text.height));
    w.WriteShowFrame();
    w.EndSprite();

    ClipActions actions{p.effect.nover, CellLink(links, k)};
    // The text sprite is ended before the cell begins, since a sprite's body can place characters
    // but not define them.
    int cell = w.BeginSprite();
    // Both parts sit at the cell's origin; the placement of the whole cell moves them into
    // position.
    w.PlaceObject(buttonSprite, SwfMatrix::Identity(), "btn", &actions);
    w.PlaceObject(textSprite, SwfMatrix::Identity(), "txt");
    w.WriteShowFrame();
    w.EndSprite();

    w.PlaceObject(cell, SwfMatrix::Translate(x, y), "btnt");
    // ComputeBarGeometry sets only one of the two steps, so the cells advance along a single axis.
    x += g.stepX;
    y += g.stepY;
  }
}

void WriteMovie(SwfFile& w, Project& p, Twips movieW, Twips movieH, int kind) {
  w.BeginMovie(movieW, movieH, p.effect.fps);
  const Vector3 rgb = p.button.bclr.HSL2RGB();
  const uint32_t bg = PackRGB(rgb.x, rgb.y, rgb.z);
  w.WriteBackgroundColor((bg >> 16) & 0xFF, (bg >> 8) & 0xFF, bg & 0xFF);
  switch (kind) {
    case kNavbarMovie:
      // The button sprite is built as an argument, so its tags are written before the bar's
      // layers.
      BuildNavbar(w, p, BuildButtonSprite(w, p), movieW, movieH, -1);
      break;
    case kButtonLayerMovie: {
      const LayerRecord& layer = *p.buttonLayers.GetCurLayer();
      int id = BuildLayerShape(w, p, layer, Twips::FromPixels(p.button.iw), Twips::FromPixels(p.button.ih));
      PlaceLayer(w, p, layer, id, movieW / 2, movieH / 2);
      break;
    }
    case kBarLayerMovie:
      BuildNavbar(w, p, 0, movieW, movieH, 1);
      break;
    default:
      // An unknown kind is reported, and the movie still gets its background and one empty frame.
      CHECKED("0", false);
      break;
  }
  w.WriteShowFrame();
}

namespace {

// Builds into `w` from the sanitised copy and hands the computed fields back.
void BuildInto(Project& project, SwfFile& w, Twips movieW, Twips movieH, int kind) {
  // Clamping happens on the copy, so the caller's settings stay as they were.
  Project p = SanitisedProject(project);
  WriteMovie(w, p, movieW, movieH, kind);
  // Previews do not compute the bar size, so the caller keeps the one from its last full build.
  if (kind == kNavbarMovie) {
    project.nbsx = p.nbsx;
    project.nbsy = p.nbsy;
  }
  project.keyfr1 = p.keyfr1;
  project.keyfr2 = p.keyfr2;
  project.keyfr3 = p.keyfr3;
}

}  // namespace

MovieResult BuildMovie(Project& project, SwfFile& w, const std::string& path, Twips movieW,
                       Twips movieH, int kind) {
  BuildInto(project, w, movieW, movieH, kind);
  return w.FinishMovie(path);
}

std::vector<uint8_t> BuildMovieBytes(Project& project, Twips movieW, Twips movieH, int kind,
                                     MovieResult* result) {
  SwfFile w;
  BuildInto(project, w, movieW, movieH, kind);
  std::vector<uint8_t> bytes = w.FinishMovieBytes(result);
  // Closed only after the bytes have been taken out of the writer.
  w.CloseWriter();
  return bytes;
}

}  // namespace barsmith
