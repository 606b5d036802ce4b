/*
 * Describes the image layer page as a table of rows and reacts to changes in its controls. One
 * macro builds the rows for both styles, and the constructor picks the table. When a control
 * changes, OnChange first applies the enable rules; a newly picked filter then gets its starting
 * values, and a colour list is handed to DefineColorsChoice. Rows, rules and starting values refer
 * to each other only by key text, so a renamed key must be changed in all of them.
 */
#include "barsmith/app/btn_form.h"

#include <cstring>

namespace barsmith {

namespace {

// The position in these lists is the number that the rules and kFilterBevel use: Gradient is 2,
// Glow 3 and Bevel 4. Inserting an item in the middle would shift those meanings.
constexpr const char* kFillTypes[] = {"None", "Solid Color", "Gradient", ""};
constexpr const char* kFilterTypes[] = {"None", "Drop Shadow", "Blur Layer", "Glow", "Bevel", ""};

using R = RowKind;
// The two pages differ only in their first header, so the rest is written once. Each bound row
// uses the same text for key and field. The label of the closing AlignGroup row is no caption but
// the keys of the six combo rows, so a combo that is added or renamed must be followed there.
#define ROWS(HEADER)                                                                                              \
  {                                                                                                               \
    {.kind = R::Header, .label = HEADER}, {.kind = R::NextRow, .width = 1},                                       \
        {.kind = R::NumberEdit, .key = "sx", .label = "Width,(%):", .width = 30, .field = "sx"},                 \
        {.kind = R::NumberEdit, .key = "sy", .label = "Height,(%):", .width = 30, .field = "sy"},                \
        {.kind = R::NumberEdit, .key = "dy", .label = "H.Shift,(%):", .width = 30, .field = "dy"},               \
        {.kind = R::Header, .label = "Layer Fill"}, {.kind = R::NextRow, .width = 1},                             \
        {.kind = R::Combo, .key = "type", .label = "Fill Type:", .width = 110, .field = "type", .items = kFillTypes}, \
        {.kind = R::NextRow, .width = 1},                                                                         \
        {.kind = R::Combo, .key = "nc1", .label = "Fill Color #1:", .width = 110, .field = "nc1", .items = kColorChoices}, \
        {.kind = R::Slider, .key = "ac1", .label = "Transparency #1: ", .width = 90, .field = "ac1", .display = 1}, \
        {.kind = R::NextRow, .width = 1},                                                                         \
        {.kind = R::Combo, .key = "nc2", .label = "Fill Color #2:", .width = 110, .field = "nc2", .items = kColorChoices}, \
        {.kind = R::Slider, .key = "ac2", .label = "Transparency #2: ", .width = 90, .field = "ac2", .display = 1}, \
        {.kind = R::NextRow, .width = 1},                                                                         \
        {.kind = R::Slider, .key = "grot", .label = "Gradient Angle: ", .width = 80, .field = "grot", .display = 2}, \
        {.kind = R::Slider, .key = "gscl", .label = "Gradient Scale: ", .width = 85, .field = "gscl", .display = 1}, \
        {.kind = R::Header, .label = "Layer Stroke"}, {.kind = R::NextRow, .width = 1},                           \
        {.kind = R::Check, .key = "stroke", .label = "Enable Stroke", .width = 110, .field = "stroke"},           \
        {.kind = R::Slider, .key = "swidth", .label = "Stroke Width: ", .width = 80, .field = "swidth", .display = 1}, \
        {.kind = R::NextRow, .width = 1},                                                                         \
        {.kind = R::Combo, .key = "nsc", .label = "Stroke Color:", .width = 110, .field = "nsc", .items = kColorChoices}, \
        {.kind = R::Slider, .key = "asc", .label = "Transparency: ", .width = 80, .field = "asc", .display = 1},  \
        {.kind = R::Header, .label = "Layer Effects"}, {.kind = R::NextRow, .width = 1},                          \
        {.kind = R::Combo, .key = "ftype", .label = "Filter Type:", .width = 110, .field = "ftype", .items = kFilterTypes}, \
        {.kind = R::NextRow, .width = 1},                                                                         \
        {.kind = R::Combo, .key = "fnc", .label = "Color:", .width = 110, .field = "fnc", .items = kColorChoices}, \
        {.kind = R::Slider, .key = "fci", .label = "Intensity: ", .width = 60, .field = "fci", .display = 1},     \
        {.kind = R::NextRow, .width = 1},                                                                         \
        {.kind = R::Slider, .key = "fblur", .label = "Blur: ", .width = 70, .field = "fblur", .display = 1},      \
        {.kind = R::Slider, .key = "fstrn", .label = "Strength: ", .width = 70, .field = "fstrn", .display = 1},  \
        {.kind = R::NextRow, .width = 1},                                                                         \
        {.kind = R::Slider, .key = "fangle", .label = "Angle: ", .width = 70, .field = "fangle", .display = 2},   \
        {.kind = R::Slider, .key = "fdist", .label = "Distance: ", .width = 70, .field = "fdist", .display = 1},  \
        {.kind = R::NextRow, .width = 1},                                                                         \
        {.kind = R::Check, .key = "inner", .label = "Inner", .field = "inner"},                                   \
        {.kind = R::Check, .key = "ko", .label = "Knockout", .field = "ko"},                                      \
        {.kind = R::Check, .key = "ontop", .label = "On Top", .field = "ontop"},                                  \
        {.kind = R::AlignGroup, .label = "type,nc1,nc2,nsc,ftype,fnc"},                                           \
  }
// clang-format off
const FormRow kButtonLayerRows[] = ROWS("Layer Size (% of button size) - Button Image Layers");
const FormRow kBarLayerRows[] = ROWS("Layer Size (% of bar size) - NavBar Image Layers");
// clang-format on
#undef ROWS

// Each rule names the deciding control, the values it looks at and the controls it governs. The
// values are list positions: for ftype, {1, 3, 4} means Drop Shadow, Glow and Bevel, {1, 4} the
// two filters with an angle and a distance, and {4} Bevel alone. For type, {2} is Gradient, which
// brings in the second colour and the gradient sliders.
constexpr EnableRule kRules[] = {
    {"stroke", 0, "swidth,nsc,asc"},
    {"ftype", 0, "fblur"},
    {"ftype", Values({1, 3, 4}), "fnc,fci,fstrn,inner,ko"},
    {"ftype", Values({1, 4}), "fangle,fdist"},
    {"ftype", Values({4}), "ontop"},
    {"type", 0, "nc1,ac1"},
    {"type", Values({2}), "nc2,ac2,grot,gscl"},
};

// The columns are the key, the value for any other filter and the value for Bevel. They differ in
// three rows: Bevel starts with blur 30 instead of 20, distance 5 instead of 30 and intensity 100
// instead of 20.
constexpr FilterStart kFilterStart[] = {
    {"fblur", 20, 30}, {"fstrn", 50, 50}, {"fangle", 45, 45}, {"fdist", 30, 5}, {"fnc", 1, 1},
    {"fci", 20, 100},  {"inner", 0, 0},   {"ko", 0, 0},       {"ontop", 0, 0},
};

}  // namespace

// Both spans view static tables, so callers may keep them for the life of the program.
std::span<const EnableRule> BtnFormEnableRules() { return kRules; }
std::span<const FilterStart> FilterStartValues() { return kFilterStart; }

// Style 1 selects the bar rows and any other number the button rows. The host is kept by reference
// and must outlive the form.
BtnForm::BtnForm(int style, PageHost& host)
    : ProForm(style == 1 ? "NavImgForm" : "BtnForm", style == 1 ? std::span<const FormRow>(kBarLayerRows)
                                                                  : std::span<const FormRow>(kButtonLayerRows)),
      style_(style),
      host_(host) {}

// Rule-driving controls end in the first branch, so they never reach the colour check below.
// Picking Bevel as a user change (fromRefresh 0, t = 4) writes 30 into fblur and 5 into fdist,
// while Glow (t = 3) writes 20 and 30.
void BtnForm::OnChange(const ControlDescriptor& d, int fromRefresh) {
  if (ApplyEnableRules(*this, kRules, d)) {
    const int32_t t = d.ivar ? *d.ivar : 0;
    // A change that comes from a refresh must not write starting values, or it would replace the
    // filter settings already stored in the layer. Picking None (0) leaves them alone too.
    if (std::strcmp(d.key, "ftype") == 0 && fromRefresh == 0 && t > 0) {
      for (const FilterStart& s : kFilterStart) {
        const ControlDescriptor* c = FindControl(s.key);
        // Writes straight into the bound field; a key without a control or an integer binding is
        // passed over.
        if (c && c->ivar) *c->ivar = t == kFilterBevel ? s.bevel : s.value;
      }
      // The fields were changed behind the controls, so they are refreshed once, after the whole
      // loop. The argument 1 differs from the 0 that the test above asks for.
      Refresh(1);
    }
    return;
  }
  // The names are the page's four colour combos. Refreshes are left out, so only a user's choice
  // gets to DefineColorsChoice.
  if (fromRefresh == 0 && NameInList(d, "nc1,nc2,nsc,fnc")) DefineColorsChoice(*this, host_, d);
}

}  // namespace barsmith
