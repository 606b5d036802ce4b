/*
 * Lays out the text page and reacts to its changes. TextFormRows builds the row table from the
 * installed fonts, ProForm turns it into controls, and OnChange gets each change with a flag that
 * tells a refresh from a user's action. A refresh brings the project's font face into the list, a
 * user's choice of text colour sets the intensity, and the remaining controls go to the enable
 * rules.
 */
#include "barsmith/app/text_form.h"

#include <cstring>

#include "barsmith/app/no_case.h"

namespace barsmith {

namespace {

constexpr const char* kFontStyles[] = {"Regular", "Italic", "Bold", "Bold Italic", ""};

constexpr EnableRule kRules[] = {{"shad", 0, "angle,dist,strn"}};

// Intensity by text colour: black, white, the two foreground colours.
constexpr int32_t kIntensity[] = {0, 100, 50, 50};


}  // namespace

std::span<const EnableRule> TextFormEnableRules() { return kRules; }

// Choice 1 gives 100; choice 4 or a negative one lies outside the table and gives -1.
int32_t IntensityOfTextColor(int32_t nclr) { return nclr >= 0 && nclr < 4 ? kIntensity[nclr] : -1; }

namespace detail {

// The three members point into each other: items holds pointers to the strings in faces, and rows
// holds the address of items. Each must therefore be complete before the next is filled, and
// neither faces nor items may change afterwards.
TextFormRows::TextFormRows(const std::vector<std::string>& fonts) : faces(fonts) {
  for (const std::string& f : faces) items.push_back(f.c_str());
  items.push_back("");
  using R = RowKind;
  rows = {
      {.kind = R::Header, .label = "Button (Navbar) Text"},
      {.kind = R::NextRow, .width = 5},
      {.kind = R::MultiLineEdit, .key = "btnt", .label = "Button Caption(s) (one item per line)", .field = "captions", .source = 1},
      {.kind = R::NextRow, .width = 5},
      {.kind = R::MultiLineEdit, .key = "btnu", .label = "Button Link(s) (one URL per line)", .field = "links", .source = 1},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::TextCombo, .key = "fnt", .label = "Font:", .width = 100, .field = "fnt", .items = items.data()},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::Combo, .key = "nclr", .label = "Text Color:", .width = 100, .field = "nclr", .items = kColorChoices},
      {.kind = R::Slider, .key = "iclr", .label = "Intensity: ", .width = 60, .field = "iclr", .display = 1},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::Combo, .key = "style", .label = "Font Style:", .width = 100, .field = "style", .items = kFontStyles},
      {.kind = R::NumberEdit, .key = "size", .label = "Font Size:", .width = 30, .field = "size"},
      {.kind = R::Header, .label = "Text Shadow"},
      {.kind = R::NextRow, .width = 1},
      {.kind = R::Check, .key = "shad", .label = "Enable", .field = "shad"},
      {.kind = R::Slider, .key = "angle", .label = "Angle: ", .width = 50, .field = "angle", .display = 2},
      {.kind = R::Slider, .key = "dist", .label = "Distance: ", .width = 60, .field = "dist", .display = 1},
      {.kind = R::Slider, .key = "strn", .label = "Strength: ", .width = 60, .field = "strn", .display = 1},
  };
}

}  // namespace detail

// The rows exist in time because TextFormRows is the first base in the class declaration; the
// order written here has no effect on that.
TextForm::TextForm(PageHost& host, const std::vector<std::string>& fonts)
    : detail::TextFormRows(fonts), ProForm("TextForm", rows), host_(host) {}

// Selects the item equal to the bound face without regard to case, or inserts the face first.
// ProForm's own refresh matches by prefix and leaves the selection alone when nothing fits, so the
// list could otherwise show another face.
void TextForm::KeepFace(const ControlDescriptor& d) {
  if (!d.cvar || !Port()) return;
  FormPort& p = *Port();
  // The length is bounded by d.min, so a buffer filled to its end needs no terminator.
  const std::string_view face(d.cvar, strnlen(d.cvar, static_cast<size_t>(d.min)));
  if (face.empty()) return;
  const int count = p.ItemCount(d.id);
  int at = count;
  for (int i = 0; i < count; ++i) {
    const std::string item = p.ItemText(d.id, i);
    if (EqualNoCase(item, face)) {
      p.Select(d.id, i);
      return;
    }
    // Remembers the first item that does not sort before the face: "Courier" among "Arial" and
    // "Tahoma" goes in at 1. The scan continues, as an equal item may still follow.
    if (at == count && !LessNoCase(item, face)) at = i;
  }
  // A face this machine lacks stays the project's; fontconfig substitutes it when drawing.
  p.InsertItem(d.id, at, std::string(face));
  p.Select(d.id, at);
}

void TextForm::OnChange(const ControlDescriptor& d, int fromRefresh) {
  if (std::strcmp(d.key, "fnt") == 0) {
    if (fromRefresh) KeepFace(d);
    return;
  }
  if (std::strcmp(d.key, "nclr") == 0) {
    // On a refresh the intensity stored in the project must stay; only a user's choice replaces
    // it.
    if (fromRefresh || !d.ivar) return;
    if (DefineColorsChoice(*this, host_, d)) return;
    const int32_t intensity = IntensityOfTextColor(*d.ivar);
    if (intensity < 0) {
      Fail("0");
    } else if (const ControlDescriptor* i = FindControl("iclr"); i && i->ivar) {
      *i->ivar = intensity;
    }
    // The intensity was written to the bound field, not to the slider, so the controls have to be
    // loaded again.
    Refresh(1);
    return;
  }
  ApplyEnableRules(*this, kRules, d);
}

}  // namespace barsmith
