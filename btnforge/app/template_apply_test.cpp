/*
 * Applies a template written to a temporary file and checks which values come from it and which
 * stay the document's, for each display setting, for the defaults and for files that cannot be
 * used. A last test covers CommitBatchNames, which takes a whole list of names or none of it.
 */
#include "btnforge/app/template_apply.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>

#include "btnforge/app/batch_names.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/vnb_format.h"

namespace btnforge {
namespace {

// Builds the user's and the template's design. The arguments cover the values a display setting
// can protect; width and shape are the same in both.
ButtonParams Design(const char* caption, const char* face, int size, int style, float hue, ColorRef bg) {
  ButtonParams p{};
  p.width = 90;
  p.shapeType = 3;
  SetCaption(p.text, caption);
  SetNavbarLabels(p.text, {std::string(caption) + " 1"});
  SetFaceName(p.text, face);
  p.text.pointSize = size;
  p.text.style = style;
  p.text.color = HslColor(hue, 100, 100);
  p.background = bg;
  return p;
}

class ApplyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before a test reads it. The batch name in it lets a test show that names are not taken over.
    std::ofstream(path_, std::ios::binary) << SerializeVnb(tmpl_, {"ignored"});
    doc_.Params() = user_;
    // Cleared so that a flag of 1 afterwards can only come from ApplyTemplate.
    doc_.SetSyncFlag(0);
  }
  void TearDown() override { std::remove(path_.c_str()); }

  const std::string path_ = ::testing::TempDir() + "apply_tmp1.vnb";
  const ButtonParams user_ = Design("Mine", "DejaVu Sans", 12, 0, 10, 0x111111);
  const ButtonParams tmpl_ = Design("Theirs", "Liberation Serif", 20, 3, 150, 0xEEEEEE);
  DocumentController doc_{"/nonexistent", nullptr};
};

TEST_F(ApplyTest, DisplaySettingsOfZeroKeepTheDocumentsValues) {
  // Pairs a setting, as a pointer to member, with the comparison for the value it protects. The
  // lambdas capture nothing, which lets them convert to plain function pointers.
  struct Case {
    int ExportDisplaySettings::*setting;
    bool (*kept)(const ButtonParams&, const ButtonParams&);
  };
  const Case cases[] = {
      {&ExportDisplaySettings::dis_b, [](const ButtonParams& a, const ButtonParams& b) { return a.background == b.background; }},
      {&ExportDisplaySettings::dis_dt,
       [](const ButtonParams& a, const ButtonParams& b) {
         return Caption(a.text) == Caption(b.text) && NavbarLabels(a.text) == NavbarLabels(b.text);
       }},
      {&ExportDisplaySettings::dis_ts, [](const ButtonParams& a, const ButtonParams& b) { return a.text.pointSize == b.text.pointSize; }},
      {&ExportDisplaySettings::dis_tf, [](const ButtonParams& a, const ButtonParams& b) { return FaceName(a.text) == FaceName(b.text); }},
      {&ExportDisplaySettings::dis_fs, [](const ButtonParams& a, const ButtonParams& b) { return a.text.style == b.text.style; }},
      {&ExportDisplaySettings::dis_fc, [](const ButtonParams& a, const ButtonParams& b) { return a.text.color.h == b.text.color.h; }},
  };
  for (const Case& c : cases) {
    for (int value : {0, 1}) {
      ExportDisplaySettings s;
      // All six settings go to 1 first and the tested one is set after, so only that one can
      // protect anything.
      for (const Case& other : cases) s.*other.setting = 1;
      s.*c.setting = value;
      doc_.Params() = user_;
      ASSERT_EQ(ApplyTemplate(doc_, path_, s), "");
      // The same comparison runs against both designs. With dis_ts at 0 the point size must be the
      // user's 12 and not the template's 20; with 1 it is the other way round.
      EXPECT_EQ(c.kept(doc_.Params(), user_), value == 0);
      EXPECT_EQ(c.kept(doc_.Params(), tmpl_), value == 1);
      EXPECT_EQ(doc_.Params().shapeType, 3);
    }
  }
}

