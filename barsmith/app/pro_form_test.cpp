#include "barsmith/app/pro_form.h"

#include <gtest/gtest.h>

#include <cstring>

#include "barsmith/app/fake_form_port.h"
#include "barsmith/movie/record_fields.h"
#include "barsmith/movie/recording_error_dlg.h"

namespace barsmith {
namespace {

constexpr const char* kStyles[] = {"Regular", "Italic", "Bold", "Bold Italic", ""};
constexpr const char* kFaces[] = {"Arial", "Arial Black", "Tahoma", ""};

struct Captions {
  std::string text;
};
const wg::FieldDesc kCaptionField[] = {wg::StringField("btnt", {0, sizeof(std::string)}, "")};

const FormRow kRows[] = {
    {.kind = RowKind::Header, .label = "Button (Navbar) Text"},
    {.kind = RowKind::NextRow, .width = 3},
    {.kind = RowKind::Combo, .key = "style", .label = "Font Style:", .width = 100, .field = "style", .items = kStyles},
    {.kind = RowKind::NumberEdit, .key = "size", .label = "Font Size:", .width = -65, .field = "size"},
    {.kind = RowKind::NextRow, .width = 1},
    {.kind = RowKind::TextCombo, .key = "fnt", .label = "Font:", .width = 100, .field = "fnt", .items = kFaces},
    {.kind = RowKind::Check, .key = "shad", .label = "Enable", .width = 30, .field = "shad"},
    {.kind = RowKind::Slider, .key = "angle", .label = "Angle: ", .width = 50, .field = "angle", .display = 2},
    {.kind = RowKind::NextRow, .width = 2},
    {.kind = RowKind::MultiLineEdit, .key = "btnt", .label = "Button Caption(s)", .field = "btnt", .source = 1},
};

struct Form {
  FakeFormPort port;
  TextBlock text;
  Captions captions;
  ProForm form{"TextForm", kRows};
  Form() {
    form.SetObject(0, &text, TextBlockFields());
    form.SetObject(1, &captions, kCaptionField);
    form.Create(port);
  }
  int Id(const char* key) { return form.FindControl(key)->id; }
  FakeFormPort::Window& W(const char* key) { return port.windows[Id(key)]; }
};

TEST(ProForm, PollReportsRefreshesOnceAndUserChangesOnly) {
  Form f;
  f.captions.text = "Home\r\nNews";
  f.form.Refresh(1);
  EXPECT_EQ(f.W("btnt").text, "Home\nNews");  // the toolkit's line breaks
  EXPECT_EQ(f.form.Poll(), 1);                // the refresh
  EXPECT_EQ(f.form.Poll(), 0);                // CR LF read back as it was stored
  struct Edit { const char* key; std::string text; int32_t* field; int32_t expected; } edits[] = {
      {"size", "abc", &f.text.size, 0}, {"size", " -12", &f.text.size, -12}, {"size", "999", &f.text.size, 999}};
  for (const Edit& e : edits) {
    f.W(e.key).text = e.text;
    EXPECT_EQ(f.form.Poll(), 1) << e.text;
    EXPECT_EQ(*e.field, e.expected) << e.text;  // typed values are not clamped
  }
  f.W("angle").slider = 90;
  EXPECT_EQ(f.form.Poll(), 1);
  EXPECT_EQ(f.text.angle, 90);
}

TEST(ProForm, ListsStoreAtOnceAndMatchTextsWithoutCase) {
  Form f;
  f.form.Poll();
  f.W("style").selection = 3;
  EXPECT_TRUE(f.form.OnSelection(f.Id("style")));
  EXPECT_EQ(f.text.style, 3);
  EXPECT_EQ(f.form.Poll(), 1);
  EXPECT_EQ(f.form.Poll(), 0);
  // A face named in another letter case is found by prefix and reports no change.
  std::strcpy(f.text.fnt, "tahOMA");
  f.form.Refresh(1);
  EXPECT_EQ(f.W("fnt").selection, 2);
  f.form.Poll();
  EXPECT_EQ(f.form.Poll(), 0);
  EXPECT_STREQ(f.text.fnt, "tahOMA");
  // No item begins with the text: the selection stays.
  std::strcpy(f.text.fnt, "Zapf");
  f.form.Refresh(1);
  EXPECT_EQ(f.W("fnt").selection, 2);
  // An index outside the list shows and keeps the nearest item, so it is reported once only.
  f.text.style = 7;
  f.form.Refresh(1);
  EXPECT_EQ(f.W("style").selection, 3);
  EXPECT_EQ(f.text.style, 3);
  f.text.style = -4;
  f.form.Refresh(1);
  EXPECT_EQ(f.text.style, 0);
}

TEST(ProForm, RebindingFollowsTheRecordAndRefusesAWrongKind) {
  Form f;
  const size_t windows = f.port.windows.size();
  const auto ids = f.form.Descriptors().size();
  TextBlock other;
  other.shad = 1;
  f.form.SetObject(0, &other, TextBlockFields());
  f.form.Refresh(1);
  EXPECT_TRUE(f.W("shad").checked);
  EXPECT_EQ(f.form.FindControl("shad")->ivar, &other.shad);
  EXPECT_EQ(f.port.windows.size(), windows);
  EXPECT_EQ(f.form.Descriptors().size(), ids);
  // Bound to another record's table: no control is bound, each mismatch is reported.
  RecordingErrorDlg errors;
  EffectBlock effect;
  f.form.SetObject(0, &effect, EffectBlockFields());
  f.form.Refresh(1);
  EXPECT_EQ(f.form.FindControl("shad")->ivar, nullptr);
  EXPECT_FALSE(errors.reports.empty());
  f.W("shad").checked = false;
  f.form.Poll();
  EXPECT_EQ(effect, EffectBlock{});
}

TEST(ProForm, LayoutKeepsRowsIdsAndLabels) {
  const int before = cur_id();
  Form a;
  Form b;
  // Every window takes the next id; the second form starts after the first.
  EXPECT_EQ(a.port.windows.begin()->first, before);
  EXPECT_EQ(b.port.windows.begin()->first, a.port.windows.rbegin()->first + 1);
  const int mgap = a.form.mgap();
  EXPECT_EQ(mgap, 8);
  EXPECT_EQ(a.form.mrow(), 20);
  const FormRect header = a.port.windows.begin()->second.plan.rect;
  EXPECT_EQ(header.y, 0);
  const ControlDescriptor* size = a.form.FindControl("size");
  // Width -65 covers label and edit: the edit with its up-down buttons at its right end is
  // 98 px less the label's advance.
  const FormRect label = a.port.windows[size->labelid].plan.rect;
  const FormRect edit = a.port.windows[size->id].plan.rect;
  const FormRect spin = a.port.windows[size->extraid].plan.rect;
  EXPECT_EQ(spin.x, edit.Right());
  EXPECT_EQ(spin.Right() - edit.x, DluX(65) - (edit.x - label.x));
  // A label in a three-row row stands in its last line; the multi-line edit's label on top.
  const FormRect styleLabel = a.port.windows[a.form.FindControl("style")->labelid].plan.rect;
  EXPECT_GE(styleLabel.y, edit.y + 2 * a.form.mrow());
  const ControlDescriptor* btnt = a.form.FindControl("btnt");
  EXPECT_EQ(a.port.windows[btnt->labelid].plan.rect.Bottom(), a.port.windows[btnt->id].plan.rect.y);
  // No two windows of a row overlap.
  for (const auto& [id1, w1] : a.port.windows) {
    for (const auto& [id2, w2] : a.port.windows) {
      if (id1 >= id2 || w1.plan.role == WindowRole::Header || w2.plan.role == WindowRole::Header) continue;
      const FormRect r = w1.plan.rect, s = w2.plan.rect;
      EXPECT_FALSE(r.x < s.Right() && s.x < r.Right() && r.y < s.Bottom() && s.y < r.Bottom()) << id1 << " " << id2;
    }
  }
}

TEST(ProForm, TextsAreCutToTheirBuffer) {
  EXPECT_EQ(ParseDlgInt("2147483648"), 0);
  EXPECT_EQ(ParseDlgInt("-2147483648"), INT32_MIN);
  EXPECT_EQ(ParseDlgInt("12abc"), 0);
  EXPECT_EQ(ToProjectLines("a\nb\r\nc"), "a\r\nb\r\nc");
  Form f;
  f.W("fnt").selection = 1;
  f.port.windows[f.Id("fnt")].plan.items[1] = std::string(40, 'x');
  f.form.Poll();
  EXPECT_EQ(std::string(f.text.fnt), std::string(31, 'x'));
  EXPECT_EQ(f.form.Poll(), 0);
}

constexpr const char* kFills[] = {"None", "Solid Color", "Gradient", ""};
constexpr const char* kColors[] = {"Solid Black", "Solid White", "Foreground #1", "Foreground #2", "Define Colors...", ""};
const FormRow kNumberRows[] = {
    {.kind = RowKind::NextRow, .width = 1},
    {.kind = RowKind::Combo, .key = "type", .label = "Fill Type:", .width = 110, .field = "type", .items = kFills},
    {.kind = RowKind::NextRow, .width = 1},
    {.kind = RowKind::Combo, .key = "nc1", .label = "Fill Color #1:", .width = 110, .field = "nc1", .items = kColors},
    {.kind = RowKind::NextRow, .width = 1},
    {.kind = RowKind::NumberEdit, .key = "sx", .label = "Width,(%):", .width = 30, .field = "sx"},
    {.kind = RowKind::NumberEdit, .key = "dy", .label = "H.Shift,(%):", .width = 30, .field = "dy"},
    {.kind = RowKind::NumberField, .key = "count", .label = "Key frames:", .width = 20, .field = "reserved", .source = 1},
    {.kind = RowKind::AlignGroup, .label = "type,nc1"},
};

struct NumberForm {
  FakeFormPort port;
  LayerRecord layer = NewLayerRecord(false);
  TextBlock text;
  ProForm form{"BtnForm", kNumberRows};
  explicit NumberForm(int contentPad) {
    port.contentPad = contentPad;
    form.SetObject(0, &layer, LayerRecordFields());
    form.SetObject(1, &text, TextBlockFields());
    form.Create(port);
  }
  FakeFormPort::Window& W(const char* key) { return port.windows[form.FindControl(key)->id]; }
};

TEST(ProForm, NumbersAndItemsGetRoomToShowWhole) {
  // Controls the toolkit draws wider than their dialog units: each still shows its longest
  // value or item whole, also after the group alignment.
  constexpr int kPad = 40;
  NumberForm f(kPad);
  const struct { const char* key; const char* widest; } cases[] = {
      {"sx", "000"}, {"dy", "00000"}, {"count", "00000"}, {"nc1", "Define Colors..."}, {"type", "Solid Color"}};
  for (const auto& c : cases) {
    EXPECT_GE(f.W(c.key).plan.rect.w, kPad + f.port.MeasureText(c.widest).w) << c.key;
  }
  // Where the dialog units are room enough the group gets one left edge, as specified.
  NumberForm roomy(-1);
  EXPECT_EQ(roomy.W("type").plan.rect.x, roomy.W("nc1").plan.rect.x);
  EXPECT_EQ(roomy.W("type").plan.rect.w, roomy.W("nc1").plan.rect.w);
}

// A group in two columns with more controls after it in each row (the corner lists and the
// margin edits of the setup forms): whatever the toolkit adds to a list's or an edit's width,
// every member gets one width, each column one left edge, and no window covers another.
constexpr const char* kCorners[] = {"Straight", "Curved", "Angled", ""};
const FormRow kColumnRows[] = {
    {.kind = RowKind::NextRow, .width = 1},
    {.kind = RowKind::Combo, .key = "td", .label = "Top-Left:", .width = 90, .field = "td", .items = kCorners, .source = 1},
    {.kind = RowKind::Combo, .key = "tc", .label = "Top-Right:", .width = 90, .field = "tc", .items = kCorners, .source = 1},
    {.kind = RowKind::Slider, .key = "ac1", .label = "Transparency #1: ", .width = 60, .field = "ac1"},
    {.kind = RowKind::NextRow, .width = 1},
    {.kind = RowKind::Combo, .key = "ta", .label = "Bottom-Left:", .width = 90, .field = "ta", .items = kCorners, .source = 1},
    {.kind = RowKind::Combo, .key = "tb", .label = "Bottom-Right:", .width = 90, .field = "tb", .items = kCorners, .source = 1},
    {.kind = RowKind::NextRow, .width = 1},
    {.kind = RowKind::NumberEdit, .key = "lm", .label = "Left (px):", .width = -65, .field = "sx"},
    {.kind = RowKind::NumberEdit, .key = "tm", .label = "Top (px):", .width = -70, .field = "sy"},
    {.kind = RowKind::NextRow, .width = 1},
    {.kind = RowKind::NumberEdit, .key = "rm", .label = "Right (px):", .width = -65, .field = "dy"},
    {.kind = RowKind::NumberEdit, .key = "bm", .label = "Bottom (px):", .width = -70, .field = "grot"},
    {.kind = RowKind::AlignGroup, .label = "ta,tb,td,tc"},
    {.kind = RowKind::AlignGroup, .label = "lm,tm,rm,bm"},
};

TEST(ProForm, AlignedColumnsShareEdgesAndPushTheirRowAlong) {
  for (int pad : {-1, 40, 120}) {
    FakeFormPort port;
    port.contentPad = pad;
    LayerRecord layer = NewLayerRecord(false);
    ButtonBlock shape;
    ProForm form{"ShapeForm", kColumnRows};
    form.SetObject(0, &layer, LayerRecordFields());
    form.SetObject(1, &shape, ButtonBlockFields());
    form.Create(port);
    auto rect = [&](const char* key) { return port.windows[form.FindControl(key)->id].plan.rect; };
    const struct { const char* a; const char* b; } columns[] = {{"td", "ta"}, {"tc", "tb"}, {"lm", "rm"}, {"tm", "bm"}};
    for (const auto& c : columns) {
      EXPECT_EQ(rect(c.a).x, rect(c.b).x) << c.a << " " << c.b << " pad " << pad;
      EXPECT_EQ(rect(c.a).w, rect(c.b).w) << c.a << " " << c.b << " pad " << pad;
    }
    EXPECT_EQ(rect("td").w, rect("tc").w) << pad;
    EXPECT_EQ(rect("lm").w, rect("tm").w) << pad;
    std::vector<FormRect> placed;
    for (const auto& [id, w] : port.windows) placed.push_back(w.plan.rect);
    for (size_t i = 0; i < placed.size(); ++i) {
      for (size_t j = i + 1; j < placed.size(); ++j) {
        const FormRect& a = placed[i];
        const FormRect& b = placed[j];
        const bool apart = a.Right() <= b.x || b.Right() <= a.x || a.Bottom() <= b.y || b.Bottom() <= a.y;
        EXPECT_TRUE(apart) << "pad " << pad << ": " << a.x << "," << a.y << " " << a.w << "x" << a.h << " and " << b.x
                           << "," << b.y << " " << b.w << "x" << b.h;
      }
    }
  }
}

TEST(ProForm, ZeroShowsAsANumber) {
  NumberForm f(-1);
  f.layer.dy = 0;
  f.text.reserved0 = 0;
  f.form.Refresh(1);
  f.form.Poll();
  EXPECT_EQ(f.W("dy").text, "0");
  EXPECT_EQ(f.W("count").text, "0");
  f.layer.dy = -12;
  f.text.reserved0 = 7;
  f.form.Refresh(1);
  f.form.Poll();
  EXPECT_EQ(f.W("dy").text, "-12");
  EXPECT_EQ(f.W("count").text, "7");
  // What the user typed and the field holds stays as typed.
  f.W("dy").text = " -12";
  f.form.Refresh(1);
  EXPECT_EQ(f.W("dy").text, " -12");
}

}  // namespace
}  // namespace barsmith
