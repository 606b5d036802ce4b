/*
 * Describes the ten tool windows as data: the controls each one holds, the document field behind a
 * control, the conditions under which controls are enabled, the percentage captions and the keys
 * of the language file. The parts of one window are tied together by control id, and an id has
 * meaning only inside its window: 1026 is a font list in one and a check box in another. Enabling
 * rules read the live controls through ToolWindowCore, while the rest is constant. A caller gets
 * the whole of one window through ToolWindowTable, which picks the row by the id's number.
 */
#include "btnforge/app/tool_windows/tool_window_tables.h"

#include "btnforge/app/tool_windows/tool_window_core.h"

namespace btnforge {

namespace {

using K = CtlKind;
using C = Conv;

bool On(const ToolWindowCore& w, int id) { return w.Checked(id); }

// Image
constexpr CtlDesc kImageCtls[] = {
    {1025, K::Check, "Auto Size (Based on Text Size)", 0},
    {1052, K::Static, "Width", 1},        {1001, K::NumEdit, "Width", 1},
    {1009, K::Spin, "Spin1", 1, 10, 299, 1001},
    {1053, K::Static, "Height", 2},       {1002, K::NumEdit, "Height", 2},
    {1010, K::Spin, "Spin2", 2, 10, 299, 1002},
    {1144, K::Static, "Button Background:", 3}, {1003, K::ColorRef, "Button Background", 3},
    {9001, K::Static, "Text Alignment:", 4},
    {9002, K::Static, "Vertical:", 5},    {1011, K::Choice, "Top|Center|Bottom", 5},
    {9003, K::Static, "Horizontal:", 6},  {1012, K::Choice, "Left|Center|Right", 6},
    {9004, K::Static, "Text Margins:", 7},
    {9005, K::Static, "Top/Bottom:", 8},  {1004, K::NumEdit, "Top/Bottom", 8},
    {1050, K::Spin, "Spin1", 8, 0, 100, 1004},
    {9006, K::Static, "Left/Right:", 9},  {1005, K::NumEdit, "Left/Right", 9},
    {1051, K::Spin, "Spin1", 9, 0, 100, 1005},
    {2, K::Close, "Close", 10},
};
// Width and height have no entry, as a plain copy would be wrong for them: the edits show 10 more
// than the document stores, and auto size computes them. The horizontal margin belongs to
// Left/Right and the vertical one to Top/Bottom, so 1005 goes with margin_h.
constexpr Binding kImageBindings[] = {
    {"image.auto_size", 1025, C::Check}, {"image.background", 1003, C::ColorRef},
    {"image.align_h", 1012, C::Index},   {"image.align_v", 1011, C::Index},
    {"image.margin_h", 1005, C::Number}, {"image.margin_v", 1004, C::Number},
};
constexpr int kImageSize[] = {1001, 1002, 1052, 1053, 1009, 1010};
constexpr int kImageAuto[] = {1025};
// Reversed against the other rules: a checked Auto Size disables its controls, as typed sizes
// would be replaced at the next pull.
constexpr EnableRule kImageRules[] = {{kImageSize, [](const ToolWindowCore& w) { return !On(w, 1025); }, kImageAuto}};
constexpr LangText kTitleOnly[] = {{"Title", 0}};

// Lighting
constexpr CtlDesc kLightingCtls[] = {
    {1025, K::Check, "Light Source #1", 0},
    {1094, K::Static, "Color:", 1},        {1014, K::HslColor, "Light Source #1", 1},
    {1095, K::Static, "Rotate", 2},        {1090, K::Marker, "Rotate", 2},
    {1096, K::Static, "Front - Back", 3},  {1091, K::Marker, "Front - Back", 3},
    {1026, K::Check, "Light Source #2", 4},
    {1097, K::Static, "Color:", 5},        {1015, K::HslColor, "Light Source #2", 5},
    {1098, K::Static, "Rotate", 6},        {1092, K::Marker, "Rotate", 6},
    {1099, K::Static, "Front - Back", 7},  {1093, K::Marker, "Front - Back", 7},
    {1027, K::Check, "Self Illumination", 8},
    {1100, K::Static, "Color:", 9},        {1016, K::HslColor, "Self Ellumination", 9},
    {2, K::Close, "Close", 10},
};
constexpr Binding kLightingBindings[] = {
    {"light1.color", 1014, C::Hsl},       {"light2.color", 1015, C::Hsl},
    {"self_illum.color", 1016, C::Hsl},   {"light1.rotate", 1090, C::Value},
    {"light1.front_back", 1091, C::Value}, {"light2.rotate", 1092, C::Value},
    {"light2.front_back", 1093, C::Value}, {"light1.on", 1025, C::Check},
    {"light2.on", 1026, C::Check},        {"self_illum.on", 1027, C::Check},
};
// Each list takes in the captions, sliders and colour of one source but not its check box, which
// must stay usable to turn the source on again.
constexpr int kLight1[] = {1094, 1095, 1096, 1090, 1091, 1014};
constexpr int kLight2[] = {1097, 1098, 1099, 1092, 1093, 1015};
constexpr int kSelfIllum[] = {1016, 1100};
constexpr int kLightChecks[] = {1025, 1026, 1027};
constexpr EnableRule kLightingRules[] = {
    {kLight1, [](const ToolWindowCore& w) { return On(w, 1025); }, kLightChecks},
    {kLight2, [](const ToolWindowCore& w) { return On(w, 1026); }, kLightChecks},
    {kSelfIllum, [](const ToolWindowCore& w) { return On(w, 1027); }, kLightChecks},
};
// The number is what a full slider reads: the value 1.0 shows as "Rotate  (99%)", where the other
// windows use 100. The text around it includes the name, since writing the caption replaces the
// whole control text.
constexpr PercentCaption kLightingCaptions[] = {
    {1095, 1090, "Rotate  (", 99, "%)"},
    {1096, 1091, "Front - Back  (", 99, "%)"},
    {1098, 1092, "Rotate  (", 99, "%)"},
    {1099, 1093, "Front - Back  (", 99, "%)"},
};

// Text
constexpr CtlDesc kTextCtls[] = {
    {9001, K::Static, "Current Button:", 0},
    {1001, K::CaptionEdit, "Current Button", 1},
    {1166, K::Button, "Add >>", 2},        {1004, K::Button, "Remove", 2},
    {9002, K::Static, "Navbar Buttons:", 3},
    {1165, K::List, "", 4},
    {9003, K::Static, "Font:", 5},
    {1026, K::List, "", 6},
    {9004, K::Static, "Style:", 7},        {1014, K::Choice, "Regular|Italic|Bold|Bold Italic", 7},
    {1139, K::Static, "Size:", 8},         {1161, K::EditCombo, "8|10|12|14|16|18|20", 8},
    {1158, K::Radio, "Antialiased", 9, 0, 0, 0, true}, {1159, K::Radio, "Crisp", 9},
    {9005, K::Static, "Color:", 10},       {1103, K::HslColor, "Text Color", 10},
    {2, K::Close, "Close", 11},
};
// The caption edit, the label list and the font list have no entries here; the window's hook keeps
// the labels. The radio pair is bound through its first button, and a stored value outside the
// pair, such as 5, checks neither.
constexpr Binding kTextBindings[] = {
    {"text.style", 1014, C::Index},
    {"text.render_mode", 1158, C::Radio},
    {"text.point_size", 1161, C::EditNumber},
    {"text.color", 1103, C::Hsl},
};
constexpr int kTextRemoveIds[] = {1004};
// Add and Remove are triggers as well as the list, because they change the selection from code:
// after a Remove nothing is selected and the button has to be disabled at once.
constexpr int kTextListTriggers[] = {1165, 1166, 1004};
constexpr EnableRule kTextRules[] = {
    {kTextRemoveIds,
     [](const ToolWindowCore& w) {
       const ControlState& list = w.model().At(1165);
       return !list.items.empty() && list.sel >= 0;
     },
     kTextListTriggers},
};

// Deformation
constexpr CtlDesc kDeformCtls[] = {
    {1108, K::Static, "Apply Deformation", 0}, {1011, K::Choice, "", 0},
    {1059, K::Check, "Horizontal Extrusion:", 1}, {1026, K::Check, "Shift:", 1},
    {1110, K::Static, "Left", 2},   {1058, K::Marker, "Horizontal Shift", 2}, {1111, K::Static, "Right", 2},
    {1113, K::Static, "Depth", 3},  {1057, K::NumEdit, "Horizontal Depth", 3},
    {1009, K::Spin, "Spin1", 3, 1, 50, 1057},
    {1112, K::Static, "Deformation Method:", 3},
    {1063, K::Radio, "1", 3, 0, 0, 0, true}, {1064, K::Radio, "2", 3},
    {1062, K::Check, "Vertical Extrusion:", 4}, {1027, K::Check, "Shift:", 4},
    {1114, K::Static, "Top", 5},    {1061, K::Marker, "Vertical Shift", 5}, {1115, K::Static, "Bottom", 5},
    {1117, K::Static, "Depth", 6},  {1060, K::NumEdit, "Vertical Depth", 6},
    {1010, K::Spin, "Spin1", 6, 1, 50, 1060},
    {1116, K::Static, "Deformation Method:", 6},
    {1065, K::Radio, "1", 6, 0, 0, 0, true}, {1066, K::Radio, "2", 6},
    {2, K::Close, "Close", 7},
};
constexpr Binding kDeformBindings[] = {
    {"deform.preset", 1011, C::Index},     {"deform.depth_v", 1060, C::Number},
    {"deform.depth_h", 1057, C::Number},   {"deform.extrude_h", 1059, C::Check},
    {"deform.extrude_v", 1062, C::Check},  {"deform.split_h", 1026, C::Check},
    {"deform.split_v", 1027, C::Check},    {"deform.split_pos_h", 1058, C::Value},
    {"deform.split_pos_v", 1061, C::Value}, {"deform.method_h", 1063, C::Radio},
    {"deform.method_v", 1065, C::Radio},
};
// 7 is the eighth entry of the preset list, the one built from key 15, which leaves the values to
// the user. An item put before it in kDeformItems would shift that index, and this test has to
// move with it.
bool Custom(const ToolWindowCore& w) { return w.Index(1011) == 7; }
// Asks for entry 7 too, because a preset may check an extrusion box itself: preset 3 turns the
// vertical one on, and its values must still not be editable.
bool ExtrudeH(const ToolWindowCore& w) { return Custom(w) && On(w, 1059); }
bool ExtrudeV(const ToolWindowCore& w) { return Custom(w) && On(w, 1062); }
constexpr int kDeformChecks[] = {1059, 1062};
// Includes the Shift check 1026, which makes a chain: entry 7 frees the extrusion check, that
// frees Shift, and Shift frees the position slider.
constexpr int kDeformH[] = {1112, 1113, 1026, 1063, 1064, 1057, 1009};
constexpr int kDeformV[] = {1116, 1117, 1027, 1065, 1066, 1060, 1010};
constexpr int kDeformHs[] = {1110, 1111, 1058};
constexpr int kDeformVs[] = {1114, 1115, 1061};
constexpr int kDeformTriggers[] = {1011, 1059, 1026, 1062, 1027};
constexpr EnableRule kDeformRules[] = {
    {kDeformChecks, Custom, kDeformTriggers},
    {kDeformH, ExtrudeH, kDeformTriggers},
    {kDeformV, ExtrudeV, kDeformTriggers},
    {kDeformHs, [](const ToolWindowCore& w) { return ExtrudeH(w) && On(w, 1026); }, kDeformTriggers},
    {kDeformVs, [](const ToolWindowCore& w) { return ExtrudeV(w) && On(w, 1027); }, kDeformTriggers},
};
// Some keys serve two controls: 4 is the Shift text, 7 the depth and 8 the method, each used for
// the horizontal and the vertical half.
constexpr LangText kDeformTexts[] = {
    {"Title", 0}, {"10", 1108}, {"2", 1059}, {"4", 1026}, {"5", 1110}, {"6", 1111}, {"7", 1113},
    {"8", 1112},  {"3", 1062},  {"4", 1027}, {"9", 1114}, {"A", 1115}, {"7", 1117}, {"8", 1116},
};
// The position in this list is the number stored as deform.preset, so the order must not change. A
// row joins a language text and a suffix: key 11 gives entries 0 and 1, ending in 1 and 2, and key
// 15 alone gives entry 7.
constexpr LangItem kDeformItems[] = {
    {1011, "11", " 1"}, {1011, "11", " 2"}, {1011, "12", " 1"}, {1011, "12", " 2"},
    {1011, "13", " 1"}, {1011, "13", " 2"}, {1011, "14", ""},   {1011, "15", ""},
};

// Material
constexpr CtlDesc kMaterialCtls[] = {
    {9001, K::Static, "Apply Material", 0}, {1067, K::Choice, "", 0},
    {1075, K::Static, "Shininess:", 1}, {1079, K::NumEdit, "Shininess", 1},
    {1009, K::Spin, "Spin1", 1, 0, 50, 1079},
    {1076, K::Static, "Shininess Strength:", 2}, {1080, K::NumEdit, "Shininess Strength", 2},
    {1050, K::Spin, "Spin1", 2, 0, 50, 1080},
    {2, K::Close, "Close", 3},
};
constexpr Binding kMaterialBindings[] = {
    {"material.preset", 1067, C::Index},
    {"material.shininess", 1079, C::Number},
    {"material.highlight", 1080, C::Number},
};
constexpr int kMaterialCustom[] = {1075, 1076, 1079, 1080, 1009, 1050};
constexpr int kMaterialTriggers[] = {1067};
// 4 is the last of five items, built from key 15. With an earlier one the numbers come from the
// preset, so edits, captions and spins are disabled but still show them.
constexpr EnableRule kMaterialRules[] = {
    {kMaterialCustom, [](const ToolWindowCore& w) { return w.Index(1067) == 4; }, kMaterialTriggers},
};
constexpr LangText kMaterialTexts[] = {{"Title", 0}};
constexpr LangItem kMaterialItems[] = {
    {1067, "11", " #1"}, {1067, "11", " #2"}, {1067, "12", " #1"}, {1067, "12", " #2"}, {1067, "15", ""},
};

// Borders
constexpr CtlDesc kBordersCtls[] = {
    {1143, K::Static, "Borders:", 0},
    {1025, K::Check, "Left Edge", 1}, {1026, K::Check, "Right Edge", 1},
    {1027, K::Check, "Top Edge", 2},  {1028, K::Check, "Bottom Edge", 2},
    {1108, K::Static, "Shape:", 3},   {1068, K::Choice, "", 3},
    {1109, K::Static, "Width:", 4},   {1181, K::Static, "Static", 4}, {1101, K::Marker, "Width", 4},
    {2, K::Close, "Close", 5},
};
constexpr Binding kBordersBindings[] = {
    {"border.left", 1025, C::Check}, {"border.right", 1026, C::Check}, {"border.top", 1027, C::Check},
    {"border.bottom", 1028, C::Check}, {"border.shape", 1068, C::Index}, {"border.width", 1101, C::Value},
};
constexpr int kBorderIds[] = {1108, 1109, 1181, 1068, 1101};
constexpr int kEdges[] = {1025, 1026, 1027, 1028};
// One edge is enough, as the four share one shape and one width. Each edge check is a trigger,
// since clearing the last one has to disable the group.
constexpr EnableRule kBordersRules[] = {
    {kBorderIds, [](const ToolWindowCore& w) { return On(w, 1025) || On(w, 1026) || On(w, 1027) || On(w, 1028); },
     kEdges},
};
constexpr PercentCaption kBordersCaptions[] = {{1181, 1101, "(", 100, "%)"}};
constexpr LangText kBordersTexts[] = {
    {"Title", 0}, {"10", 1143}, {"11", 1025}, {"12", 1026}, {"13", 1027}, {"14", 1028}, {"20", 1108}, {"3", 1109},
};
constexpr LangItem kBordersItems[] = {
    {1068, "21", ""}, {1068, "22", ""}, {1068, "23", ""}, {1068, "24", ""}, {1068, "25", ""}, {1068, "26", ""},
};

// Shape
constexpr CtlDesc kShapeCtls[] = {
    {1108, K::Static, "Apply Shape", 0},
    {1026, K::ShapeList, "1|2|3|4|5|6|7|8|9|10|11", 1},
    {1025, K::Check, "Flip Horizontal", 2}, {1027, K::Check, "Flip Vertical", 2},
    {1109, K::Static, "Shape Sharpness:", 3}, {1081, K::NumEdit, "Shape Sharpness", 3},
    {1009, K::Spin, "Spin1", 3, 0, 50, 1081}, {9001, K::Static, "%", 3},
    {2, K::Close, "Close", 4},
};
// The shape type is the item's index, one less than the number it is listed under: the eleventh
// shape stores 10.
constexpr Binding kShapeBindings[] = {
    {"shape.type", 1026, C::Index}, {"shape.mirror_h", 1025, C::Check},
    {"shape.mirror_v", 1027, C::Check}, {"shape.sharpness", 1081, C::Number},
};
constexpr LangText kShapeTexts[] = {{"Title", 0}, {"1", 1108}, {"2", 1025}, {"3", 1027}, {"4", 1109}};

// Shadow: the controls show the selected record, exchanged through the button shadow's slot.
constexpr CtlDesc kShadowCtls[] = {
    {1160, K::Choice, "Button Shadow|Text Shadow", 0},
    {1025, K::Check, "Enable Shadow", 1},
    {1167, K::Static, "Color:", 2},    {1103, K::HslColor, "Button Shadow", 2},
    {1168, K::Static, "Position:", 3}, {1151, K::Pad, "Position", 3},
    {1169, K::Static, "Blur:", 4},     {1152, K::Static, "Static", 4}, {1102, K::Marker, "Blur", 4},
    {2, K::Close, "Close", 5},
};
// The pad is one control with two values, so 1151 appears twice, once for each axis. The choice
// 1160 has no entry, since it picks the record to show and is no field of the document.
constexpr Binding kShadowBindings[] = {
    {"button_shadow.on", 1025, C::Check}, {"button_shadow.color", 1103, C::Hsl},
    {"button_shadow.x", 1151, C::PadX},   {"button_shadow.y", 1151, C::PadY},
    {"button_shadow.blur", 1102, C::Value},
};
constexpr int kShadowIds[] = {1168, 1167, 1152, 1169, 1151, 1102, 1103};
// Switching the record reloads the Enable check without a click on it, so 1160 has to trigger the
// rule as well. With the text shadow off, choosing it disables the pad at once.
constexpr int kShadowTriggers[] = {1025, 1160};
constexpr EnableRule kShadowRules[] = {{kShadowIds, [](const ToolWindowCore& w) { return On(w, 1025); }, kShadowTriggers}};
constexpr PercentCaption kShadowCaptions[] = {{1152, 1102, "", 100, "%"}};

// Texture
constexpr CtlDesc kTextureCtls[] = {
    {1170, K::Tab, "Small|Large|Noise|Artistic", 0},
    {1026, K::TextureList, "1|2|3|4|5|6|7|8|9|10", 1},
    {9001, K::Static, "Blending:", 2}, {1011, K::Choice, "No Blending|Multiply|Add|Maximum|Substract", 2},
    {1171, K::Static, "Opacity:", 3},  {1172, K::Static, "Static", 3}, {1173, K::Marker, "Opacity", 3},
    {1186, K::Static, "Texture Origin:", 4},
    {1187, K::Static, "Vertical:", 5},   {1174, K::NumEdit, "Vertical", 5},
    {1176, K::Spin, "Spin1", 5, 0, 63, 1174},
    {1188, K::Static, "Horizontal:", 6}, {1175, K::NumEdit, "Horizontal", 6},
    {1178, K::Spin, "Spin1", 6, 0, 63, 1175},
    {2, K::Close, "Close", 7},
};
// Column goes with the Horizontal edit and row with the Vertical one. The tab 1170 has no entry
// although it decides the stored texture group; choosing another tab also puts the tile back to 0.
constexpr Binding kTextureBindings[] = {
    {"texture.blend", 1011, C::Index},    {"texture.tile", 1026, C::Index},
    {"texture.opacity", 1173, C::Value},  {"texture.column", 1175, C::Number},
    {"texture.row", 1174, C::Number},
};
constexpr int kTextureIds[] = {1174, 1175, 1171, 1172, 1186, 1187, 1188, 1173};
constexpr int kTextureTriggers[] = {1011};
// Entry 0 is No Blending, where opacity and origin are disabled; the tab and the tile list stay
// usable because they aren't among the ids.
constexpr EnableRule kTextureRules[] = {{kTextureIds, [](const ToolWindowCore& w) { return w.Index(1011) != 0; }, kTextureTriggers}};
constexpr PercentCaption kTextureCaptions[] = {{1172, 1173, "", 100, "%"}};

// Quick Colors: the spin range fields carry each slider's mode.
constexpr CtlDesc kQuickCtls[] = {
    {9001, K::Static, "Hue Shift", 0},        {1190, K::Gradient, "Hue Shift", 1, 0},
    {9002, K::Static, "Saturation Shift", 2}, {1191, K::Gradient, "Saturation Shift", 3, 1},
    {9003, K::Static, "Lightness Shift", 4},  {1192, K::Gradient, "Lightness Shift", 5, 2},
};

// The rows have to stand in the order of the ToolWindowId numbers, as the lookup below goes by
// position alone. Empty braces mean the window has nothing of that kind, so Lighting, Shadow,
// Texture and Quick Colors keep the texts written in their control rows.
const ToolWindowDesc kWindows[kToolWindowCount] = {
    {"ImageOptionsDlg", "Image Options", true, false, true, kImageCtls, kImageBindings, kImageRules, {}, kTitleOnly, {}},
    {"LightingOptionsDlg", "Lighting Options", false, false, true, kLightingCtls, kLightingBindings, kLightingRules,
     kLightingCaptions, {}, {}},
    {"TextOptionsDlg", "Text Options", true, true, true, kTextCtls, kTextBindings, kTextRules, {}, kTitleOnly, {}},
    {"DeformationOptionsDlg", "Deformation Options", true, true, true, kDeformCtls, kDeformBindings, kDeformRules, {},
     kDeformTexts, kDeformItems},
    {"MaterialOptionsDlg", "Material Options", true, true, true, kMaterialCtls, kMaterialBindings, kMaterialRules, {},
     kMaterialTexts, kMaterialItems},
    {"BordersOptionsDlg", "Borders Options", true, true, true, kBordersCtls, kBordersBindings, kBordersRules,
     kBordersCaptions, kBordersTexts, kBordersItems},
    {"ShapeOptionsDlg", "Shape Options", true, true, true, kShapeCtls, kShapeBindings, {}, {}, kShapeTexts, {}},
    {"ShadowOptionsDlg", "Shadow Options", false, false, true, kShadowCtls, kShadowBindings, kShadowRules,
     kShadowCaptions, {}, {}},
    {"TextureOptionsDlg", "Texture Options", false, false, true, kTextureCtls, kTextureBindings, kTextureRules,
     kTextureCaptions, {}, {}},
    {"QuickColorsDlg", "Quick Colors", false, false, false, kQuickCtls, {}, {}, {}, {}, {}},
};

}  // namespace

// The id isn't checked against the count, so it must be one of the ten. The reference stays valid
// for the whole run.
const ToolWindowDesc& ToolWindowTable(ToolWindowId id) { return kWindows[static_cast<int>(id)]; }

}  // namespace btnforge
