/*
 * Drives the whole command against real files in a temporary directory. The fixture saves a small
 * design as mine.vnb, and its Save helper counts the overwrite questions and answers them as the
 * test asks. The tests then compare the outcome, the files on disk and the document's own state.
 */
#include "btnforge/app/save_as_template.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "btnforge/app/document_controller.h"
#include "btnforge/images/template_saver.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/test_blocks.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/texture_maps.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"

namespace btnforge {
namespace {

namespace fs = std::filesystem;

class SaveAsTemplateTest : public ::testing::Test {
 protected:
  void SetUp() override {
    renderer_.SetTextureMaps(BuiltInTextureMaps());
    ButtonParams p = testing::ReliefBlock(2, 60, 20);
    SetCaption(p.text, "Go");
    doc_.Params() = p;
    fs::create_directories(dir_.path() / "prog");
    // Saving comes after the design is set, so each test starts with a path, the title "mine.vnb"
    // and no unsaved change.
    ASSERT_TRUE(doc_.SaveAs(dir_ / "mine.vnb"));
  }
  SaveTemplateOutcome Save(const std::string& name, bool user, bool answer = true) {
    // Reset per call, so asked_ counts the questions of the latest save only.
    asked_ = 0;
    return SaveAsTemplate(doc_, roots_, name, user, renderer_, {}, [&](const std::string& q) {
      ++asked_;
      EXPECT_EQ(q, bf::kTemplateExistsQuestion);
      return answer;
    });
  }

  wg::testing::TempDir dir_{"save_tpl"};
  // Built from dir_, which therefore has to be declared above it.
  TemplateRoots roots_ = MakeTemplateRoots(dir_ / "prog", dir_ / "data");
  DocumentController doc_{"/nonexistent", nullptr};
  ButtonRenderer renderer_;
  int asked_ = 0;
};

TEST_F(SaveAsTemplateTest, WritesTheVariantsAndChangesOnlyTheTitle) {
  const ButtonParams before = doc_.Params();
  const std::string path = doc_.path();
  const bool couldUndo = doc_.CanUndo();
  const auto out = Save("Aqua", true);
  ASSERT_TRUE(out.written);
  EXPECT_TRUE(out.messages.empty());
  EXPECT_EQ(out.category, "(USER) Aqua");
  EXPECT_EQ(out.folder, dir_ / "prog/templates/usr/(USER) Aqua");
  ASSERT_EQ(out.documents.size(), 21u);  // for the recent-file list, in the order written
  // Variants count from 1 and the vector from 0: variant 1 is documents[0], variant 21 is
  // documents[20].
  for (int n = 1; n <= 21; ++n) {
    EXPECT_EQ(out.documents[n - 1], bf::TemplateDocumentPath(out.folder, n));
    EXPECT_TRUE(fs::exists(bf::TemplateDocumentPath(out.folder, n))) << n;
    EXPECT_EQ(wg::testing::ReadFile(bf::TemplateThumbnailPath(out.folder, n)).substr(0, 6), "GIF87a") << n;
  }
  EXPECT_EQ(doc_.Title(), "(USER) Aqua");
  EXPECT_EQ(doc_.path(), path);
  EXPECT_EQ(doc_.Params(), before);
  EXPECT_FALSE(doc_.modified());
  EXPECT_EQ(doc_.CanUndo(), couldUndo);
  // The next save writes the document's own file and brings back its own title.
  ASSERT_TRUE(doc_.Save());
  EXPECT_EQ(doc_.Title(), "mine.vnb");
}

TEST_F(SaveAsTemplateTest, AnExistingTemplateIsAskedForAndNoWritesNothing) {
  ASSERT_TRUE(Save("Aqua", false).written);
  EXPECT_EQ(asked_, 0);
  const fs::path gif = dir_ / "prog/templates/std/Aqua/img1.gif";
  // The deleted thumbnail is the probe: it stays away after a no, which shows that nothing was
  // written, and is back after a yes.
  fs::remove(gif);
  const auto no = Save("aqua", false, false);  // case differs: the same template
  EXPECT_EQ(asked_, 1);
  EXPECT_FALSE(no.written);
  EXPECT_FALSE(fs::exists(gif));
  const auto yes = Save("aqua", false, true);
  EXPECT_TRUE(yes.written);
  EXPECT_EQ(yes.category, "Aqua");  // the old spelling is kept
  EXPECT_TRUE(fs::exists(gif));
}

TEST_F(SaveAsTemplateTest, InvalidNamesAreRefusedWithTheFolderAndNothingIsMade) {
  for (const std::string& name : std::vector<std::string>{"a/b", "a\\b", "..", ".", "tab\there", std::string(100, 'x')}) {
    const auto out = Save(name, false);
    EXPECT_FALSE(out.written) << name;
    ASSERT_EQ(out.messages.size(), 1u) << name;
    // rfind from position 0 tests for a prefix, so the message may go on after the fixed text.
    EXPECT_EQ(out.messages[0].rfind(bf::kInvalidTemplateNameMessage, 0), 0u) << name;
    EXPECT_EQ(doc_.Title(), "mine.vnb");
  }
  // An empty name returns before a folder is prepared, so it gives neither a question nor a
  // message.
  EXPECT_FALSE(Save("", false).written);
}

}  // namespace
}  // namespace btnforge