TEST_F(ApplyTest, DefaultsTakeSizeStyleAndColourButKeepFaceBackgroundAndText) {
  ASSERT_EQ(ApplyTemplate(doc_, path_, ExportDisplaySettings{}), "");
  // The expected design is the template with the user's values for the settings that default to 0.
  // Whole arrays are copied, as KeepProtectedValues does, so the full structs can be compared.
  ButtonParams want = tmpl_;
  want.background = user_.background;
  std::memcpy(want.text.face, user_.text.face, sizeof want.text.face);
  std::memcpy(want.text.text, user_.text.text, sizeof want.text.text);
  std::memcpy(want.text.labels, user_.text.labels, sizeof want.text.labels);
  EXPECT_EQ(doc_.Params(), want);
  EXPECT_EQ(doc_.SyncFlag(), 1);
  EXPECT_FALSE(doc_.modified());
  EXPECT_TRUE(doc_.BatchNames().empty());  // a template's names are never read
}

TEST_F(ApplyTest, MissingOrDamagedTemplatesLeaveTheDocumentAlone) {
  const std::string newer = ::testing::TempDir() + "apply_newer.vnb";
  // Valid bytes but for the one changed below, so the version alone causes the refusal.
  std::string bytes = SerializeVnb(tmpl_, {});
  bytes[4] = 0x01;  // version 0x301
  std::ofstream(newer, std::ios::binary) << bytes;
  const std::pair<std::string, std::string> cases[] = {
      {newer, "Template library file is damaged\nPlease reinstall Vantor Button"},
      {::testing::TempDir() + "no_such.vnb", "Unable to open template library file"},
  };
  for (const auto& [file, message] : cases) {
    // Both failures return before the parameters or the sync flag are set, so the design is still
    // user_ and the flag still 0 from SetUp.
    EXPECT_EQ(ApplyTemplate(doc_, file, ExportDisplaySettings{}), message);
    EXPECT_EQ(doc_.Params(), user_);
    EXPECT_EQ(doc_.SyncFlag(), 0);
  }
  // TearDown removes only path_, so this second file is deleted here.
  std::remove(newer.c_str());
}

TEST(BatchNames, EveryNameIsCheckedBeforeTheListChangesAndAChangeMarksModified) {
  DocumentController doc("/nonexistent", nullptr);
  // Filled directly instead of through CommitBatchNames, as the starting list that refused calls
  // must leave as it is.
  doc.Document().batchNames = {"a", "b", "c", "d", "e"};
  // The one accepted list comes last, because each refused case expects the starting names and an
  // unmodified document. Every refused list opens with the valid "one", so a list changed name by
  // name would show "one" in place of "a".
  const struct {
    std::vector<std::string> names;
    bool taken;
  } cases[] = {
      {{"one", "../x", "three"}, false}, {{"one", "", "three"}, false}, {{"one", "a\\b"}, false},
      {{"one", "two", ".."}, false},     {{"one", "two", "three"}, true},
  };
  for (const auto& c : cases) {
    const std::string message = CommitBatchNames(doc, c.names);
    EXPECT_EQ(message, c.taken ? "" : "Invalid file name. Please correct it before exporting.");
    const std::vector<std::string> before = {"a", "b", "c", "d", "e"};
    // An accepted list replaces the old one whole: five names become three, with no "d" or "e"
    // left over.
    EXPECT_EQ(doc.BatchNames(), c.taken ? c.names : before);
    EXPECT_EQ(doc.modified(), c.taken);
  }
  // Cleared because the accepted case above set it; otherwise the repeat could not show that an
  // equal list leaves it alone.
  doc.SetModified(false);
  EXPECT_EQ(CommitBatchNames(doc, {"one", "two", "three"}), "");
  EXPECT_FALSE(doc.modified());  // the same list again is no change
}

}  // namespace
}  // namespace btnforge
