// The template library the build makes beside the program: every category loads, every
// thumbnail fits its cell, and every template survives one push and pull of the tool windows.
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "btnforge/app/document_controller.h"
#include "btnforge/app/polling_step.h"
#include "btnforge/app/template_apply.h"
#include "btnforge/app/template_library.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/clamped_params.h"

namespace btnforge {
namespace {

namespace fs = std::filesystem;

std::string BinDir() {
  const char* bin = std::getenv("WG_BIN_DIR");
  return bin ? bin : "";
}

// Tool windows without a display: each group is held by controls that keep what they were
// given, within their ranges, and give it back on the next pull.
class ControlsStandIn : public ToolWindowPort {
 public:
  void Push(ToolGroup g, const ButtonParams& p) override {
    Range(g).held = true;
    Copy(g, ClampedParams(p), held_);
  }
  bool Pull(ToolGroup g, ButtonParams& p, bool&) override { return Give(g, p); }
  void PullShadow(ButtonParams& p, bool& t, bool& b, bool&) override { t = b = Give(ToolGroup::Shadow, p); }
  bool PullImage(ButtonParams& p, int, int) override { return Give(ToolGroup::Image, p); }
  void QuickColorsCollect(const ButtonParams&) override {}
  bool QuickColorsApply(ButtonParams&) override { return false; }

 private:
  struct Span {
    size_t begin, end;
    bool held = false;
  };
  Span& Range(ToolGroup g) { return spans_[static_cast<size_t>(g)]; }
  void Copy(ToolGroup g, const ButtonParams& from, ButtonParams& to) {
    const Span& s = Range(g);
    std::memcpy(reinterpret_cast<char*>(&to) + s.begin, reinterpret_cast<const char*>(&from) + s.begin, s.end - s.begin);
  }
  bool Give(ToolGroup g, ButtonParams& p) {
    if (!Range(g).held) return false;
    const ButtonParams before = p;
    Copy(g, held_, p);
    return before != p;
  }

  // Byte ranges of the groups, in the order of ToolGroup.
  Span spans_[9] = {{0, 32}, {32, 96}, {96, 748}, {748, 792}, {792, 824}, {848, 864}, {824, 848}, {864, 920}, {920, 944}};
  ButtonParams held_{};
};

struct NoFrame : PollFrame {
  bool TakeUnshownPicture() override { return false; }
  void UpdateViews() override {}
  void RenderText(const ButtonParams&) override {}
  void MeasureLabels(const ButtonParams&, int& w, int& h) override { w = h = 0; }
  void RenderButton(const ButtonParams&) override {}
  void ShowStartSplash() override {}
};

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
      ControlsStandIn tools;
      PollingStep step(frame, tools);
      step.Run(PollingStep::kFastTimer, &doc);  // pushes every group
      step.Run(PollingStep::kFastTimer, &doc);  // pulls them back
      EXPECT_EQ(doc.Params(), read) << path;
      EXPECT_FALSE(doc.modified()) << path;
      ++seen;
    }
  }
  EXPECT_GT(seen, 0);
}

}  // namespace
}  // namespace btnforge
