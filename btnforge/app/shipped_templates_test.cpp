// The template library the build makes beside the program: every category loads, every
// thumbnail fits its cell, and every template survives one push and pull of the tool windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "btnforge/app/button_engine.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/polling_step.h"
#include "btnforge/app/template_apply.h"
#include "btnforge/app/template_library.h"
#include "btnforge/app/tool_windows/tool_window_set.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/button_params_fields.h"

namespace btnforge {
namespace {

namespace fs = std::filesystem;

std::string BinDir() {
  const char* bin = std::getenv("WG_BIN_DIR");
  return bin ? bin : "";
}

// The frame's text layer, so that auto-sized designs measure their text.
struct NoFrame : PollFrame {
  ButtonEngine engine;
  bool TakeUnshownPicture() override { return false; }
  void UpdateViews() override {}
  void RenderText(const ButtonParams& p) override { engine.RenderText(p); }
  void MeasureLabels(const ButtonParams& p, int& w, int& h) override {
    const TextSize size = engine.MeasureLabels(p);
    w = size.width, h = size.height;
  }
  void RenderButton(const ButtonParams&) override {}
  void ShowStartSplash() override {}
};

// The keys of the fields whose bytes differ.
std::string DifferingFields(const ButtonParams& a, const ButtonParams& b) {
  std::string keys;
  for (const wg::FieldDesc& f : ButtonParamFields()) {
    if (std::memcmp(reinterpret_cast<const char*>(&a) + f.offset, reinterpret_cast<const char*>(&b) + f.offset, f.size) != 0)
      keys += std::string(keys.empty() ? "" : " ") + f.key;
  }
  return keys;
}

TEST(ShippedTemplates, EveryCategoryLoadsWithThumbnailsThatFitTheCells) {
  const std::string bin = BinDir();
  ASSERT_FALSE(bin.empty());
  const std::vector<std::string> std_categories = ScanCategoryFolders(bin + "/templates/std");
  EXPECT_GE(std_categories.size(), 8u);
  EXPECT_NE(std::find(std_categories.begin(), std_categories.end(), "Vava 1"), std_categories.end());
  EXPECT_TRUE(fs::is_directory(bin + "/templates/usr"));
  EXPECT_TRUE(fs::is_empty(bin + "/templates/usr"));

  TemplateLibrary lib(MakeTemplateRoots(bin, ""));
  ASSERT_TRUE(lib.Scan());
  ASSERT_EQ(lib.Categories(), std_categories);
  for (size_t i = 0; i < std_categories.size(); ++i) {
    lib.SelectTab(static_cast<int>(i));
    ASSERT_EQ(lib.CurrentFolder(), bin + "/templates/std/" + std_categories[i]);
    for (int k = 0; k < kTemplateCount; ++k) {
      const bf::RasterImage* t = lib.Thumbnail(k);
      ASSERT_NE(t, nullptr);
      // The bar is 500 pixels wide: three cells of at least 150 x 75.
      EXPECT_LE(t->Width(), 150) << std_categories[i] << " " << k + 1;
      EXPECT_LE(std::abs(t->Height()), kTemplateRowHeight) << std_categories[i] << " " << k + 1;
    }
  }
}

TEST(ShippedTemplates, EveryTemplateIsUnchangedByOnePushAndPullOfTheToolWindows) {
  const std::string bin = BinDir();
  ASSERT_FALSE(bin.empty());
  ExportDisplaySettings all;  // every Display setting on: the template's values throughout
  all.dis_b = all.dis_dt = all.dis_tf = all.dis_ts = all.dis_fs = all.dis_fc = 1;
  int seen = 0;
  for (const std::string& category : ScanCategoryFolders(bin + "/templates/std")) {
    for (int n = 1; n <= kTemplateCount; ++n) {
      DocumentController doc(bin, nullptr);
      doc.New();
      const std::string path = bin + "/templates/std/" + category + "/tmp" + std::to_string(n) + ".vnb";
      ASSERT_EQ(ApplyTemplate(doc, path, all), "") << path;
      ButtonParams read{};
      ASSERT_EQ(ReadTemplateFile(path, read).status, TemplateStatus::Ok);
      ASSERT_EQ(doc.Params(), read);
      NoFrame frame;
      ToolWindowSet tools({});
      tools.Init(nullptr);
      PollingStep step(frame, tools);
      step.Run(PollingStep::kFastTimer, &doc);  // pushes every group
      step.Run(PollingStep::kFastTimer, &doc);  // pulls them back
      EXPECT_EQ(DifferingFields(doc.Params(), read), "") << path;
      EXPECT_FALSE(doc.modified()) << path;
      ++seen;
    }
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace btnforge
