// navlib OUTDIR: writes the navbar program's shipped designs into OUTDIR: project templates
// (*.sbp) and mouse-over effect presets (*.sme). Run by hand when a design changes; the output
// is committed in data/lib/.
#include <cstdio>
#include <filesystem>
#include <cstring>
#include <string>
#include <vector>

#include "barsmith/movie/effect_file.h"
#include "barsmith/movie/project.h"
#include "barsmith/movie/project_file.h"

using namespace barsmith;

namespace {

// One row of a design table, filled by position, so the order of the members is the order of the
// numbers in each row below. Inserting or moving a member shifts the meaning of the rows without a
// compile error, as nearly all are int.
struct LayerSpec {
  const char* name;
  int sx, sy, dy;
  int type, nc1, nc2, ac1, ac2, grot, gscl;
  int stroke, nsc, asc, swidth;
  // These eight default to 0, so a row may stop after swidth; a row that needs a later one, such
  // as inner, must spell out those before it.
  int ftype = 0, fblur = 0, fstrn = 0, fangle = 0, fdist = 0, fnc = 0, fci = 0, inner = 0;
};

// Copies a table row field by field into a record. Value-initialising the record first means that
// a field with no counterpart in LayerSpec is zero and not left over from the stack.
LayerRecord MakeLayer(const LayerSpec& s) {
  LayerRecord r{};
  SetLayerName(r, s.name);
  r.sx = s.sx; r.sy = s.sy; r.dy = s.dy;
  r.type = s.type; r.nc1 = s.nc1; r.nc2 = s.nc2; r.ac1 = s.ac1; r.ac2 = s.ac2;
  r.grot = s.grot; r.gscl = s.gscl;
  r.stroke = s.stroke; r.nsc = s.nsc; r.asc = s.asc; r.swidth = s.swidth;
  r.ftype = s.ftype; r.fblur = s.fblur; r.fstrn = s.fstrn; r.fangle = s.fangle; r.fdist = s.fdist;
  r.fnc = s.fnc; r.fci = s.fci; r.inner = s.inner;
  return r;
}

// Replaces the whole content of a set with the given rows, in the same order. The append relies on
// Clear having put lnum back to 0, and there is no bounds check, so a table must not have more
// rows than records has room for.
void SetLayers(LayerSet& set, const std::vector<LayerSpec>& specs) {
  set.Clear();
  for (const LayerSpec& s : specs) set.records[set.lnum++] = MakeLayer(s);
  // Makes the first row the current one, whatever the set pointed at before.
  set.lcur = 0;
}

void SetFont(TextBlock& t, const char* face, int size, int style, int nclr, int iclr) {
  // Clearing the whole array first leaves no bytes of a longer earlier name behind the terminator.
  // sizeof gives the capacity only because fnt is an array; snprintf cuts a longer face name to
  // fit and still terminates it.
  std::memset(t.fnt, 0, sizeof t.fnt);
  std::snprintf(t.fnt, sizeof t.fnt, "%s", face);
  t.size = size; t.style = style; t.nclr = nclr; t.iclr = iclr;
}

// The capacity is passed in because the array decays to a pointer here; callers must give sizeof
// the field itself. Text that does not fit is cut off and still terminated.
void SetText(char* field, size_t size, const char* text) {
  std::memset(field, 0, size);
  std::snprintf(field, size, "%s", text);
}

// Sets the timing and the btr track and touches nothing else in the block, so a caller can add a
// scl or pos track before or after it. Fields it does not name keep their values, so the block
// should start from a clean state.
void FadeIn(EffectBlock& e, int nover, int nout) {
  e.fps = 25; e.nover = nover; e.nout = nout;
  e.btr = 1; e.btrt = 0;
  SetText(e.btrv, sizeof e.btrv, "0 100");
}

const char* kCaptions = "Home\r\nProducts\r\nServices\r\nAbout us\r\nContact";
// Has five lines in the same order as kCaptions, so that index.html goes with Home and
// contact.html with Contact. Add, remove or reorder entries in both strings together.
const char* kLinks = "index.html\r\nproducts.html\r\nservices.html\r\nabout.html\r\ncontact.html";

// Glossy blue pills on a dark band, lighter when the pointer is over them.
Project AquaGlass() {
  Project p;
  // NewProject comes first so that the assignments after it override its values; what a design
  // does not mention stays as NewProject set it. The other designs are built the same way.
  p.NewProject();
  // These triples are not red, green and blue: {160, 0, 60} is a dark grey, and MintFlat uses {0,
  // 0, 240} for white.
  p.button.fclr1 = {140, 200, 95};   // deep blue
  p.button.fclr2 = {135, 220, 150};  // light blue
  p.button.bclr = {160, 0, 60};      // dark grey page
  p.button.iw = 120; p.button.ih = 34; p.button.radius = 100; p.button.oval = 1;
  // The Base row runs on past swidth and sets ftype 1, fblur 6, fstrn 60, fangle 90 and fdist 4,
  // with inner left at its default. The other two rows stop at swidth and keep all eight trailing
  // members at 0. As in the other designs, the row named MOVER comes last.
  SetLayers(p.buttonLayers, {
    {"Base", 100, 100, 0, 2, 3, 2, 0, 0, 90, 100, 1, 0, 60, 15, 1, 6, 60, 90, 4, 0, 0},
    {"Gloss", 92, 46, -26, 2, 1, 1, 35, 95, 90, 100, 0, 0, 0, 0},
    {"MOVER", 100, 100, 0, 2, 3, 2, 30, 0, 90, 100, 1, 1, 30, 10},
  });
  SetLayers(p.barLayers, {
    {"Band", 100, 100, 0, 2, 0, 0, 40, 0, 90, 100, 0, 0, 0, 0},
  });
  p.bar.horiz = 1; p.bar.lm = p.bar.rm = 12; p.bar.tm = p.bar.bm = 8; p.bar.bsp = 8;
  SetFont(p.text, "Liberation Sans", 10, 2, 1, 100);
  p.text.shad = 1; p.text.angle = 90; p.text.dist = 10; p.text.strn = 60;
  // Gives nover 8 and nout 6, with the btr values "0 100" that FadeIn always uses.
  FadeIn(p.effect, 8, 6);
  p.captions = kCaptions; p.links = kLinks;
  return p;
}

// Dark graphite tabs with an orange underline that lights up on hover.
Project GraphiteTabs() {
  Project p;
  p.NewProject();
  p.button.fclr1 = {20, 240, 120};   // orange
  p.button.fclr2 = {160, 10, 70};    // graphite
  p.button.bclr = {160, 0, 235};     // near-white page
  p.button.iw = 110; p.button.ih = 32; p.button.radius = 30; p.button.oval = 0;
  p.button.ta = 0; p.button.tb = 0; p.button.tc = 1; p.button.td = 1;  // square bottom corners
  SetLayers(p.buttonLayers, {
    {"Tab", 100, 100, 0, 2, 3, 0, 0, 30, 90, 100, 0, 0, 0, 0},
    {"Line", 100, 10, 45, 1, 2, 2, 15, 15, 0, 100, 0, 0, 0, 0},
    {"MOVER", 100, 100, 0, 2, 2, 3, 10, 0, 90, 120, 0, 0, 0, 0},
  });
  SetLayers(p.barLayers, {
    {"Bar", 100, 100, 0, 1, 3, 3, 0, 0, 0, 100, 0, 0, 0, 0},
  });
  p.bar.horiz = 1; p.bar.lm = p.bar.rm = 10; p.bar.tm = 8; p.bar.bm = 0; p.bar.bsp = 2;
  SetFont(p.text, "DejaVu Sans", 9, 2, 1, 100);
  FadeIn(p.effect, 6, 6);
  p.captions = kCaptions; p.links = kLinks;
  return p;
}

// Warm orange pills stacked in a vertical menu; on hover a pill deepens to red with a golden
// rim and lifts slightly.
Project SunsetPills() {
  Project p;
  p.NewProject();
  p.button.fclr1 = {12, 230, 120};   // orange red
  p.button.fclr2 = {28, 240, 150};   // golden yellow
  p.button.bclr = {20, 60, 225};     // cream page
  p.button.iw = 150; p.button.ih = 32; p.button.radius = 100; p.button.oval = 1;
  SetLayers(p.buttonLayers, {
    {"Base", 100, 100, 0, 2, 3, 2, 0, 0, 90, 100, 1, 2, 30, 10, 1, 5, 40, 90, 3, 0, 0},
    {"Shine", 90, 40, -25, 2, 1, 1, 45, 100, 90, 100, 0, 0, 0, 0},
    {"MOVER", 100, 100, 0, 2, 2, 0, 0, 72, 90, 100, 1, 3, 0, 10},
  });
  SetLayers(p.barLayers, {
    {"Panel", 100, 100, 0, 1, 1, 1, 30, 30, 0, 100, 1, 2, 50, 10},
  });
  p.bar.horiz = 0; p.bar.lm = p.bar.rm = 12; p.bar.tm = p.bar.bm = 12; p.bar.bsp = 6;
  SetFont(p.text, "Liberation Sans", 10, 2, 1, 100);
  p.text.shad = 1; p.text.angle = 90; p.text.dist = 10; p.text.strn = 50;
  // Together with the btr line below, this is what FadeIn(p.effect, 8, 6) would set, written out
  // here. A change to FadeIn therefore does not reach this design or SteelBevel.
  p.effect.fps = 25; p.effect.nover = 8; p.effect.nout = 6;
  p.effect.btr = 1; p.effect.btrt = 0; SetText(p.effect.btrv, sizeof p.effect.btrv, "0 100");
  // The negative second value is the upward shift of the pill on hover.
  p.effect.pos = 1; p.effect.post = 0; SetText(p.effect.posv, sizeof p.effect.posv, "0 -2");
  p.captions = kCaptions; p.links = kLinks;
  return p;
}

// Flat mint buttons with a thin outline and a soft glow that grows on hover.
Project MintFlat() {
  Project p;
  p.NewProject();
  p.button.fclr1 = {100, 150, 110};  // mint green
  p.button.fclr2 = {100, 180, 60};   // dark green
  p.button.bclr = {0, 0, 240};       // white page
  p.button.iw = 140; p.button.ih = 30; p.button.radius = 25; p.button.oval = 0;
  // Here the MOVER row fills every member: ftype 3, fblur 20, fstrn 50, fangle 0, fdist 0, fnc 2,
  // fci 50, inner 0.
  SetLayers(p.buttonLayers, {
    {"Fill", 100, 100, 0, 1, 2, 2, 0, 0, 0, 100, 1, 3, 0, 10},
    {"MOVER", 100, 100, 0, 1, 3, 3, 0, 0, 0, 100, 1, 3, 0, 10, 3, 20, 50, 0, 0, 2, 50, 0},
  });
  SetLayers(p.barLayers, {
    {"Back", 100, 100, 0, 1, 1, 1, 0, 0, 0, 100, 0, 0, 0, 0},
  });
  p.bar.horiz = 0; p.bar.lm = p.bar.rm = 8; p.bar.tm = p.bar.bm = 8; p.bar.bsp = 4;
  SetFont(p.text, "DejaVu Sans", 9, 0, 1, 100);
  FadeIn(p.effect, 6, 5);
  p.captions = kCaptions; p.links = kLinks;
  return p;
}

// Brushed steel buttons with a bevel, pressed into a dark rail; they pop on hover.
Project SteelBevel() {
  Project p;
  p.NewProject();
  p.button.fclr1 = {150, 20, 170};   // light steel
  p.button.fclr2 = {150, 30, 95};    // dark steel
  p.button.bclr = {150, 20, 40};     // charcoal page
  p.button.iw = 116; p.button.ih = 36; p.button.radius = 20; p.button.oval = 0;
  // Plate is the only row in these tables that sets inner to 1, which is why it has to give all
  // the members before it.
  SetLayers(p.buttonLayers, {
    {"Plate", 100, 100, 0, 2, 2, 3, 0, 0, 90, 100, 1, 0, 50, 10, 4, 8, 60, 45, 4, 1, 100, 1},
    {"MOVER", 100, 100, 0, 2, 1, 2, 55, 80, 90, 100, 0, 0, 0, 0},
  });
  SetLayers(p.barLayers, {
    {"Rail", 100, 100, 0, 2, 3, 0, 20, 0, 90, 100, 1, 0, 40, 10},
  });
  p.bar.horiz = 1; p.bar.lm = p.bar.rm = 10; p.bar.tm = p.bar.bm = 7; p.bar.bsp = 6;
  SetFont(p.text, "Liberation Sans", 10, 2, 0, 15);
  p.effect.fps = 25; p.effect.nover = 9; p.effect.nout = 6;
  p.effect.btr = 1; p.effect.btrt = 0; SetText(p.effect.btrv, sizeof p.effect.btrv, "0 100");
  p.effect.scl = 1; p.effect.sclt = 0; SetText(p.effect.sclv, sizeof p.effect.sclv, "100 106 103");
  p.captions = kCaptions; p.links = kLinks;
  return p;
}

// The name also serves as the file name that main writes, so it must be unique and valid in a
// path. It is a bare pointer and has to outlive the preset, as a string literal does.
struct Preset {
  const char* name;
  EffectBlock block;
};

std::vector<Preset> Presets() {
  std::vector<Preset> out;
  EffectBlock e{};
  FadeIn(e, 10, 5);
  out.push_back({"Fade", e});
  // push_back has stored a copy, so e can be reused, but it must be reset each time. Otherwise the
  // scl track of Pop, for example, would still be set in Lift.
  e = EffectBlock{};
  e.fps = 25; e.nover = 10; e.nout = 6;
  e.scl = 1; e.sclt = 0; SetText(e.sclv, sizeof e.sclv, "90 110 100");
  out.push_back({"Pop", e});
  e = EffectBlock{};
  e.fps = 25; e.nover = 8; e.nout = 6;
  e.pos = 1; e.post = 0; SetText(e.posv, sizeof e.posv, "0 -3");
  out.push_back({"Lift", e});
  e = EffectBlock{};
  FadeIn(e, 12, 8);
  e.scl = 1; e.sclt = 2; SetText(e.sclv, sizeof e.sclv, "100 104");
  out.push_back({"Glow and Widen", e});
  return out;
}

}  // namespace

