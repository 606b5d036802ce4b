/*
 * Runs the polling step against a single fake that plays tool windows, frame and document at once.
 * Because the calls go into one log, the tests can compare their order across the three
 * interfaces. Each test sets the sync flag and the changes to be reported, runs ticks by hand
 * without a real timer, and then compares the log and the counters.
 */
#include "btnforge/app/polling_step.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "btnforge/model/button_params.h"

namespace btnforge {
namespace {

const char* Name(ToolGroup g) {
  // Indexed by the enum's value, so the order must follow ToolGroup.
  static const char* names[] = {"Image", "Lighting", "Text", "Deformation", "Material",
                                "Shape", "Borders", "Shadow", "Texture"};
  return names[static_cast<int>(g)];
}

// Records every call; pulls report the changes queued for the next step.
struct Recorder : ToolWindowPort, PollFrame, PollDocument {
  std::vector<std::string> log;
  ButtonParams params{};
  // A fresh Recorder asks for a full push; tests of ordinary ticks set 0 first.
  int sync = 1;
  int modified = 0;
  int undoPushes = 0;
  bool unshown = false;
  // Changes the fake tool windows will report on the next pull.
  std::vector<ToolGroup> changing;
  bool textShadowChanges = false, buttonShadowChanges = false, quickApplies = false, imageChanges = false;
  bool lightingColour = false;

