/*
 * Checks the template functions against real files in a temporary folder: the colour arithmetic,
 * the sorted list, failed reads, the choice of parts and the final apply. Template builds the
 * projects, which are serialised to disk to act as templates or passed directly as the current
 * project. Hue and captions differ between the two sides, so a result shows which project a part
 * came from.
 */
#include "barsmith/app/template_mix.h"

#include <gtest/gtest.h>

#include "barsmith/app/test_folder.h"
#include "barsmith/movie/project_file.h"

namespace barsmith {
namespace {

// Each row gives a colour, the shifts and the result. Hue 50 shifted by -100 goes to 50 - 120 =
// -70 and wraps to 169; 140 shifted by 50 reaches 200 and needs no wrap. Lightness 200 shifted by
// 50 would be 320 and stops at 240.
TEST(TemplateMix, ShiftsWrapHueAt239AndClampSaturationAndLightness) {
  struct Case {
    wg::HslColor in;
    TemplateShifts shifts;
    wg::HslColor out;
  } cases[] = {
      {{200, 100, 100}, {100, 0, 0}, {81, 100, 100}},
      {{50, 100, 100}, {-100, 0, 0}, {169, 100, 100}},
      {{140, 100, 100}, {50, 0, 0}, {200, 100, 100}},
      {{200, 100, 100}, {50, 0, 0}, {21, 100, 100}},
      {{100, 100, 200}, {0, 0, 50}, {100, 100, 240}},
      {{100, 240, 100}, {0, -100, 0}, {100, 0, 100}},
      {{100, 100, 100}, {10, 0, 0}, {112, 100, 100}},
  };
  for (const Case& c : cases) {
    wg::HslColor got = c.in;
    ShiftColor(got, c.shifts);
    EXPECT_FLOAT_EQ(got.h, c.out.h) << c.in.h << " by " << c.shifts.hue;
    EXPECT_FLOAT_EQ(got.s, c.out.s);
    EXPECT_FLOAT_EQ(got.l, c.out.l);
  }
}

// Starts from NewProject, so the button set already has a layer and "B2" makes it two, the count
// the tests below expect.
Project Template(float hue, const char* captions) {
  Project p;
  p.NewProject();
  p.buttonLayers.AddLayer("B2", false);
  p.button.fclr1 = {hue, 200, 100};
  p.effect.fps = 30;
  p.text.size = 17;
  p.captions = captions;
  return p;
}

TEST(TemplateMix, ListIsSortedWithoutCaseAndStartsOnItsLastTitle) {
  TestFolder dir;
  // The files are empty because listing looks at names only; notes.txt must be left out for its
  // extension.
  for (const char* name : {"beta.sbp", "Alpha.sbp", "gamma.sbp", "notes.txt"}) dir.Write(name, {});
  const auto titles = ListTemplates(dir.Dir());
  EXPECT_EQ(titles, (std::vector<std::string>{"Alpha", "beta", "gamma"}));
  EXPECT_EQ(StartTemplateTitle(titles), "gamma");
  EXPECT_EQ(StartTemplateTitle({}), "");
}

TEST(TemplateMix, ReadFailuresNameThePathAndLeaveAFreshProject) {
  TestFolder dir;
  auto bytes = SerialiseProject(Template(10, "A"));
  // The version is stored low byte first at offset 2. This stops the test if the layout moves, as
  // the next line would then patch some other byte.
  ASSERT_EQ(bytes[2] | bytes[3] << 8, 0x0103);
  bytes[2] = 0x04;  // version 0x104
  dir.Write("new.sbp", bytes);
  dir.Write("short.sbp", std::vector<uint8_t>(bytes.begin(), bytes.begin() + 40));
  const Project current = Template(70, "Current");
  const TemplateParts parts{true, true, false};
  // The empty title leads to a file that was not written, so it gets the cannot-open message; the
  // other two files open but do not parse.
  for (const char* title : {"", "new", "short"}) {
    const TemplateLoad load = LoadTemplate(dir.Dir(), title, current, parts, {});
    const std::string path = dir.Dir() + title + ".sbp";
    EXPECT_EQ(load.message, *title ? "Template could not be opened\n" + path
                                   : "File could not be opened: " + path);
    Project expected;
    // With the effects part unchecked, the current effect is merged in even after a failed read;
    // all else stays as in a fresh Project.
    expected.effect = current.effect;
    EXPECT_EQ(load.project, expected) << title;
  }
}

TEST(TemplateMix, UncheckedPartsComeFromTheCurrentProjectAndShiftsNeverPileUp) {
  TestFolder dir;
  dir.Write("t.sbp", SerialiseProject(Template(200, "Template")));
  const Project current = Template(100, "Current");
  // Button part kept: the current layers, and its colours shifted 12 with a shift of 10.
  TemplateLoad load = LoadTemplate(dir.Dir(), "t", current, {false, true, true}, {10, 0, 0});
  EXPECT_EQ(load.message, "");
  EXPECT_EQ(load.project.buttonLayers.lnum, 2);
  EXPECT_EQ(load.project.buttonLayers.lcur, 0);
  EXPECT_EQ(LayerName(load.project.buttonLayers.records[1]), "B2");
  EXPECT_FLOAT_EQ(load.project.button.fclr1.h, 112);
  // Captions belong to no check box, so they come from the template even when the button part does
  // not.
  EXPECT_EQ(load.project.captions, "Template");
  // Every part from the template; a second load with the same shift gives the same mix.
  load = LoadTemplate(dir.Dir(), "t", current, {}, {100, 0, 0});
  // 200 + 120 = 320, less 239.
  EXPECT_FLOAT_EQ(load.project.button.fclr1.h, 81);
  // Each load reads the file afresh, so the shift is applied to hue 200 again and not to the 81 of
  // the load before.
  EXPECT_EQ(LoadTemplate(dir.Dir(), "t", current, {}, {100, 0, 0}).project, load.project);
  // The effect block only.
  load = LoadTemplate(dir.Dir(), "t", current, {true, true, false}, {});
  EXPECT_EQ(load.project.effect, current.effect);
  EXPECT_FLOAT_EQ(load.project.button.fclr1.h, 200);
}

TEST(TemplateMix, ApplyTakesCaptionsOnlyAtStartUpAndLeavesNoLayerSetEmpty) {
  Project mix = Template(30, "Mix");
  mix.links = "https://example.com/mix";
  // Makes the apply copy an empty bar set over a filled one, which must end as the single layer
  // "LID0".
  mix.barLayers.Clear();
  for (bool startup : {true, false}) {
    // Built anew in each turn, so that the captions taken at start-up cannot show in the second
    // turn.
    Project current = Template(90, "Current");
    // Differs from the 17 in the mix, so equal text blocks prove a copy.
    current.text.size = 9;
    ApplyTemplate(current, mix, startup);
    EXPECT_EQ(current.button, mix.button);
    EXPECT_EQ(current.buttonLayers.lnum, 2);
    EXPECT_EQ(current.buttonLayers.lcur, 0);
    EXPECT_EQ(current.text, mix.text);
    EXPECT_EQ(current.captions, startup ? "Mix" : "Current");
    EXPECT_EQ(current.links == mix.links, startup);
    EXPECT_EQ(current.barLayers.lnum, 1);
    EXPECT_EQ(current.barLayers.lcur, 0);
    EXPECT_EQ(LayerName(current.barLayers.records[0]), "LID0");
  }
}

}  // namespace
}  // namespace barsmith