// Writes all templates, then all presets. Returns 0 when every file was written, 1 when at least
// one write reported failure and 2 on wrong usage.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: navlib OUTDIR\n");
    return 2;
  }
  std::string dir = argv[1];
  // Makes missing parent folders too and accepts a folder that already exists. This overload
  // throws on failure, which nothing here catches, so the program then ends before writing a file.
  std::filesystem::create_directories(dir);
  // File names are simply appended to dir, so it has to end in a slash: "out" becomes "out/" and
  // leads to "out/Aqua Glass.sbp".
  if (!dir.empty() && dir.back() != '/') dir += '/';
  struct Named {
    const char* name;
    Project project;
  };
  // All designs are built here, before the first one is written. Each name is used both for the
  // file and as an argument to WriteProject.
  const Named templates[] = {
      {"Aqua Glass", AquaGlass()},   {"Graphite Tabs", GraphiteTabs()}, {"Sunset Pills", SunsetPills()},
      {"Mint Flat", MintFlat()},     {"Steel Bevel", SteelBevel()},
  };
  int status = 0;
  for (const Named& t : templates) {
    int changes = 0;
    ProjectFileResult r = WriteProject(t.project, dir + t.name + ".sbp", t.name, changes);
    if (!r.ok) {
      std::fprintf(stderr, "%s\n", r.message.c_str());
      // Records the failure and carries on, so one bad file does not keep the rest from being
      // written.
      status = 1;
    }
  }
  for (const Preset& p : Presets()) {
    EffectFileResult r = WriteEffectFile(p.block, dir + p.name + ".sme");
    if (!r.ok) {
      std::fprintf(stderr, "%s\n", r.message.c_str());
      status = 1;
    }
  }
  return status;
}