  bool Changing(ToolGroup g) {
    for (ToolGroup c : changing) {
      if (c == g) return true;
    }
    return false;
  }
  // ToolWindowPort
  void Push(ToolGroup g, const ButtonParams&) override { log.push_back(std::string("push ") + Name(g)); }
  // Not logged, unlike PullImage, so the expected logs hold pushes, drawing and the image pull but
  // no group pulls.
  bool Pull(ToolGroup g, ButtonParams&, bool& colourChanged) override {
    if (g == ToolGroup::Text && lightingColour) colourChanged = true;
    return Changing(g);
  }
  void PullShadow(ButtonParams&, bool& text, bool& button, bool&) override {
    text = textShadowChanges;
    button = buttonShadowChanges;
  }
  bool PullImage(ButtonParams&, int w, int h) override {
    // The extent goes into the log to prove that MeasureLabels ran first and its result was handed
    // on.
    log.push_back("pull image " + std::to_string(w) + "x" + std::to_string(h));
    return imageChanges;
  }
  void QuickColorsCollect(const ButtonParams&) override { log.push_back("collect"); }
  bool QuickColorsApply(ButtonParams&) override { return quickApplies; }
  // PollFrame
  bool TakeUnshownPicture() override {
    // Reports the picture once and clears the flag, as the interface asks.
    const bool was = unshown;
    unshown = false;
    return was;
  }
  void UpdateViews() override { log.push_back("views"); }
  void RenderText(const ButtonParams&) override { log.push_back("text"); }
  void MeasureLabels(const ButtonParams&, int& w, int& h) override { w = 40, h = 12; }
  void RenderButton(const ButtonParams&) override { log.push_back("render"); }
  void ShowStartSplash() override { log.push_back("splash"); }
  // PollDocument
  ButtonParams& Params() override { return params; }
  int SyncFlag() const override { return sync; }
  void SetSyncFlag(int f) override { sync = f; }
  void MarkModified() override { ++modified; }
  void PushUndoSnapshot() override { ++undoPushes; }
};

// Nothing is reported as changed here, so both redraws come from the sync flag alone, and modified
// must stay 0.
TEST(PollingStep, SyncPushesEveryGroupInOrderAndRendersWithoutModifying) {
  Recorder r;
  PollingStep step(r, r);
  step.Run(PollingStep::kFastTimer, &r);
  const std::vector<std::string> want = {
      "push Image", "push Lighting", "push Text", "push Deformation", "push Material", "push Shape",
      "push Borders", "push Shadow", "push Texture", "collect", "text", "views", "pull image 40x12", "render"};
  EXPECT_EQ(r.log, want);
  EXPECT_EQ(r.modified, 0);
  EXPECT_EQ(r.sync, 0);
  EXPECT_EQ(r.undoPushes, 0);
}

// The image pull is unconditional because it depends on the measured text extent; with no change
// reported, neither redraw follows.
TEST(PollingStep, QuietTickDoesNothingButTheImagePull) {
  Recorder r;
  r.sync = 0;
  PollingStep step(r, r);
  step.Run(PollingStep::kFastTimer, &r);
  EXPECT_EQ(r.log, std::vector<std::string>{"pull image 40x12"});
  EXPECT_EQ(r.modified, 0);
}

TEST(PollingStep, ChangesMarkModifiedAndRenderWhatTheyNeed) {
  struct Case {
    const char* name;
    std::vector<ToolGroup> changing;
    bool textShadow, buttonShadow, quick, image;
    // The complete log for one tick, so an extra redraw fails the case just as a missing one does.
    std::vector<std::string> want;
  } cases[] = {
      {"text only: text layer, no button render", {ToolGroup::Text}, false, false, false, false,
       {"text", "views", "pull image 40x12"}},
      {"text shadow counts as text", {}, true, false, false, false, {"text", "views", "pull image 40x12"}},
      {"button shadow renders", {}, false, true, false, false, {"pull image 40x12", "render"}},
      {"deformation renders", {ToolGroup::Deformation}, false, false, false, false, {"pull image 40x12", "render"}},
      {"image size renders", {}, false, false, false, true, {"pull image 40x12", "render"}},
      {"lighting collects quick colours and renders", {ToolGroup::Lighting}, false, false, false, false,
       {"collect", "pull image 40x12", "render"}},
      {"quick colours push the coloured windows back and redraw the text", {}, false, false, true, false,
       {"push Material", "push Lighting", "push Text", "push Shadow", "text", "views", "pull image 40x12", "render"}},
  };
  for (const Case& c : cases) {
    Recorder r;
    r.sync = 0;
    r.changing = c.changing;
    r.textShadowChanges = c.textShadow;
    r.buttonShadowChanges = c.buttonShadow;
    r.quickApplies = c.quick;
    r.imageChanges = c.image;
    PollingStep step(r, r);
    step.Run(PollingStep::kFastTimer, &r);
    EXPECT_EQ(r.log, c.want) << c.name;
    // At least 1 rather than exactly 1: the quick colours case redraws both text and button, and
    // each redraw marks the document, which gives 2.
    EXPECT_GE(r.modified, 1) << c.name;
  }
}

TEST(PollingStep, SlowTimerStoresSnapshotAndShowsSplashOnce) {
  Recorder r;
  r.sync = 0;
  PollingStep step(r, r);
  step.Run(PollingStep::kFastTimer, &r);
  EXPECT_EQ(r.undoPushes, 0);
  for (int i = 0; i < 3; ++i) step.Run(PollingStep::kSlowTimer, &r);
  // The fake counts calls; leaving out unchanged snapshots is the document's task, so three slow
  // ticks give three.
  EXPECT_EQ(r.undoPushes, 3);
  int splashes = 0;
  // The comparison adds 1 for a match and 0 otherwise.
  for (const std::string& s : r.log) splashes += s == "splash";
  EXPECT_EQ(splashes, 1);
}

TEST(PollingStep, NewPictureReachesTheViewsOnTheNextTick) {
  Recorder r;
  // -1 switches off pushing and pulling, which leaves the view update as the only possible entry
  // in the log.
  r.sync = -1;
  r.unshown = true;
  PollingStep step(r, r);
  step.Run(PollingStep::kFastTimer, &r);
  EXPECT_EQ(r.log, std::vector<std::string>{"views"});
  EXPECT_EQ(r.sync, -1);
  step.Run(PollingStep::kFastTimer, &r);
  // The size is still 1 because the first tick took the picture.
  EXPECT_EQ(r.log.size(), 1u);
}

TEST(PollingStep, SuspendedOrWithoutDocumentDoesNothing) {
  Recorder r;
  PollingStep step(r, r);
  {
    PollingStep::Suspension hold(step);
    // The slow timer is used so that a leak would also show as a splash or a snapshot.
    step.Run(PollingStep::kSlowTimer, &r);
  }
  // The suspension has ended with its block, so here the null document alone stops the step.
  step.Run(PollingStep::kSlowTimer, nullptr);
  EXPECT_TRUE(r.log.empty());
  // The push asked for is still pending, not lost, after the skipped ticks.
  EXPECT_EQ(r.sync, 1);
  EXPECT_FALSE(step.suspended());
}

// The Recorder serves only as frame and document here. The first tick still draws text and button
// because of sync 1, but no push, collect or image pull can appear in the log.
TEST(PollingStep, WorksWithNoToolWindows) {
  Recorder r;
  NoToolWindows none;
  PollingStep step(r, none);
  step.Run(PollingStep::kSlowTimer, &r);
  EXPECT_EQ(r.log, (std::vector<std::string>{"text", "views", "render", "splash"}));
  EXPECT_EQ(r.sync, 0);
  EXPECT_EQ(r.undoPushes, 1);
}

}  // namespace
}  // namespace btnforge
