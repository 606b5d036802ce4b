/*
 * Turns a page number into the form that edits that page. Two pages are plain ProForm objects
 * described entirely by the constant row tables here, while the others have classes of their own
 * that receive the host, the font list or the preset folder. Each call builds a new form and
 * passes its ownership to the caller, so nothing is shared between two forms of the same page
 * except the constant tables.
 */
#include "barsmith/app/page_forms.h"

#include "barsmith/app/btn_form.h"
#include "barsmith/app/font_list.h"
#include "barsmith/app/mo_form.h"
#include "barsmith/app/text_form.h"

namespace barsmith {

namespace {

// Shared by the four corner combos, so a change to the texts or their order affects all of them.
constexpr const char* kCorners[] = {"Straight", "Curved", "Angled", ""};

using R = RowKind;
// clang-format off
const FormRow kShapeRows[] = {
    {.kind = R::Header, .label = "Button Size"},
    {.kind = R::NextRow, .width = 1},
    {.kind = R::NumberEdit, .key = "iw", .label = "Width (px):", .width = 30, .field = "iw"},
    {.kind = R::NumberEdit, .key = "ih", .label = "Height (px):", .width = 30, .field = "ih"},
    {.kind = R::Header, .label = "Button Shape"},
    {.kind = R::NextRow, .width = 1},
    {.kind = R::Combo, .key = "td", .label = "Top-Left:", .width = 90, .field = "td", .items = kCorners},
    {.kind = R::Combo, .key = "tc", .label = "Top-Right:", .width = 90, .field = "tc", .items = kCorners},
    {.kind = R::NextRow, .width = 1},
    {.kind = R::Combo, .key = "ta", .label = "Bottom-Left:", .width = 90, .field = "ta", .items = kCorners},
    {.kind = R::Combo, .key = "tb", .label = "Bottom-Right:", .width = 90, .field = "tb", .items = kCorners},
    {.kind = R::NextRow, .width = 1},
    {.kind = R::Check, .key = "oval", .label = "Oval Shape", .field = "oval"},
    {.kind = R::Slider, .key = "radius", .label = "Coner Radius: ", .width = 75, .field = "radius", .display = 1},
    {.kind = R::AlignGroup, .label = "ta,tb,td,tc"},
};

// The width and height rows name source 1, so they read another object than the rows without a
// source. In the AlignGroup row the label is no text to show but a list of row keys, which must
// follow any renaming of the margin rows.
const FormRow kBarRows[] = {
    {.kind = R::Header, .label = "Bar Size (based on button size and sizes below)"},
    {.kind = R::NextRow, .width = 1},
    {.kind = R::NumberField, .key = "nbsx", .label = "Width (px):", .width = 20, .field = "nbsx", .source = 1},
    {.kind = R::NumberField, .key = "nbsy", .label = "Height (px):", .width = 20, .field = "nbsy", .source = 1},
    {.kind = R::Header, .label = "Bar Margins"},
    {.kind = R::NextRow, .width = 1},
    {.kind = R::NumberEdit, .key = "lm", .label = "Left (px):", .width = -65, .field = "lm"},
    {.kind = R::NumberEdit, .key = "tm", .label = "Top (px):", .width = -70, .field = "tm"},
    {.kind = R::NextRow, .width = 1},
    {.kind = R::NumberEdit, .key = "rm", .label = "Right (px):", .width = -65, .field = "rm"},
    {.kind = R::NumberEdit, .key = "bm", .label = "Bottom (px):", .width = -70, .field = "bm"},
    {.kind = R::Header, .label = "Bar Alignment"},
    {.kind = R::NextRow, .width = 1},
    {.kind = R::NumberEdit, .key = "bsp", .label = "Button Spacing (px):", .width = 30, .field = "bsp"},
    {.kind = R::NextRow, .width = 1},
    {.kind = R::Check, .key = "horiz", .label = "Horizontal bar", .field = "horiz"},
    {.kind = R::AlignGroup, .label = "lm,tm,rm,bm"},
};
// clang-format on

}  // namespace

// MoForm keeps a reference to the host, so the host must outlive the form. The folder is copied
// there and joined to file names as it stands, which is why it needs its final '/'.
std::unique_ptr<ProForm> MakePageForm(int page, PageHost& host, const std::string& dataFolder) {
  switch (page) {
    case 0: return std::make_unique<ProForm>("ShapeForm", kShapeRows);
    // The same class serves pages 1 and 5; the first argument, 0 here and 1 there, tells the
    // button's layer from the bar's.
    case 1: return std::make_unique<BtnForm>(0, host);
    case 2: return std::make_unique<TextForm>(host, InstalledFontList());
    // The presets are read while this form is constructed, so files added to the folder by other
    // means show up only in a form made later.
    case 3: return std::make_unique<MoForm>(host, dataFolder);
    case 4: return std::make_unique<ProForm>("NavBarForm", kBarRows);
    case 5: return std::make_unique<BtnForm>(1, host);
    // Covers the -1 that menu rows without a page carry, so the caller must test the result before
    // using it.
    default: return nullptr;
  }
}

}  // namespace barsmith
