// The editing pages over a port without windows: enable rules, filter starting values, the
// colour lists' dialog item, the text colours, the face list, the effect presets, layer names.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include "barsmith/app/btn_form.h"
#include "barsmith/app/fake_form_port.h"
#include "barsmith/app/font_list.h"
#include "barsmith/app/layer_name_check.h"
#include "barsmith/app/mo_form.h"
#include "barsmith/app/page_forms.h"
#include "barsmith/app/project_fields.h"
#include "barsmith/app/text_form.h"
#include "barsmith/movie/effect_file.h"
#include "barsmith/movie/project.h"
#include "barsmith/movie/record_fields.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"

namespace barsmith {
namespace {

// Stands in for the main window and records what the pages ask of it. EffectName answers with
// `name`, which starts empty and so acts as Cancel until a test sets it.
struct FakeHost : PageHost {
  std::vector<int> colors;
  std::vector<std::string> messages;
  std::optional<std::string> name;
  void DefineColors(int n) override { colors.push_back(n); }
  std::optional<std::string> EffectName() override { return name; }
  void Message(const std::string& t) override { messages.push_back(t); }
};

// A form on a fake port, bound to `record`, chosen and read by key.
struct Page {
  FakeFormPort port;
  ProForm& form;
  explicit Page(ProForm& f) : form(f) {}
  const ControlDescriptor& C(const char* key) { return *form.FindControl(key); }
  bool Enabled(const char* key) { return port.windows[C(key).id].enabled; }
  // OnSelection receives just the control's id, so the item has to be in the port before the form
  // is told to look.
  void Choose(const char* key, int item) {
    port.Select(C(key).id, item);
    form.OnSelection(C(key).id);
  }
  // Gives one digit per key in the order of the list: for "angle,dist,strn" with just dist enabled
  // it returns "010". A string_view need not end in a zero byte, hence the std::string made for
  // each call of Enabled.
  std::string EnabledKeys(std::string_view keys) {
    std::string on;
    for (std::string_view k : ProForm::SplitNames(keys)) on += Enabled(std::string(k).c_str()) ? '1' : '0';
    return on;
  }
};

constexpr const char* kFilterKeys = "fnc,fci,fblur,fstrn,fangle,fdist,inner,ko,ontop";

TEST(BtnForm, FilterChoicesSetStartingValuesAndEnableTheirControls) {
  FakeHost host;
  BtnForm form(0, host);
  LayerRecord layer = NewLayerRecord(false);
  form.SetObject(&layer, LayerRecordFields());
  Page page(form);
  form.Create(page.port);
  EXPECT_EQ(page.EnabledKeys(kFilterKeys), "000000000");

  page.Choose("ftype", 3);  // Glow
  // The extra parentheses keep the commas inside the braces from being taken as separators of
  // macro arguments.
  EXPECT_EQ((std::array{layer.fblur, layer.fstrn, layer.fangle, layer.fdist, layer.fnc, layer.fci, layer.inner, layer.ko, layer.ontop}),
            (std::array{20, 50, 45, 30, 1, 20, 0, 0, 0}));
  // Read against kFilterKeys, Glow leaves fangle, fdist and ontop disabled, yet fangle and fdist
  // have still received 45 and 30 above.
  EXPECT_EQ(page.EnabledKeys(kFilterKeys), "111100110");
  EXPECT_EQ(page.port.windows[page.C("fblur").id].slider, 20);

  // Set by hand so that the 0 expected below has to come from the Bevel choice; after Glow it was
  // 0 already.
  layer.ontop = 1;
  page.Choose("ftype", 4);  // Bevel
  EXPECT_EQ((std::array{layer.fblur, layer.fstrn, layer.fangle, layer.fdist, layer.fci, layer.ontop}),
            (std::array{30, 50, 45, 5, 100, 0}));
  EXPECT_EQ(page.EnabledKeys(kFilterKeys), "111111111");

  page.Choose("ftype", 0);  // None keeps the values
  EXPECT_EQ(layer.fblur, 30);
  EXPECT_EQ(page.EnabledKeys(kFilterKeys), "000000000");
  // The choice itself has to stay usable, or a filter could not be picked again after None.
  EXPECT_TRUE(page.Enabled("ftype"));

  // A layer bound with Blur Layer shows only the blur, its values untouched.
  LayerRecord blur = NewLayerRecord(false);
  // The type is written into the record instead of being chosen, so OnSelection does not run and
  // no starting values may appear: fblur keeps 7 and fstrn 0.
  blur.ftype = 2;
  blur.fblur = 7;
  form.SetObject(&blur, LayerRecordFields());
  form.Refresh(1);
  EXPECT_EQ(page.EnabledKeys(kFilterKeys), "001000000");
  EXPECT_EQ(blur.fblur, 7);
  EXPECT_EQ(blur.fstrn, 0);
}

TEST(BtnForm, FillTypeStrokeAndDefineColors) {
  FakeHost host;
  BtnForm form(1, host);
  LayerRecord layer = NewLayerRecord(true);
  form.SetObject(&layer, LayerRecordFields());
  Page page(form);
  form.Create(page.port);
  EXPECT_EQ(page.port.windows.begin()->second.plan.text, "Layer Size (% of bar size) - NavBar Image Layers");
  struct Case {
    int type;
    const char* enabled;  // nc1,ac1,nc2,ac2,grot,gscl
  };
  for (Case c : {Case{0, "000000"}, Case{1, "110000"}, Case{2, "111111"}}) {
    page.Choose("type", c.type);
    EXPECT_EQ(page.EnabledKeys("nc1,ac1,nc2,ac2,grot,gscl"), c.enabled) << c.type;
  }
  // A checkbox takes another way than a list: nothing calls OnSelection here, and Poll picks up
  // the new state.
  page.port.SetChecked(page.C("stroke").id, true);
  form.Poll();
  EXPECT_EQ(page.EnabledKeys("swidth,nsc,asc"), "111");

  // Item 4 opens the colour dialog instead of being stored: the variable and the list both end at
  // 3, and the host gets one DefineColors(1) per key.
  for (const char* key : {"nc1", "nsc", "fnc"}) {
    page.Choose(key, 4);
    EXPECT_EQ(*page.C(key).ivar, 3) << key;
    EXPECT_EQ(page.port.Selection(page.C(key).id), 3) << key;
  }
  EXPECT_EQ(host.colors, (std::vector<int>{1, 1, 1}));
}

TEST(TextForm, ColoursShadowAndFaces) {
  FakeHost host;
  TextForm form(host, MakeFontList({"DejaVu Sans", "Arial Black", "liberation Sans", "A Face Whose Name Is Longer Than 31"}));
  Project project;
  project.NewProject();
  project.text.nclr = 0;
  // 33 differs from the 0 that choosing nclr 0 sets further down, so a Create that applied the
  // choice's intensity would be noticed.
  project.text.iclr = 33;
  project.text.shad = 0;
  form.SetObject(&project.text, TextBlockFields());
  form.SetObject(1, &project, ProjectFormFields());
  Page page(form);
  form.Create(page.port);
  EXPECT_EQ(project.text.iclr, 33) << "a refresh leaves the intensity";
  EXPECT_EQ(page.EnabledKeys("angle,dist,strn"), "000");
  // "Arial" is not installed: it is listed, kept and not confused with "Arial Black".
  const int fnt = page.C("fnt").id;
  EXPECT_EQ(page.port.windows[fnt].plan.items, (std::vector<std::string>{"Arial", "Arial Black", "DejaVu Sans", "liberation Sans"}));
  EXPECT_EQ(page.port.ItemText(fnt, page.port.Selection(fnt)), "Arial");
  // Poll copies what the controls show back into the record, so a wrong selection in the face list
  // would overwrite the stored name here.
  form.Poll();
  EXPECT_STREQ(project.text.fnt, "Arial");

  struct Case {
    int nclr, iclr;
  };
  // A choice sets its own intensity and the slider follows. Item 4 is the dialog's: it ends as
  // nclr 3 with 50, like the round before it, and it alone reaches DefineColors.
  for (Case c : {Case{1, 100}, Case{2, 50}, Case{0, 0}, Case{3, 50}, Case{4, 50}}) {
    page.Choose("nclr", c.nclr);
    EXPECT_EQ(project.text.iclr, c.iclr) << c.nclr;
    EXPECT_EQ(page.port.windows[page.C("iclr").id].slider, c.iclr);
  }
  EXPECT_EQ(project.text.nclr, 3);
  EXPECT_EQ(host.colors, std::vector<int>{1});

  page.port.SetChecked(page.C("shad").id, true);
  form.Poll();
  EXPECT_EQ(page.EnabledKeys("angle,dist,strn"), "111");
}

// Reads the fonts of the machine the test runs on, so the three families named here have to be
// installed there.
TEST(FontList, InstalledFamiliesOnceSortedAndShort) {
  const std::vector<std::string>& fonts = InstalledFontList();
  ASSERT_FALSE(fonts.empty());
  for (const char* family : {"DejaVu Sans", "Liberation Sans", "Liberation Serif"}) {
    EXPECT_EQ(std::count(fonts.begin(), fonts.end(), family), 1) << family;
  }
  // Feeding the list through MakeFontList again must change nothing, which shows that it is
  // already sorted, free of repeats and within the length limit.
  EXPECT_EQ(MakeFontList(fonts), fonts);
  for (const std::string& f : fonts) EXPECT_LE(f.size(), kMaxFaceBytes);
}

// Holds what a preset page needs. Open is separate from construction so that a test can first put
// values into the project or preset files into the folder.
struct MoverPage {
  wg::testing::TempDir dir{"bs_effects"};
  // Initialised from `dir`, so it must stay declared after it. The slash is needed because file
  // names are appended directly.
  std::string folder = dir.str() + "/";
  FakeHost host;
  Project project;
  std::unique_ptr<MoForm> form;
  FakeFormPort port;
  void Open() {
    form = std::make_unique<MoForm>(host, folder);
    form->SetObject(&project.effect, EffectBlockFields());
    form->SetObject(1, &project, ProjectFormFields());
    form->Create(port);
  }
  int Id(const char* key) { return form->FindControl(key)->id; }
  void Choose(int item) {
    port.Select(Id("effsel"), item);
    form->OnSelection(Id("effsel"));
  }
  void Type(const char* key, const std::string& text) {
    port.SetText(Id(key), text);
    form->Poll();
  }
};

// Takes one preset through saving, resetting, loading, editing and a failed load; the steps build
// on each other, so their order matters.
TEST(MoForm, TimesPresetsAndTheLoadedMark) {
  MoverPage m;
  m.project.effect.fps = 30;
  m.Open();
  // The values fit 10000 / fps cut to whole numbers, 333 for 30 and 400 for 25, with tout at half
  // of that, 166.
  EXPECT_EQ(m.form->tover(), 333);
  EXPECT_EQ(m.form->tout(), 166);
  m.Type("fps", "25");
  EXPECT_EQ(m.form->tover(), 400);

  m.project.effect.btr = 1;
  std::strcpy(m.project.effect.btrv, "0,100");
  m.host.name = "Fade";
  m.form->OnClick(m.Id("save"));
  const std::string file = m.folder + "Fade.sme";
  ASSERT_EQ(std::filesystem::file_size(file), 484u);
  EXPECT_EQ(m.port.ItemCount(m.Id("effsel")), 2);
  // Names are matched without regard to case, so this save goes to the listed Fade.sme: the list
  // stays at the prompt plus one preset and no second file appears.
  m.host.name = "FADE";  // the listed spelling
  m.form->OnClick(m.Id("save"));
  EXPECT_EQ(m.port.ItemCount(m.Id("effsel")), 2);
  EXPECT_FALSE(std::filesystem::exists(m.folder + "FADE.sme"));
  for (const char* bad : {"", "../x"}) {
    m.host.name = bad;
    m.form->OnClick(m.Id("save"));
    EXPECT_EQ(m.host.messages.back(), "File could not be saved: " + m.folder + bad + ".sme\nPossible reason: Invalid file name entered");
  }
  EXPECT_EQ(m.port.ItemCount(m.Id("effsel")), 2);

  // Item 0 resets the effect to its defaults, so the values found after Choose(1) must have come
  // from the file.
  m.Choose(0);
  EXPECT_EQ(m.project.effect, EffectBlock{});
  m.Choose(1);
  EXPECT_EQ(m.project.effect.btr, 1);
  EXPECT_STREQ(m.project.effect.btrv, "0,100");
  EXPECT_TRUE(m.form->loaded());
  // A poll without an edit must keep the loaded mark. The fps typed below clears it and moves the
  // list to item 0, but without the reset that choosing item 0 brings, so fps stays 20.
  m.form->Poll();
  EXPECT_EQ(m.form->effectName(), "Fade");
  m.Type("fps", "20");
  EXPECT_FALSE(m.form->loaded());
  EXPECT_EQ(m.port.Selection(m.Id("effsel")), 0);
  m.form->Poll();
  EXPECT_EQ(m.form->effectName(), "Please Select...");
  EXPECT_EQ(m.project.effect.fps, 20);

  // A truncated file is reported and changes nothing.
  std::vector<uint8_t> bytes = SerialiseEffect(EffectBlock{});
  // Puts 100 of the 484 bytes over the file saved above, so item 1 still leads to it.
  ASSERT_TRUE(wg::testing::WriteFile(file, std::string(bytes.begin(), bytes.begin() + 100)));
  const EffectBlock before = m.project.effect;
  m.Choose(1);
  EXPECT_EQ(m.host.messages.back(), "File could not be opened by this version of the software");
  EXPECT_EQ(m.project.effect, before);
}

TEST(MoForm, ListHoldsAtMost98SortedPresetsAndValueEditsTake99Characters) {
  MoverPage m;
  for (int i = 0; i < 100; ++i) {
    char name[16];
    // Written in falling order, from e099.SME to e000.sme, and with both spellings of the
    // extension, so a sorted list cannot come from the order of creation.
    std::snprintf(name, sizeof name, "e%03d.%s", 99 - i, i % 2 ? "sme" : "SME");
    ASSERT_TRUE(wg::testing::WriteFile(m.folder + name, std::string(reinterpret_cast<const char*>(SerialiseEffect(EffectBlock{}).data()), 484)));
  }
  m.Open();
  const int sel = m.Id("effsel");
  // The prompt plus 98 presets. e098 and e099 are the two left out, so the cut is made after
  // sorting.
  ASSERT_EQ(m.port.ItemCount(sel), 99);
  EXPECT_EQ(m.port.ItemText(sel, 0), "Please Select...");
  EXPECT_EQ(m.port.ItemText(sel, 1), "e000");
  EXPECT_EQ(m.port.ItemText(sel, 98), "e097");
  m.Type("btrv", std::string(150, '5'));
  EXPECT_EQ(std::string(m.project.effect.btrv), std::string(99, '5'));
}

TEST(LayerName, LengthAndDuplicates) {
  LayerSet set;
  set.AddLayer("LID0", false);
  set.AddLayer("MOVER", false);
  struct Case {
    const char* name;
    const char* problem;  // "" for none
  };
  // The limit of 10 counts bytes, so six two-byte characters already fail. Existing names are
  // compared with case, which lets "lid0" pass beside LID0, and an empty name raises no problem
  // here.
  const Case cases[] = {
      {"LID0", "Layer with name LID0 is already exist. Please enter different name"},
      {"MOVER", "Layer with name MOVER is already exist. Please enter different name"},
      {"lid0", ""},
      {"", ""},
      {"0123456789", ""},
      {"0123456789A", "Layer name is too long. Please enter different name"},
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", ""},                  // 5 characters, 10 bytes
      {"\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9", "Layer name is too long. Please enter different name"},  // 12 bytes
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LayerNameProblem(c.name, set).value_or(""), c.problem) << c.name;
  }
}

}  // namespace
}  // namespace barsmith
