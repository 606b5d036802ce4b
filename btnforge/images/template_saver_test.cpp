/*
 * Runs the template saver against real scratch folders, with a fake text engine in place of a real
 * one. The first tests cover the proposed name and how a folder is refused, created or found
 * again. The later ones write whole sets of variants and read the files back, checking the GIF
 * header bytes directly and parsing each document to compare it with a freshly made variant. The
 * last blocks two of the targets to show that the remaining files are still written.
 */
#include "btnforge/images/template_saver.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "btnforge/images/template_variants.h"
#include "btnforge/images/test_support.h"
#include "btnforge/model/button_renderer.h"
#include "btnforge/model/fake_text_engine.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/texture_maps.h"
#include "btnforge/model/vnb_format.h"

namespace bf {
namespace {

namespace fs = std::filesystem;
using testing_support::ReadBytes;
using testing_support::ScratchDir;
using Status = TemplateFolder::Status;

// The cases cover each removal alone, both together and neither; "x(USER) y" stays whole because
// the prefix counts only at the start.
TEST(TemplateNames, ProposedNameDropsTheExtensionAndTheUserPrefix) {
  const std::pair<const char*, const char*> cases[] = {
      {"home.vnb", "home"}, {"home.VNB", "home"}, {"(USER) Aqua", "Aqua"},
      {"(USER) Aqua.vnb", "Aqua"}, {"Untitled", "Untitled"}, {"x(USER) y", "x(USER) y"},
  };
  for (const auto& [title, want] : cases) EXPECT_EQ(TemplateNameFromTitle(title), want) << title;
}

TEST(TemplateFolders, InvalidNamesAreRefusedWithTheFolderAndNothingIsMade) {
  ScratchDir dir;
  // Neither this folder nor its parent exists yet, so the later check that root is still missing
  // shows that names are judged before any folder is made.
  const std::string root = dir.File("templates/usr");
  // An empty name never gets here: the command ends before.
  const std::string names[] = {"a/b", "a\\b", ".", "..", "x\ty", std::string(93, 'n')};
  // The run of 93 letters is too long only once the prefix is added: 93 + 7 = 100, one above the
  // limit.
  for (const std::string& name : names) {
    const TemplateFolder f = PrepareTemplateFolder(root, name, true);
    EXPECT_EQ(f.status, Status::Invalid) << name;
    EXPECT_EQ(f.message, "File name is not valid:\n" + root + "/(USER) " + name);
  }
  EXPECT_FALSE(fs::exists(root));
  // 92 characters + the 7-character prefix is the longest a tab holds.
  EXPECT_EQ(PrepareTemplateFolder(root, std::string(92, 'n'), true).status, Status::Created);
  // "." and ".." as standard names, too.
  EXPECT_EQ(PrepareTemplateFolder(dir.File("templates/std"), "..", false).status, Status::Invalid);
}

TEST(TemplateFolders, MissingRootIsMadeAndAFolderDifferingInCaseIsThatTemplate) {
  ScratchDir dir;
  const std::string std_root = dir.File("templates/std");
  TemplateFolder f = PrepareTemplateFolder(std_root, "Aqua", false);
  ASSERT_EQ(f.status, Status::Created);
  EXPECT_EQ(f.path, std_root + "/Aqua");
  EXPECT_TRUE(fs::is_directory(f.path));

  // On a file system that tells case apart, the exact lookup misses "AQUA" and the directory scan
  // has to find "Aqua".
  f = PrepareTemplateFolder(std_root, "AQUA", false);
  EXPECT_EQ(f.status, Status::Exists);
  EXPECT_EQ(f.category, "Aqua");  // the old spelling is kept
  EXPECT_EQ(f.path, std_root + "/Aqua");

  // The same name as a user template is a separate one: it has another root and carries the
  // prefix, so it is created and not found.
  const TemplateFolder u = PrepareTemplateFolder(dir.File("templates/usr"), "Aqua", true);
  EXPECT_EQ(u.status, Status::Created);
  EXPECT_EQ(u.category, "(USER) Aqua");
  EXPECT_EQ(fs::path(u.path).filename(), "(USER) Aqua");
}

// Joins two bytes, low byte first, as GIF stores its sizes: 0x2C, 0x01 gives 300. The shift binds
// tighter than the OR.
int GifWord(const std::vector<uint8_t>& b, size_t at) { return b[at] | b[at + 1] << 8; }

// Writes the full set twice, in the normal and the Increased Size view, and checks each variant's
// two files against the table.
TEST(TemplateSaver, WritesTwentyOneDocumentsAndGif87aThumbnailsOfTheVariantSizes) {
  ScratchDir dir;
  btnforge::ButtonParams p{};
  p.width = 40;
  p.height = 16;
  p.shapeType = 2;
  p.light1On = 1;
  p.light1Color = wg::HslColor(230, 200, 120);
  p.text.pointSize = 10;
  p.text.color = wg::HslColor(0, 0, 240);
  btnforge::SetCaption(p.text, "Go");
  p.buttonShadow.on = 1;
  const std::vector<std::string> names = {"a", "b"};
  btnforge::FakeTextEngine engine;

  for (const bool draft : {false, true}) {
    const std::string folder = dir.File(draft ? "draft" : "plain");
    fs::create_directory(folder);
    btnforge::ButtonRenderer renderer;
    renderer.SetTextureMaps(btnforge::BuiltInTextureMaps());
    const btnforge::ButtonParams before = p;
    const auto written = WriteTemplateVariants(folder, p, names, renderer, {draft, false, false}, engine);
    const auto& messages = written.messages;
    EXPECT_TRUE(messages.empty()) << messages.front();
    ASSERT_EQ(written.documents.size(), size_t(kTemplateVariants));
    EXPECT_EQ(p, before);
    // 21 documents and 21 thumbnails make 42 entries, so a leftover temporary file would fail here
    // too.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), {}), 42);

    // Auto size is off in p, so the text extent plays no part and zeros give the same table as the
    // saver's measured extent.
    const auto table = TemplateVariantTable(p, 0, 0);
    for (int n = 1; n <= kTemplateVariants; ++n) {
      const TemplateVariant& v = table[n - 1];
      const auto gif = ReadBytes(TemplateThumbnailPath(folder, n));
      // A GIF starts with a 6-byte signature and a 7-byte screen descriptor; stopping here on a
      // short file keeps the indexing below in bounds.
      ASSERT_GT(gif.size(), 13u);
      EXPECT_EQ(std::string(gif.begin(), gif.begin() + 6), "GIF87a");
      EXPECT_EQ(gif[10], 0xF7);  // global map of 256 entries, colour resolution 8
      // The shadow's margin of 5 on each side; the Increased Size picture is four times as large.
      const int scale = draft ? 4 : 1;
      // For variant 1, 40 x 16, this expects 50 x 26 in the normal view and 170 x 74 in the
      // enlarged one.
      EXPECT_EQ(GifWord(gif, 6), scale * v.width + 10) << n;
      EXPECT_EQ(GifWord(gif, 8), scale * v.height + 10) << n;

      EXPECT_EQ(written.documents[n - 1], TemplateDocumentPath(folder, n));
      const auto doc = ReadBytes(TemplateDocumentPath(folder, n));
      // Reading the document back must give a block equal to the variant, shifted hues included,
      // along with the batch names.
      const btnforge::VnbContents c = btnforge::ParseVnb(doc, btnforge::VnbSource::Document);
      ASSERT_EQ(c.status, btnforge::VnbStatus::Ok);
      EXPECT_EQ(c.params, MakeVariant(p, v)) << n;
      EXPECT_EQ(c.names, names);
    }
  }
}

TEST(TemplateSaver, UnwritableFilesAreReportedAndTheLoopGoesOn) {
  ScratchDir dir;
  btnforge::ButtonParams p{};
  p.width = 20;
  p.height = 10;
  // A folder in the file's place makes the write fail whatever rights the test runs with.
  fs::create_directory(dir.File("img3.gif"));  // a folder where a thumbnail goes
  fs::create_directory(dir.File("tmp5.vnb"));
  btnforge::ButtonRenderer renderer;
  btnforge::FakeTextEngine engine;
  const auto written = WriteTemplateVariants(dir.Path(), p, {}, renderer, {}, engine);
  const auto& messages = written.messages;
  // Exactly two messages, in variant order: the failure at 3 neither stops the loop nor causes
  // further messages.
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0], "Can't open file " + dir.File("img3.gif") + " for writing...");
  EXPECT_EQ(messages[1], "Can't open file " + dir.File("tmp5.vnb") + " for writing...");
  EXPECT_TRUE(fs::exists(dir.File("img21.gif")));
  EXPECT_TRUE(fs::exists(dir.File("tmp21.vnb")));
  // The document that could not be written is not among those written.
  ASSERT_EQ(written.documents.size(), 20u);
  // Only tmp5.vnb is absent, and tmp3.vnb is there although its thumbnail failed. From the gap on
  // the positions shift by one: index 3 holds tmp4.vnb, index 4 holds tmp6.vnb.
  EXPECT_EQ(written.documents[3], TemplateDocumentPath(dir.Path(), 4));
  EXPECT_EQ(written.documents[4], TemplateDocumentPath(dir.Path(), 6));
}

}  // namespace
}  // namespace bf
