// The ten tool windows without a display: their tables, the exchange with the document and
// the hooks.
#include "btnforge/app/tool_windows/tool_window_set.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <set>

#include "btnforge/app/language_table.h"
#include "btnforge/app/tool_windows/tool_window_hooks.h"
#include "btnforge/model/button_params_fields.h"
#include "btnforge/model/text_params.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"

namespace btnforge {
namespace {

using Id = ToolWindowId;

std::string EnglishFile() { return wg::testing::BinDir() + "/lng/English.ini"; }

ButtonParams Defaults() {
  ButtonParams p{};
  wg::SetDefaults(&p, ButtonParamFields());
  return p;
}

// The members depend on each other in declaration order: the language table's callback appends to
// reports, and set is given a pointer to lang. Destruction runs the other way round, so set goes
// before lang and lang before reports.
struct Windows {
  std::vector<std::string> reports;
  LanguageTable lang{[this](const std::string& m) { reports.push_back(m); }};
  // The list is unsorted, holds one name twice in different case and one of 38 characters; the
  // font list test below expects three names to remain.
  ToolWindowSet set{{"DejaVu Sans", "Arial Black", "Arial", "arial", "A Name Far Too Long For The Face Field"}};
  explicit Windows(const std::string& languageFile = EnglishFile()) {
    lang.LoadLanguageFile(languageFile);
    set.Init(&lang);
  }
  ControlModel& M(Id id) { return set.window(id).model(); }
  // Plays one user action: the control's state is changed first, then the window is told, because
  // UserChanged is what runs the enabling rules and the window's own reactions on the new state. A
  // change made through the model alone, as with SetText below, skips that second step.
  void User(Id id, int ctl, const std::function<void(ControlState&)>& change) {
    change(M(id).User(ctl));
    set.window(id).UserChanged(ctl);
  }
  void PushAll(const ButtonParams& p) {
    for (ToolGroup g : {ToolGroup::Image, ToolGroup::Lighting, ToolGroup::Text, ToolGroup::Deformation,
                        ToolGroup::Material, ToolGroup::Shape, ToolGroup::Borders, ToolGroup::Shadow, ToolGroup::Texture})
      set.Push(g, p);
    set.QuickColorsCollect(p);
  }
  // Image and Shadow are absent from the loop because they have their own calls: one needs the
  // text size, the other reports two flags.
  bool PullAll(ButtonParams& p) {
    bool colour = false, t = false, b = false, any = false;
    // The |= pulls each window in turn; a short-circuiting || would stop at the first change and
    // leave the later groups out of p.
    for (ToolGroup g : {ToolGroup::Lighting, ToolGroup::Text, ToolGroup::Deformation, ToolGroup::Material,
                        ToolGroup::Borders, ToolGroup::Shape, ToolGroup::Texture})
      any |= set.Pull(g, p, colour);
    set.PullShadow(p, t, b, colour);
    // PullImage stands first, since || would skip it once t or b was set. The 40 x 12 is the text
    // size that auto size works from.
    any |= set.PullImage(p, 40, 12) || t || b;
    return any;
  }
};

TEST(ToolWindowTables, BindingsSpinsAndLanguageKeysAgreeWithTheFieldsAndTheShippedFile) {
  // Looked up by the window id's number, so the order has to match the ids. The empty last name
  // belongs to Quick Colors, whose table has no bindings.
  const char* groups[] = {"image", "lighting", "text", "deformation", "material", "borders", "shape", "shadow", "texture", ""};
  for (ToolWindowId id : kToolWindowOrder) {
    const ToolWindowDesc& desc = ToolWindowTable(id);
    const auto group = ButtonParamGroup(groups[static_cast<int>(id)]);
    for (const Binding& b : desc.bindings) {
      const auto in = std::find_if(group.begin(), group.end(), [&](const wg::FieldDesc& f) { return std::string(f.key) == b.field; });
      EXPECT_NE(in, group.end()) << desc.name << " binds " << b.field << " outside its group";
    }
    for (const CtlDesc& c : desc.controls) {
      if (c.kind != CtlKind::Spin) continue;
      // The buddy's field bounds the spin range; the Image size is shown 10 above what it stores
      // and its up-down runs from 10 (a stored 0, which the exchange holds at the field's least).
      const int offset = id == Id::Image && (c.buddy == 1001 || c.buddy == 1002) ? 10 : 0;
      // The Image table has no binding for the two size edits, so the search below would find
      // nothing for them; both borrow the limits of image.width.
      const char* key = offset ? "image.width" : nullptr;
      for (const Binding& b : desc.bindings)
        if (b.ctl == c.buddy) key = b.field;
      ASSERT_NE(key, nullptr) << desc.name << " spin " << c.id;
      const auto f = std::find_if(group.begin(), group.end(), [&](const wg::FieldDesc& d) { return std::string(d.key) == key; });
      // Only containment is checked, as a spin may be narrower than its field: Shininess spins to
      // 50 while a typed value can reach 100. For the Image size, the spin's 10 has to be at least
      // 0 + 10.
      EXPECT_GE(c.lo, (offset ? 0 : f->min) + offset) << desc.name << " " << c.id;
      EXPECT_LE(c.hi, f->max + offset) << desc.name << " " << c.id;
    }
  }
  Windows w;
  EXPECT_EQ(w.reports, std::vector<std::string>{}) << "every language key is in the shipped file";
  EXPECT_EQ(w.set.window(Id::Image).title(), "Image Options");
  EXPECT_EQ(w.M(Id::Deformation).At(1011).items.size(), 8u);
  EXPECT_EQ(w.M(Id::Borders).At(1068).items.size(), 6u);
}

// One step of an up-down from what its edit holds: typed numbers out of range are brought into
// it first, the ends hold, and a text without leading digits reads 0.
TEST(ToolWindowTables, AnUpDownStepsItsEditsNumberWithinItsRange) {
  Windows w;
  // The last column follows from clamping first and stepping second: 600 becomes 299 and then 298,
  // while an empty edit reads 0, is raised to 10 and steps to 11. "7x" reads 7 and gives 8.
  const struct {
    Id window;
    int spin, edit;
    const char* text;
    int delta;
    const char* stepped;
  } cases[] = {
      {Id::Image, 1009, 1001, "130", 1, "131"},   {Id::Image, 1009, 1001, "130", -1, "129"},
      {Id::Image, 1010, 1002, "299", 1, "299"},   {Id::Image, 1010, 1002, "10", -1, "10"},
      {Id::Image, 1009, 1001, "600", -1, "298"},  {Id::Image, 1009, 1001, "", 1, "11"},
      {Id::Image, 1050, 1004, "100", 1, "100"},   {Id::Image, 1051, 1005, "0", -1, "0"},
      {Id::Deformation, 1009, 1057, "1", -1, "1"}, {Id::Deformation, 1010, 1060, "50", 1, "50"},
      {Id::Material, 1050, 1080, "7x", 1, "8"},   {Id::Shape, 1009, 1081, "50", 1, "50"},
      {Id::Texture, 1176, 1174, "63", 1, "63"},   {Id::Texture, 1178, 1175, "0", -1, "0"},
  };
  for (const auto& c : cases) {
    w.M(c.window).SetText(c.edit, c.text);
    EXPECT_EQ(w.set.window(c.window).SteppedText(c.spin, c.delta), c.stepped)
        << c.spin << " from \"" << c.text << "\" by " << c.delta;
  }
  EXPECT_EQ(w.set.window(Id::Shape).SteppedText(1081, 1), "") << "an edit is no up-down";
}

TEST(ToolWindowTables, AMissingSectionIsReportedOnceWithItsTitleKeyAndLeavesTheTitleEmpty) {
  wg::testing::TempDir dir("tw_lang");
  const std::string path = dir / "English.ini";
  std::string text = wg::testing::ReadFile(EnglishFile());
  // Renames the 17 characters of the section header, so the Image window finds no section. If the
  // header weren't in the file, replace would throw and the test would fail instead of running on
  // an unchanged file.
  text.replace(text.find("[ImageOptionsDlg]"), 17, "[SomethingElse]");
  wg::testing::WriteFile(path, text);
  Windows w(path);
  // One report is for the section and one for its title key; the other windows still take their
  // titles from the same file.
  EXPECT_EQ(w.reports.size(), 2u);
  EXPECT_EQ(w.set.window(Id::Image).title(), "");
  EXPECT_EQ(w.set.window(Id::Text).title(), "Text Options");
}

TEST(ToolWindowExchange, APushThenAPullChangesNothing) {
  Windows w;
  ButtonParams p = Defaults();
  p.deformPreset = 7;  // no preset overrides the values
  p.materialPreset = 4;
  w.PushAll(p);
  const ButtonParams before = p;
  EXPECT_FALSE(w.PullAll(p));
  EXPECT_EQ(p, before);
}

// One case: a document, what the user does after the push, and what the pull leaves.
struct ExchangeCase {
  const char* name;
  std::function<void(ButtonParams&)> document;
  // This one and document may be null: the case then starts from the defaults, or lets the push
  // and the pull alone bring about the result.
  std::function<void(Windows&)> user;
  // Has to be set, as the loop calls it without a test. It gets the windows as well, to look at
  // what the controls show.
  std::function<void(const ButtonParams&, Windows&)> expect;
};

TEST(ToolWindowExchange, ConversionsClampsAndPresets) {
  // The returned function captures by value, because the parameters are gone by the time the case
  // runs; text itself points to a literal, which stays. The inner one may use references, as User
  // calls it at once.
  auto typed = [](Id id, int ctl, const char* text) {
    return [=](Windows& w) { w.User(id, ctl, [&](ControlState& c) { c.text = text; }); };
  };
  // For the sizes the edit holds 10 more than the document: 12 gives 2, raised to the least width
  // 3, and 1011 gives 1001, cut to 1000. Auto size is off in both, or the pull would replace the
  // typed width.
  const ExchangeCase cases[] = {
      {"width typed 12 stores 3", [](ButtonParams& p) { p.autoSize = 0; }, typed(Id::Image, 1001, "12"),
       [](const ButtonParams& p, Windows&) { EXPECT_EQ(p.width, 3); }},
      {"width typed 1011 stores 1000", [](ButtonParams& p) { p.autoSize = 0; }, typed(Id::Image, 1001, "1011"),
       [](const ButtonParams& p, Windows&) { EXPECT_EQ(p.width, 1000); }},
      {"auto size follows the text and rewrites the edits",
       [](ButtonParams& p) { p.autoSize = 1, p.marginH = 10, p.marginV = 4; }, nullptr,
       [](const ButtonParams& p, Windows& w) {
         // The text size plus a margin on both sides: 40 + 2 x 10 = 60, and 12 + 2 x 4 = 20 for
         // the height.
         EXPECT_EQ(p.width, 60);
         EXPECT_EQ(p.height, 20);
         EXPECT_EQ(w.M(Id::Image).At(1001).text, "70");
       }},
      {"shininess typed 150 stores 100", [](ButtonParams& p) { p.materialPreset = 4; },
       typed(Id::Material, 1079, "150"), [](const ButtonParams& p, Windows&) { EXPECT_EQ(p.shininess, 100); }},
      {"depth typed 0 keeps the old depth", [](ButtonParams& p) { p.deformPreset = 7, p.depthV = 17; },
       typed(Id::Deformation, 1060, "0"), [](const ButtonParams& p, Windows&) { EXPECT_EQ(p.depthV, 17); }},
      {"depth typed 51 keeps the old depth", [](ButtonParams& p) { p.deformPreset = 7, p.depthV = 17; },
       typed(Id::Deformation, 1060, "51"), [](const ButtonParams& p, Windows&) { EXPECT_EQ(p.depthV, 17); }},
      {"type 4 with depth 20 gets the preset's 10", [](ButtonParams& p) { p.deformPreset = 4, p.depthH = 20; }, nullptr,
       [](const ButtonParams& p, Windows&) {
         EXPECT_EQ(p.depthH, 10);
         EXPECT_EQ(p.splitH, 1);
       }},
      {"type 3 chosen gives its preset",
       [](ButtonParams& p) { p.deformPreset = 7; },
       [](Windows& w) { w.User(Id::Deformation, 1011, [](ControlState& c) { c.sel = 3; }); },
       [](const ButtonParams& p, Windows& w) {
         EXPECT_EQ(p.deformPreset, 3);
         EXPECT_EQ(p.extrudeH, 0);
         EXPECT_EQ(p.extrudeV, 1);
         EXPECT_EQ(p.depthV, 20);
         EXPECT_EQ(p.depthH, 10);
         EXPECT_EQ(p.profileMethodV, 1);
         EXPECT_EQ(p.splitPosH, 0.5f);
         // Preset 3 has vertical extrusion on, yet its depth edit stays disabled, because the rule
         // also asks for entry 7.
         EXPECT_FALSE(w.M(Id::Deformation).At(1059).enabled);
         EXPECT_FALSE(w.M(Id::Deformation).At(1060).enabled);
       }},
      {"material preset 1 overrides stored values", [](ButtonParams& p) { p.materialPreset = 1, p.shininess = 3; },
       nullptr, [](const ButtonParams& p, Windows&) {
         EXPECT_EQ(p.shininess, 50);
         EXPECT_EQ(p.highlight, 40);
       }},
      {"material preset 2 chosen shows 20 and 2 disabled", [](ButtonParams& p) { p.materialPreset = 4; },
       [](Windows& w) { w.User(Id::Material, 1067, [](ControlState& c) { c.sel = 2; }); },
       [](const ButtonParams& p, Windows& w) {
         EXPECT_EQ(p.materialPreset, 2);
         EXPECT_EQ(p.shininess, 20);
         EXPECT_EQ(p.highlight, 2);
         EXPECT_FALSE(w.M(Id::Material).At(1079).enabled);
       }},
      {"the eleventh shape stores 10", nullptr,
       [](Windows& w) { w.User(Id::Shape, 1026, [](ControlState& c) { c.sel = 10; }); },
       [](const ButtonParams& p, Windows&) { EXPECT_EQ(p.shapeType, 10); }},
      {"a style outside 0..3 becomes 0", [](ButtonParams& p) { p.text.style = 9; }, nullptr,
       [](const ButtonParams& p, Windows& w) {
         // The list shows no selection for a style it doesn't have, and the pull turns that into
         // 0. In the next case a radio pair with nothing checked leaves the stored value alone
         // instead.
         EXPECT_EQ(p.text.style, 0);
         EXPECT_EQ(w.M(Id::Text).At(1014).sel, -1);
       }},
      {"a method outside its pair checks no button and is kept",
       [](ButtonParams& p) { p.deformPreset = 7, p.profileMethodH = 2, p.text.renderMode = 5; }, nullptr,
       [](const ButtonParams& p, Windows& w) {
         EXPECT_EQ(p.profileMethodH, 2);
         EXPECT_EQ(p.text.renderMode, 5);
         EXPECT_FALSE(w.M(Id::Deformation).At(1063).checked);
         EXPECT_FALSE(w.M(Id::Deformation).At(1064).checked);
       }},
      {"a texture group outside 0..3 becomes 0; origin typed 70 stores 63",
       [](ButtonParams& p) { p.textureGroup = 7; }, typed(Id::Texture, 1175, "70"),
       [](const ButtonParams& p, Windows&) {
         EXPECT_EQ(p.textureGroup, 0);
         EXPECT_EQ(p.textureColumn, 63);
       }},
      {"a point size that is no number gives 5", nullptr, typed(Id::Text, 1161, "big"),
       [](const ButtonParams& p, Windows&) { EXPECT_EQ(p.text.pointSize, 5); }},
      {"the Noise tab lists its tiles from the first", [](ButtonParams& p) { p.textureTile = 6; },
       [](Windows& w) { w.User(Id::Texture, 1170, [](ControlState& c) { c.sel = 2; }); },
       [](const ButtonParams& p, Windows&) {
         EXPECT_EQ(p.textureGroup, 2);
         EXPECT_EQ(p.textureTile, 0);
       }},
  };
  for (const ExchangeCase& c : cases) {
    SCOPED_TRACE(c.name);
    Windows w;
    ButtonParams p = Defaults();
    if (c.document) c.document(p);
    w.PushAll(p);
    if (c.user) c.user(w);
    w.PullAll(p);
    c.expect(p, w);
  }
}

TEST(ToolWindowExchange, CaptionsAreWrittenWhenTheValueDiffersFromTheLastShown) {
  Windows w;
  ButtonParams p = Defaults();
  p.light1Rotate = 1.0f;
  p.light1FrontBack = 0.0f;
  p.borderWidth = 0.5f;
  w.PushAll(p);
  w.PullAll(p);
  // Lighting scales by 99, so a slider fully right reads 99%; Borders scales by 100 and 0.5 reads
  // 50%.
  EXPECT_EQ(w.M(Id::Lighting).At(1095).text, "Rotate  (99%)");
  EXPECT_EQ(w.M(Id::Lighting).At(1096).text, "Front - Back  (0%)");
  EXPECT_EQ(w.M(Id::Borders).At(1181).text, "(50%)");
  // The overwritten text serves as a marker: the next pull finds the same slider value and doesn't
  // write, so it survives until the slider moves to 1.0.
  w.M(Id::Borders).SetText(1181, "kept");
  w.PullAll(p);
  EXPECT_EQ(w.M(Id::Borders).At(1181).text, "kept");
  w.User(Id::Borders, 1101, [](ControlState& c) { c.value = 1.0f; });
  w.PullAll(p);
  EXPECT_EQ(w.M(Id::Borders).At(1181).text, "(100%)");
}

TEST(ToolWindowRules, EnablingFollowsTheTriggers) {
  Windows w;
  ButtonParams p = Defaults();
  p.autoSize = 0;
  p.deformPreset = 7, p.extrudeH = 1, p.splitH = 1, p.extrudeV = 0;
  p.bevelLeft = p.bevelRight = p.bevelTop = 0, p.bevelBottom = 1;
  w.PushAll(p);
  EXPECT_TRUE(w.M(Id::Image).At(1009).enabled);
  // The expectations follow with no pull in between: the rules run as part of the user's change.
  w.User(Id::Image, 1025, [](ControlState& c) { c.checked = true; });
  for (int id : {1001, 1002, 1052, 1053, 1009, 1010}) EXPECT_FALSE(w.M(Id::Image).At(id).enabled) << id;
  EXPECT_TRUE(w.M(Id::Deformation).At(1058).enabled);
  EXPECT_FALSE(w.M(Id::Deformation).At(1060).enabled);
  // Shift governs its position slider; the depth edit depends on the extrusion check and stays
  // enabled.
  w.User(Id::Deformation, 1026, [](ControlState& c) { c.checked = false; });
  EXPECT_FALSE(w.M(Id::Deformation).At(1058).enabled);
  EXPECT_TRUE(w.M(Id::Deformation).At(1057).enabled);
  EXPECT_TRUE(w.M(Id::Borders).At(1101).enabled);
  w.User(Id::Borders, 1028, [](ControlState& c) { c.checked = false; });
  for (int id : {1108, 1109, 1181, 1068, 1101}) EXPECT_FALSE(w.M(Id::Borders).At(id).enabled) << id;
  w.User(Id::Lighting, 1026, [](ControlState& c) { c.checked = false; });
  EXPECT_FALSE(w.M(Id::Lighting).At(1015).enabled);
  EXPECT_TRUE(w.M(Id::Lighting).At(1014).enabled);
}

TEST(ShadowRecords, TheListSwitchesRecordsAndEachPullKeepsTheSelectedOne) {
  Windows w;
  ButtonParams p = Defaults();
  p.textShadow.on = 0;
  w.PushAll(p);
  w.User(Id::Shadow, 1102, [](ControlState& c) { c.value = 0.9f; });
  bool t = false, b = false, colour = false;
  w.set.PullShadow(p, t, b, colour);  // a tick reads the button shadow
  EXPECT_TRUE(b);
  EXPECT_FALSE(t);
  w.User(Id::Shadow, 1160, [](ControlState& c) { c.sel = 1; });
  EXPECT_EQ(w.M(Id::Shadow).At(1103).text, "Text Shadow");
  EXPECT_FALSE(w.M(Id::Shadow).At(1151).enabled);
  EXPECT_EQ(w.M(Id::Shadow).At(1102).value, p.textShadow.blur);
  w.User(Id::Shadow, 1160, [](ControlState& c) { c.sel = 0; });
  EXPECT_EQ(w.M(Id::Shadow).At(1102).value, 0.9f);
  EXPECT_EQ(w.M(Id::Shadow).At(1103).text, "Button Shadow");
  EXPECT_EQ(p.buttonShadow.blur, 0.9f);
}

TEST(TextWindow, LabelsAreAddedInsertedRemovedAndRefusedWhenFull) {
  Windows w;
  ButtonParams p = Defaults();
  w.PushAll(p);
  auto caption = [&](const char* text) { w.User(Id::Text, 1001, [&](ControlState& c) { c.text = text; }); };
  auto click = [&](int id) { w.User(Id::Text, id, [](ControlState&) {}); };
  const ControlState& list = w.M(Id::Text).At(1165);
  caption("Two\r\nlines");
  click(1166);
  click(1166);  // inserted after the selected first one
  // The list shows a line break as two spaces; the label itself keeps it, as the pull below shows.
  EXPECT_EQ(list.items, (std::vector<std::string>{"Two  lines", "Two  lines"}));
  EXPECT_EQ(list.sel, 1);
  w.User(Id::Text, 1165, [](ControlState& c) { c.sel = 0; });
  click(1004);
  EXPECT_EQ(list.sel, -1);
  EXPECT_FALSE(w.M(Id::Text).At(1004).enabled);
  w.PullAll(p);
  EXPECT_EQ(NavbarLabels(p.text), std::vector<std::string>{"Two\r\nlines"});

  // Each added label costs one byte more than its text, hence 99 for these 98 characters.
  const std::string longest(98, 'x');
  caption(longest.c_str());
  for (int i = 0; i < 4; ++i) click(1166);  // 10 + 4 x 99 = 406 bytes
  // A message here would mean one of the four was refused; the list is then left empty and the
  // size check fails.
  const std::vector<std::string> before = w.set.window(Id::Text).hook().TakeMessage().empty()
                                              ? static_cast<TextWindowHook&>(w.set.window(Id::Text).hook()).labels()
                                              : std::vector<std::string>{};
  ASSERT_EQ(before.size(), 5u);
  click(1166);  // 406 + 99 > 493
  EXPECT_EQ(w.set.window(Id::Text).hook().TakeMessage(), TextWindowHook::kLabelsFullMessage);
  EXPECT_EQ(static_cast<TextWindowHook&>(w.set.window(Id::Text).hook()).labels(), before);
  w.PullAll(p);
  EXPECT_EQ(NavbarLabels(p.text), before);
}

TEST(TextWindow, CaptionTextCrossesAsWindows1252WithoutSplittingALineBreak) {
  EXPECT_EQ(EditTextToCp1252("caf\xC3\xA9", 98), "caf\xE9");
  // The limit of 98 falls between the two characters of the line break, so both are dropped and 97
  // remain. With one letter fewer the pair ends exactly at 98 and is kept.
  EXPECT_EQ(EditTextToCp1252(std::string(97, 'a') + "\r\nb", 98), std::string(97, 'a'));
  EXPECT_EQ(EditTextToCp1252(std::string(96, 'a') + "\r\nb", 98), std::string(96, 'a') + "\r\n");
  EXPECT_EQ(LabelDisplayForm("a\r\nb"), "a  b");
}

TEST(TextWindow, TheFontListSelectsExactNamesAndKeepsFacesItLacks) {
  Windows w;
  const ControlState& faces = w.M(Id::Text).At(1026);
  // Sorted, with arial dropped as a repeat of Arial regardless of case and the overlong name left
  // out.
  EXPECT_EQ(faces.items, (std::vector<std::string>{"Arial", "Arial Black", "DejaVu Sans"}));
  ButtonParams p = Defaults();
  SetFaceName(p.text, "arial");
  w.PushAll(p);
  EXPECT_EQ(faces.items[static_cast<size_t>(faces.sel)], "Arial");
  // Ari is only the beginning of a listed name, so it must not select Arial; it is added as a
  // fourth item and survives the pull.
  SetFaceName(p.text, "Ari");
  w.PushAll(p);
  EXPECT_EQ(faces.items[static_cast<size_t>(faces.sel)], "Ari");
  w.PullAll(p);
  EXPECT_EQ(FaceName(p.text), "Ari");
  EXPECT_EQ(faces.items.size(), 4u);
}

TEST(QuickColors, HueShiftFullyRightAddsHalfTheWheelToEveryCollectedHue) {
  Windows w;
  ButtonParams p = Defaults();
  p.light1Color.h = 200;  // wraps
  const ButtonParams start = p;
  w.PushAll(p);
  // Empties the list of redraws the push caused, so what is read after the apply belongs to the
  // drag alone.
  w.M(Id::QuickColors).TakeChanged();
  w.User(Id::QuickColors, 1190, [](ControlState& c) { c.value = 1.0f; });
  ASSERT_TRUE(w.set.QuickColorsApply(p));
  // A drag does not redraw a gradient slider: the shift it causes redraws all three.
  const std::vector<int> redrawn = w.M(Id::QuickColors).TakeChanged();
  EXPECT_EQ(std::set<int>(redrawn.begin(), redrawn.end()), (std::set<int>{1190, 1191, 1192}));
  EXPECT_EQ(w.M(Id::QuickColors).At(1190).value, 1.0f);
  // Half of 239 is 119.5: 200 + 119.5 = 319.5, which wraps to 80.5.
  EXPECT_FLOAT_EQ(p.light1Color.h, 200 + 119.5f - 239);
  EXPECT_FLOAT_EQ(p.light2Color.h, start.light2Color.h + 119.5f - 239);
  EXPECT_FLOAT_EQ(p.text.color.h, 119.5f);
  EXPECT_FLOAT_EQ(p.textShadow.color.h, start.textShadow.color.h + 119.5f - 239);
  EXPECT_EQ(p.materialPreset, 4);
  EXPECT_EQ(p.shininess, 21);
  EXPECT_EQ(p.light1Color.s, start.light1Color.s);
  EXPECT_FALSE(w.set.QuickColorsApply(p));  // nothing moved since
  EXPECT_TRUE(w.M(Id::QuickColors).TakeChanged().empty());
  // 0.5 is the middle and means no shift. The start values return exactly, since the shift is
  // applied to the collected colours and not on top of the last result.
  w.User(Id::QuickColors, 1190, [](ControlState& c) { c.value = 0.5f; });
  ASSERT_TRUE(w.set.QuickColorsApply(p));
  EXPECT_EQ(p.light1Color.h, start.light1Color.h);
  EXPECT_EQ(p.text.color.h, start.text.color.h);
}

}  // namespace
}  // namespace btnforge
