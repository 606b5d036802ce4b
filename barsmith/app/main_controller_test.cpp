/*
 * Drives the controller against a fake view, scripted dialogs and fake form ports, with files
 * written to a temporary folder. Main builds the controller, binds and creates its forms and runs
 * the start, so a test gets a controller on the text page with a project that counts as unchanged.
 * Tests then edit the project directly or put text into a fake window, and call Tick or a command
 * to make the controller notice.
 */
#include "barsmith/app/main_controller.h"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <filesystem>
#include <map>

#include "barsmith/app/edit_texts.h"
#include "barsmith/app/fake_form_port.h"
#include "barsmith/app/page_forms.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/movie/recording_error_dlg.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"

namespace barsmith {
namespace {

// Remembers the last value of a call. AppendTab adds to a list that only ClearTabs empties, so
// tabs filled twice without clearing would show up as duplicates.
struct FakeView : MainView {
  int shown = -1;
  bool tabs[2] = {};
  std::vector<std::string> tabTexts[2];
  int selected[2] = {-1, -1};
  int checked = -1;
  bool layerCommands = false;
  int previews = 0;
  std::string title;
  void ShowForm(int page, bool show) override { if (show) shown = page; }
  void ShowTabs(LayerTabs t, bool show) override { tabs[static_cast<int>(t)] = show; }
  void ClearTabs(LayerTabs t) override { tabTexts[static_cast<int>(t)].clear(); }
  void AppendTab(LayerTabs t, const std::string& text) override { tabTexts[static_cast<int>(t)].push_back(text); }
  void SelectTab(LayerTabs t, int i) override { selected[static_cast<int>(t)] = i; }
  void CheckWindowItem(int page) override { checked = page; }
  void EnableLayerCommands(bool e) override { layerCommands = e; }
  void LayoutPages() override {}
  void UpdatePreview(const Project&, int) override { ++previews; }
  void SetTitle(const std::string& t) override { title = t; }
  void RedrawAll() override {}
};

// Answers come from queues; once a queue is empty, questions get Yes and the layer dialog accepts
// the proposed name. A test that expects no question therefore has to check asked.
struct FakeDialogs : MainDialogs {
  std::deque<bool> answers;  // Yes / No, in order
  std::vector<std::string> asked, messages;
  std::optional<std::string> openPath, savePath, templateName;
  std::deque<std::optional<std::string>> layerNames;
  std::vector<std::string> proposed;
  bool AskYesNo(const std::string& text) override {
    asked.push_back(text);
    const bool a = answers.empty() ? true : answers.front();
    if (!answers.empty()) answers.pop_front();
    return a;
  }
  void Message(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> OpenProjectPath() override { return openPath; }
  std::optional<std::string> SaveProjectPath() override { return savePath; }
  std::optional<std::string> LayerName(const std::string& p, bool, const LayerSet&) override {
    proposed.push_back(p);
    auto n = layerNames.empty() ? std::optional<std::string>(p) : layerNames.front();
    if (!layerNames.empty()) layerNames.pop_front();
    return n;
  }
  std::optional<std::string> TemplateName(const std::string&) override { return templateName; }
  // When set, the library applies a template that gives the button other corners.
  bool templateApplies = false;
  // Taking 5 off the radius is enough to make the project differ from its unchanged copy.
  bool RunTemplates(Project& p, bool) override {
    if (templateApplies) p.button.radius -= 5;
    return templateApplies;
  }
  void RunExport(Project&, const std::string&) override {}
  // Changes a colour outside the controller's colour cache, so a tick has nothing to count.
  void DefineColors(Project& p, int) override { p.button.bclr.h = 3; }
  void OpenUrl(const std::string&) override {}
  void About() override {}
};

// Declaration order matters: the folder, view and dialogs exist before the controller that uses
// them and are destroyed after it. The ports sit in a std::map, whose elements keep their
// addresses as more are added.
struct Main {
  wg::testing::TempDir tmp{"bs_main"};
  FakeView view;
  FakeDialogs dialogs;
  MainController c{view, dialogs, tmp.str() + "/"};
  FakeFormPort selectorPort;
  std::map<int, FakeFormPort> ports;
  std::vector<std::unique_ptr<ProForm>> forms;
  explicit Main(bool templateApplies = false) {
    dialogs.templateApplies = templateApplies;
    c.selector().Create(selectorPort);
    for (int p = 0; p < kPageCount; ++p) {
      forms.push_back(MakePageForm(p, c, c.dataFolder()));
      c.SetPageForm(p, forms.back().get());
    }
    c.BindForms();
    for (int p = 0; p < kPageCount; ++p) forms[static_cast<size_t>(p)]->Create(ports[p]);
    c.Start();
  }
  int SelectorId(const char* key) { return c.selector().FindControl(key)->id; }
  std::vector<std::string> Names(const LayerSet& s) {
    std::vector<std::string> n;
    for (int i = 0; i < s.lnum; ++i) n.emplace_back(LayerName(s.records[i]));
    return n;
  }
};

// Start shows page 2. The walk goes down to 0 and up to 5, checking after each step that form,
// menu check, tabs and layer commands agree; a step button is off only at its own end of the walk.
TEST(MainController, StartsOnTextOptionsAndSwitchesPages) {
  Main m;
  EXPECT_EQ(m.view.title, "Tarnwick Bar Composer: Untitled Document");
  EXPECT_EQ(m.view.shown, kPageText);
  EXPECT_EQ(m.view.checked, kPageText);
  EXPECT_FALSE(m.view.layerCommands);
  EXPECT_EQ(m.c.selector().title(), "Current Edit Window: Text Options");
  EXPECT_EQ(m.view.tabTexts[0], (std::vector<std::string>{"Layer LID0"}));
  // The step buttons walk the pages; the layer pages show their tabs and commands.
  struct Step { const char* button; int page; bool layer; bool prevOn, nextOn; } steps[] = {
      {"prev", 1, true, true, true}, {"prev", 0, false, false, true}, {"next", 1, true, true, true},
      {"next", 2, false, true, true}, {"next", 3, false, true, true}, {"next", 4, false, true, true},
      {"next", 5, true, true, false}};
  for (const Step& s : steps) {
    m.c.selector().OnClick(m.SelectorId(s.button));
    EXPECT_EQ(m.c.page(), s.page);
    EXPECT_EQ(m.view.shown, s.page);
    EXPECT_EQ(m.view.checked, s.page);
    EXPECT_EQ(m.view.layerCommands, s.layer);
    EXPECT_EQ(m.view.tabs[0], s.page == 1);
    EXPECT_EQ(m.view.tabs[1], s.page == 5);
    EXPECT_EQ(m.selectorPort.windows[m.SelectorId("prev")].enabled, s.prevOn) << s.page;
    EXPECT_EQ(m.selectorPort.windows[m.SelectorId("next")].enabled, s.nextOn) << s.page;
  }
  m.c.Tick();
  EXPECT_EQ(m.c.selector().title(), "Current Edit Window: Bar Composer");
}

TEST(MainController, TicksCountChangesAndColoursButNotTheBackground) {
  Main m;
  m.c.Tick();  // the start's refresh
  const int counted = m.c.changes();
  EXPECT_FALSE(m.c.Tick());
  // Written straight into the project while the text page is shown, so it is the colour cache that
  // notices. The tick that counts it also renews the cache, hence false on the next.
  m.c.project().button.fclr1.h = 12;
  EXPECT_TRUE(m.c.Tick());
  EXPECT_FALSE(m.c.Tick());
  m.c.DefineColors(2);  // only the background: no change counted
  EXPECT_FALSE(m.c.Tick());
  EXPECT_EQ(m.c.changes(), counted + 1);
  // A tick during a bad layer index skips the layer form without repeating reports forever.
  RecordingErrorDlg errors;
  m.c.ShowPage(kPageButton);
  // The set has one layer, so index 9 is out of range. Tick reports it and leaves the form
  // unpolled: one tick, one report.
  m.c.project().buttonLayers.lcur = 9;
  m.c.Tick();
  EXPECT_EQ(errors.reports.size(), 1u);
}

TEST(MainController, LayerCommandsEditTheCurrentSet) {
  Main m;
  m.c.ShowPage(kPageButton);
  LayerSet& set = m.c.project().buttonLayers;
  // Two cancelled dialogs, then a name. The proposals still run LID1, LID2, LID3, since a
  // cancelled one uses up its number.
  m.dialogs.layerNames = {std::nullopt, std::nullopt, std::optional<std::string>("Shine")};
  m.c.DuplicateLayer();
  m.c.DuplicateLayer();
  m.c.DuplicateLayer();
  EXPECT_EQ(m.dialogs.proposed, (std::vector<std::string>{"LID1", "LID2", "LID3"}));
  EXPECT_EQ(m.Names(set), (std::vector<std::string>{"LID0", "Shine"}));
  EXPECT_EQ(m.view.tabTexts[0].back(), "Layer: Shine");
  EXPECT_EQ(set.lcur, 1);
  // The queue is empty now, so the proposed LID4 is accepted, giving LID0, Shine, LID4.
  m.c.DuplicateLayer();  // LID4
  set.lcur = 1;
  m.c.SendLayerToFront();
  EXPECT_EQ(m.Names(set), (std::vector<std::string>{"LID0", "LID4", "Shine"}));
  EXPECT_EQ(set.lcur, 2);
  m.c.SendLayerToFront();  // already the front: nothing moves
  EXPECT_EQ(set.lcur, 2);
  set.lcur = 1;
  m.c.SendLayerToBottom();
  EXPECT_EQ(m.Names(set), (std::vector<std::string>{"LID4", "LID0", "Shine"}));
  EXPECT_EQ(m.view.tabTexts[0].front(), "Layer LID4");  // rebuilt tabs
  // Removes LID0 from the middle: Shine moves down from 2 to 1, and lcur returns to 0.
  set.lcur = 1;
  m.c.RemoveLayer();
  EXPECT_EQ(m.Names(set), (std::vector<std::string>{"LID4", "Shine"}));
  EXPECT_EQ(set.lcur, 0);
  m.c.RemoveLayer();
  // Shine is the only layer left, so this removal replaces it with a new LID0. The whole record is
  // compared below, not just the name, so none of Shine's settings may remain.
  m.c.RemoveLayer();
  EXPECT_EQ(m.Names(set), (std::vector<std::string>{"LID0"}));
  EXPECT_EQ(set.records[0], [] { LayerSet s; s.AddLayer("LID0", true); return s.records[0]; }());
  m.c.SelectLayerTab(LayerTabs::Button, 0);
  EXPECT_EQ(set.lcur, 0);
}

TEST(MainController, FilesAndTemplates) {
  Main m;
  const std::string saved = m.tmp / "bar";
  m.dialogs.savePath = saved;
  m.c.project().button.fclr1.h = 12;
  m.c.Tick();
  ASSERT_GT(m.c.changes(), 0);
  m.c.SaveAs();
  EXPECT_EQ(m.c.path(), saved + ".sbp");
  EXPECT_EQ(m.view.title, "Tarnwick Bar Composer: bar");
  EXPECT_EQ(m.c.changes(), 0);
  const std::string before = wg::testing::ReadFile(saved + ".sbp");

  // A file of a later version is refused with its message and changes nothing.
  std::vector<uint8_t> bytes = SerialiseProject(Project{});
  bytes[2] = 0x04;
  wg::testing::WriteFile(m.tmp / "later.sbp", std::string(bytes.begin(), bytes.end()));
  m.dialogs.openPath = m.tmp / "later.sbp";
  m.c.Tick();
  // Two changes counted that undo each other: nothing unsaved, so nothing is asked.
  const int counted = m.c.changes() + 2;
  m.c.project().button.fclr1.h = 30;
  m.c.Tick();
  // Back to the saved 12: the count is now two higher, yet the content equals the unchanged copy.
  m.c.project().button.fclr1.h = 12;
  m.c.Tick();
  ASSERT_EQ(m.c.changes(), counted);
  const Project kept = m.c.project();
  m.c.LoadProject();
  EXPECT_TRUE(m.dialogs.asked.empty());
  EXPECT_EQ(m.dialogs.messages.back(), kMsgCannotOpenVersion);
  EXPECT_EQ(m.c.project(), kept);
  EXPECT_EQ(m.c.changes(), counted);
  EXPECT_EQ(m.c.path(), saved + ".sbp");
  m.dialogs.answers = {true};
  m.c.SaveProject();
  EXPECT_EQ(m.dialogs.asked.back(), std::string(kMsgOverwriteProject) + saved + ".sbp ?");
  EXPECT_EQ(wg::testing::ReadFile(saved + ".sbp"), before);

  // Templates: refused names write nothing; an existing name asks first.
  for (const char* bad : {"../x", "a/b", "", ".", "..", "a\\b", "tab\there"}) {
    m.dialogs.templateName = bad;
    m.c.SaveAsTemplate();
    // The refusal comes before any write, so the folder below still lists two files. The message
    // shows the path as joined, which for an empty name ends in /.sbp.
    EXPECT_EQ(m.dialogs.messages.back(), std::string(kMsgCannotSave) + m.tmp.str() + "/" + bad + ".sbp");
  }
  EXPECT_EQ(m.tmp.Entries(), (std::vector<std::string>{"bar.sbp", "later.sbp"}));
  m.dialogs.templateName = "Mine";
  m.c.SaveAsTemplate();
  // Equal to the saved project because both writes pass the title bar; the template's own name,
  // Mine, is used only for the path.
  EXPECT_EQ(wg::testing::ReadFile(m.tmp / "Mine.sbp"), before);
  // Makes the project differ from the template on disk, so an overwrite despite the No would
  // change the bytes.
  m.c.project().bar.bsp = 9;
  m.dialogs.answers = {false};
  m.c.SaveAsTemplate();
  EXPECT_EQ(m.dialogs.asked.back(), kMsgTemplateExists);
  EXPECT_EQ(wg::testing::ReadFile(m.tmp / "Mine.sbp"), before);
  EXPECT_EQ(m.c.path(), saved + ".sbp");
}

TEST(MainController, LoadedTextsAreCutOnceReportedAndTheFileKept) {
  Main m;
  Project big;
  // Only the first caption line is too long. The cut is made per line, so Second survives whole,
  // and the two cut texts give one message.
  big.captions = std::string(1000000, 'c') + "\r\nSecond";
  big.links = std::string(1000000, 'l');
  const std::vector<uint8_t> bytes = SerialiseProject(big);
  const std::string file(bytes.begin(), bytes.end());
  wg::testing::WriteFile(m.tmp / "big.sbp", file);
  m.dialogs.openPath = m.tmp / "big.sbp";
  m.c.LoadProject();
  EXPECT_EQ(m.dialogs.messages, std::vector<std::string>{kMsgTextsCut});
  EXPECT_EQ(m.c.project().captions, std::string(kMaxEditLineBytes, 'c') + "\r\nSecond");
  EXPECT_EQ(m.c.project().links, std::string(kMaxEditLineBytes, 'l'));
  EXPECT_EQ(m.c.changes(), 0);
  m.c.Tick();  // may count the new colours
  EXPECT_FALSE(m.c.Tick());  // the edits hold what the project holds
  EXPECT_EQ(m.c.project().captions, std::string(kMaxEditLineBytes, 'c') + "\r\nSecond");
  // Cutting affects the project in memory; the file on disk is not rewritten.
  EXPECT_EQ(wg::testing::ReadFile(m.tmp / "big.sbp"), file);
}

TEST(MainController, ExportNameAndNewProject) {
  struct Case { const char* title; const char* name; } cases[] = {
      {"My Bar: v1.2", "mybarv12"}, {"", "untitled"}, {"A\\B,\"c/d\"", "a\\bcd"}};
  for (const Case& c : cases) EXPECT_EQ(MainController::ExportDialogName(c.title), c.name);
  Main m;
  // The extra layer shows whether the project was replaced: two layers after No, one after the
  // second call, which the empty queue answers with Yes.
  m.c.project().buttonLayers.AddLayer("X", false);
  m.c.project().button.fclr1.h = 12;
  m.c.Tick();
  const int counted = m.c.changes();
  ASSERT_GT(counted, 0);
  m.dialogs.answers = {false};
  m.c.NewProject();
  EXPECT_EQ(m.c.project().buttonLayers.lnum, 2);
  m.c.NewProject();
  EXPECT_EQ(m.c.project().buttonLayers.lnum, 1);
  EXPECT_EQ(m.c.changes(), counted) << "making new counts nothing";
}

// Work the user made since the project was last loaded, saved or made new is discarded only
// after a Yes, by each command that would discard it; a project without such work is never
// asked about.
TEST(MainController, DiscardingWorkAsksFirst) {
  Main m;
  const std::string file = m.tmp / "kept.sbp";
  m.dialogs.savePath = file;
  m.dialogs.openPath = file;
  const int captions = m.forms[kPageText]->FindControl("btnt")->id;
  // Changes only the fake window; the project sees the text once a tick has read the control.
  auto type = [&](const std::string& text) { m.ports[kPageText].windows[captions].text = text; };
  // The start with the library left, and the forms' refresh ticks after it: nothing to ask.
  for (int tick = 0; tick < 3; ++tick) m.c.Tick();
  EXPECT_FALSE(m.c.HasUnsavedWork());
  type("Saved");
  m.c.SaveAs();
  bool closes = false;
  const struct {
    const char* name;
    std::function<void()> run;
  } commands[] = {
      {"New Project", [&] { m.c.NewProject(); }},
      {"New From Template", [&] { m.c.NewFromTemplate(); }},
      {"Load Project", [&] { m.c.LoadProject(); }},
      {"Exit", [&] { closes = m.c.CanClose(); }},
  };
  // Each command runs twice: on a clean project, where it must not ask, and with unread text,
  // where it must ask once and obey the No.
  for (const auto& c : commands) {
    m.c.LoadProject();  // a load leaves nothing to ask about
    // The load above may itself ask about the last round's text, with Yes as the default answer;
    // those questions are not the ones under test.
    m.dialogs.asked.clear();
    c.run();
    EXPECT_TRUE(m.dialogs.asked.empty()) << c.name << " asks about a project just loaded";
    closes = false;
    // One pasted line, not yet read by a tick: asked, and No keeps it.
    type("Saved\nPasted");
    m.dialogs.answers = {false};
    c.run();
    EXPECT_EQ(m.dialogs.asked, std::vector<std::string>{kMsgDiscard}) << c.name;
    // The control's bare LF arrives in the project as CR LF, which also shows that the command
    // ticked before asking.
    EXPECT_EQ(m.c.project().captions, "Saved\r\nPasted") << c.name;
    EXPECT_FALSE(closes);
  }
  // Yes discards.
  m.dialogs.answers = {true};
  EXPECT_TRUE(m.c.CanClose());

  // A template applied from the File menu is work: New Project and Exit ask, and No keeps its
  // look. The look the start-up library gave is not.
  m.c.LoadProject();
  m.dialogs.templateApplies = true;
  // Nothing is unsaved after the load, so this asks nothing, and the radius drops by 5 without
  // becoming part of the unchanged copy.
  m.c.NewFromTemplate();
  const int32_t look = m.c.project().button.radius;
  EXPECT_NE(look, Project{}.button.radius);
  m.dialogs.asked.clear();
  m.dialogs.answers = {false, false};
  m.c.NewProject();
  EXPECT_FALSE(m.c.CanClose());
  EXPECT_EQ(m.dialogs.asked, (std::vector<std::string>{kMsgDiscard, kMsgDiscard}));
  EXPECT_EQ(m.c.project().button.radius, look);
  m.dialogs.templateApplies = false;
  // The same template at start-up gives the same radius, but Start marks the project unchanged
  // afterwards.
  Main started(true);
  EXPECT_EQ(started.c.project().button.radius, look);
  EXPECT_FALSE(started.c.HasUnsavedWork());

  // What is work: a layer added; what is not: a change taken back, a tab chosen, the numbers
  // the movie builds compute.
  m.c.LoadProject();
  m.c.ShowPage(kPageButton);
  m.c.DuplicateLayer();
  EXPECT_TRUE(m.c.HasUnsavedWork());
  m.c.SelectLayerTab(LayerTabs::Button, 1);
  // Removes the layer just added, which brings the set back to the loaded one; nbsx and keyfr1,
  // changed below, are left out of the comparison.
  m.c.RemoveLayer();
  m.c.SelectLayerTab(LayerTabs::Button, 0);
  m.c.project().nbsx += 7;
  m.c.project().keyfr1 = 3;
  EXPECT_FALSE(m.c.HasUnsavedWork());
  m.c.SaveAs();
  m.c.SelectLayerTab(LayerTabs::Button, 0);
  EXPECT_FALSE(m.c.HasUnsavedWork());
}

}  // namespace
}  // namespace barsmith
