// The six editing pages in the main window under Xvfb: controls driven by id, their enabled
// states as the accessibility tree reads them, a picture of each page, the colour dialog item,
// the font list's kept face, the effect presets, and the layer name dialog.
#include <gtest/gtest.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/textctrl.h>
#include <wx/timer.h>
#include <wx/imagpng.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <filesystem>

#include "barsmith/app/menu_commands.h"
#include "barsmith/app/pro_form.h"
#include "barsmith/movie/effect_file.h"
#include "barsmith/ui/effect_name_dlg.h"
#include "barsmith/ui/form_window.h"
#include "barsmith/ui/layer_name_dlg.h"
#include "barsmith/ui/main_dlg.h"
#include "barsmith/ui/slider2.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"
#include "common/ui/accessible.h"
#include "common/ui/color_bar.h"
#include "common/ui/gui_test_events.h"
#include "common/ui/message_box.h"
#include "common/ui/testing/screen_checks.h"
#include "common/ui/testing/wx_test_environment.h"

namespace barsmith {
namespace {

// Answers the main window's dialog requests without opening anything: messages are recorded in
// order, and effectName is returned to each request until a test changes it.
struct PageDialogs : WxMainDialogs {
  std::vector<std::string> messages;
  std::optional<std::string> effectName;
  void Message(const std::string& text) override { messages.push_back(text); }
  std::optional<std::string> EffectName() override { return effectName; }
  bool RunTemplates(Project&, bool) override { return false; }
  void CheckPlayer(const PlayerCheck&) override {}
  void Splash() override {}
};

// Runs a real main window on a temporary folder for one test. tmp is a member, so the folder is
// removed only after the destructor body has finished with the window.
struct Pages {
  wg::testing::TempDir tmp{"bs_pages_gui"};
  // Points into the object that was moved into the frame, so it must not be used once the frame is
  // deleted.
  PageDialogs* dialogs;
  MainDlg* frame;
  Pages() {
    auto d = std::make_unique<PageDialogs>();
    dialogs = d.get();
    frame = new MainDlg(tmp.str() + "/", std::move(d));
    frame->SetSize(1000, 760);
    frame->Show();
    EXPECT_TRUE(wg::testing::PumpUntilDrawn(frame));  // after the start-up the window queued
  }
  ~Pages() {
    // Destroy only queues the deletion of a top-level window, so the events are pumped until it is
    // really gone and cannot outlive the test.
    frame->Destroy();
    EXPECT_TRUE(wg::testing::PumpUntilDeleted(frame));
  }
  Project& project() { return frame->controller().project(); }
  FormWindow* Page(int page) {
    // Indexed by page number, so the order here must match the values of the page constants.
    static constexpr int kCommands[] = {ID_WND_SHAPE, ID_WND_BUTTON, ID_WND_TEXT, ID_WND_MOVER, ID_WND_BAR, ID_WND_NAVIMG};
    if (frame->controller().page() != page) frame->RunCommand(kCommands[page]);
    return frame->pageWindow(page);
  }
  wxWindow* C(int page, const char* key) { return Page(page)->ControlByKey(key); }
  void Choose(int page, const char* key, int item) {
    auto* c = static_cast<wxChoice*>(C(page, key));
    // SetSelection sends no event, so the choice event is built and sent by hand to make the
    // page's handlers run as they would for a user.
    c->SetSelection(item);
    wxCommandEvent e(wxEVT_CHOICE, c->GetId());
    e.SetEventObject(c);
    e.SetInt(item);
    c->ProcessWindowEvent(e);
  }
  void Type(int page, const char* key, const char* text) {
    static_cast<wxTextCtrl*>(C(page, key))->SetValue(wxString::FromUTF8(text));
    frame->controller().Tick();
  }
  void Tick(int page, const char* key, bool on) {
    // SetValue on a check box sends no event; the Tick that follows is what lets the controller
    // notice the new state.
    static_cast<wxCheckBox*>(C(page, key))->SetValue(on);
    frame->controller().Tick();
  }
  void Click(int page, const char* key) {
    wxWindow* b = C(page, key);
    wxCommandEvent e(wxEVT_BUTTON, b->GetId());
    e.SetEventObject(b);
    b->ProcessWindowEvent(e);
  }
  // '1' for each key whose control is enabled.
  std::string EnabledKeys(int page, std::string_view keys) {
    std::string on;
    // The digits follow the order of the keys, so "110" for "swidth,nsc,asc" would mean that only
    // asc is disabled. A key without a control would crash here, since the pointer is not tested.
    for (std::string_view k : ProForm::SplitNames(keys)) on += C(page, std::string(k).c_str())->IsEnabled() ? '1' : '0';
    return on;
  }
  std::string Value(int page, const char* key) { return wg::GetAccessibleInfo(C(page, key)).value.utf8_string(); }
};

constexpr const char* kFilterKeys = "fnc,fci,fblur,fstrn,fangle,fdist,inner,ko,ontop";

// Runs `steps` on the first modal dialog of type D that a timer finds (the timer runs inside
// modal loops too).
template <typename D>
struct WhenModal : wxTimer {
  std::function<void(D&)> steps;
  // The timer repeats every 20 ms until it finds its dialog. Create the object before the call
  // that opens the dialog, because that call does not return until the dialog closes.
  explicit WhenModal(std::function<void(D&)> s) : steps(std::move(s)) { Start(20); }
  void Notify() override {
    for (wxWindow* top : wxTopLevelWindows) {
      if (auto* d = dynamic_cast<D*>(top); d && d->IsModal()) {
        // Stopped before the steps run, because steps that process events could otherwise let the
        // timer fire again and start them a second time.
        Stop();
        steps(*d);
        // A return code of 0 means that nothing has ended the dialog yet. Ending it here keeps
        // ShowModal from blocking the test forever.
        if (d->GetReturnCode() == 0) d->EndModal(wxID_CANCEL);  // the steps left it open
        return;
      }
    }
  }
};

TEST(PageForms, EachPageShowsItsNamedControlsAndDrawsThem) {
  Pages p;
  const char* keep = std::getenv("WG_KEEP_SHOTS");
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  // Indexed by page number like kCommands; each entry is the prefix that the accessible ids on
  // that page must carry.
  static constexpr const char* kForms[] = {"ShapeForm", "BtnForm", "TextForm", "MoForm", "NavBarForm", "NavImgForm"};
  for (int page = 0; page < kPageCount; ++page) {
    FormWindow* w = p.Page(page);
    EXPECT_TRUE(wg::testing::PumpUntilDrawn(w));
    ASSERT_TRUE(w->IsShown()) << page;
    int named = 0;
    // The controls are not direct children of the form window: they sit one level down, in its
    // first child.
    for (wxWindow* c : w->GetChildren().front()->GetChildren()) {
      const wg::AccessibleInfo info = wg::GetAccessibleInfo(c);
      // rfind with position 0 can match only at the start, so this is a prefix test; the slash
      // keeps a longer form name from passing.
      EXPECT_EQ(info.id.rfind(std::string(kForms[page]) + "/", 0), 0u) << page << " " << info.id;
      named += !info.name.empty();
    }
    EXPECT_GT(named, 5) << page;
    // Something is drawn: the picture is not one flat colour.
    wxImage shot;
    EXPECT_TRUE(wg::testing::ScreenShows(w, [](const wxImage& img) {
      if (!img.IsOk() || img.GetWidth() * img.GetHeight() == 0) return ::testing::AssertionFailure() << "an empty picture";
      const unsigned char* px = img.GetData();
      // Each pixel is three bytes, so the scan starts at offset 3, the second pixel, and compares
      // each one with the first. One differing pixel is enough to pass.
      for (int i = 3; i < img.GetWidth() * img.GetHeight() * 3; i += 3)
        if (std::memcmp(px, px + i, 3) != 0) return ::testing::AssertionSuccess();
      return ::testing::AssertionFailure() << "all of it " << wg::testing::HexColour(wg::testing::PixelAt(img, 0, 0));
    }, &shot)) << page;
    ASSERT_TRUE(shot.IsOk());
    EXPECT_TRUE(shot.SaveFile(p.tmp / ("page" + std::to_string(page) + ".png"), wxBITMAP_TYPE_PNG));
    // The copy in the test's own folder goes away with it; setting WG_KEEP_SHOTS to an existing
    // folder keeps the pictures for viewing.
    if (keep) shot.SaveFile(std::string(keep) + "/page" + std::to_string(page) + ".png", wxBITMAP_TYPE_PNG);
  }
  // A new project's setup page.
  EXPECT_EQ(p.Value(kPageShape, "iw"), "120");
  EXPECT_EQ(p.Value(kPageShape, "ih"), "30");
  for (const char* corner : {"td", "tc", "ta", "tb"}) EXPECT_EQ(p.Value(kPageShape, corner), "Curved") << corner;
  EXPECT_FALSE(static_cast<wxCheckBox*>(p.C(kPageShape, "oval"))->GetValue());
  EXPECT_EQ(static_cast<Slider2*>(p.C(kPageShape, "radius"))->CaptionText(), "Coner Radius: 100%");
  for (const char* margin : {"lm", "tm", "rm", "bm"}) EXPECT_EQ(p.Value(kPageBar, margin), "10") << margin;
  EXPECT_EQ(p.Value(kPageBar, "bsp"), "5");
}

TEST(PageForms, NumbersAndListItemsShowWhole) {
  Pages p;
  for (int page = 0; page < kPageCount; ++page) {
    FormWindow* w = p.Page(page);
    p.frame->controller().Tick();  // the read-only fields are written by the poll
    EXPECT_TRUE(wg::testing::PumpUntilDrawn(w));
    for (const ControlDescriptor& d : w->form().Descriptors()) {
      wxWindow* c = w->Control(d.id);
      ASSERT_NE(c, nullptr) << d.key;
      const RowKind kind = d.row->kind;
      if (kind == RowKind::NumberEdit || kind == RowKind::NumberField) {
        auto* t = static_cast<wxTextCtrl*>(c);
        EXPECT_FALSE(t->GetValue().empty()) << page << " " << d.key;  // 0 is shown as 0
        // Compares the width the control would need for its present text, borders included, with
        // the width it has, so a number that is cut off fails.
        EXPECT_LE(t->GetSizeFromTextSize(t->GetTextExtent(t->GetValue()).x).x, t->GetSize().x) << page << " " << d.key;
      } else if (kind == RowKind::Combo || kind == RowKind::TextCombo || kind == RowKind::StringCombo) {
        // Each item: a new list holding only it asks for no more width than this one has.
        auto* list = static_cast<wxChoice*>(c);
        for (unsigned i = 0; i < list->GetCount(); ++i) {
          const wxString item = list->GetString(i);
          auto* alone = new wxChoice(list->GetParent(), wxID_ANY, wxDefaultPosition, wxDefaultSize, 1, &item);
          alone->SetFont(list->GetFont());
          EXPECT_LE(alone->GetBestSize().x, list->GetSize().x) << page << " " << d.key << " " << item;
          // Child windows are deleted at once by Destroy, so the probe lists do not pile up on the
          // page while the loop goes through long lists.
          alone->Destroy();
        }
      }
    }
  }
}

TEST(PageForms, TheReadValueFollowsTheUsersChoicesAndTyping) {
  Pages p;
  // "None" leaves the filter values as they are, so nothing refreshes the list.
  p.Choose(kPageButton, "ftype", 4);
  p.Choose(kPageButton, "ftype", 0);
  EXPECT_EQ(p.Value(kPageButton, "ftype"), "None");
  p.Choose(kPageShape, "td", 0);
  EXPECT_EQ(p.Value(kPageShape, "td"), "Straight");
  p.Type(kPageShape, "iw", "150");
  EXPECT_EQ(p.Value(kPageShape, "iw"), "150");
}

TEST(PageForms, FilterFillAndStrokeChoicesSetValuesAndEnabledStates) {
  Pages p;
  for (int page : {kPageButton, kPageNavImg}) {
    // A reference into the project, so the checks below read what each choice has just stored.
    // Both layer sets go through the same steps, each on its first record.
    LayerRecord& layer = (page == kPageButton ? p.project().buttonLayers : p.project().barLayers).records[0];
    p.Choose(page, "ftype", 3);  // Glow
    // Read against kFilterKeys: fnc, fci, fblur and fstrn are on, fangle and fdist off, inner and
    // ko on, ontop off. The angle and distance still receive values although their controls are
    // disabled.
    EXPECT_EQ(p.EnabledKeys(page, kFilterKeys), "111100110") << page;
    EXPECT_EQ((std::array{layer.fblur, layer.fstrn, layer.fangle, layer.fdist, layer.fnc, layer.fci}),
              (std::array{20, 50, 45, 30, 1, 20}));
    EXPECT_EQ(p.Value(page, "fnc"), "Solid White");
    p.Choose(page, "ftype", 4);  // Bevel
    EXPECT_EQ(p.EnabledKeys(page, kFilterKeys), "111111111") << page;
    // Bevel replaces the values Glow left: blur goes from 20 to 30, distance from 30 to 5 and fci
    // from 20 to 100.
    EXPECT_EQ((std::array{layer.fblur, layer.fdist, layer.fci}), (std::array{30, 5, 100}));
    EXPECT_EQ(static_cast<Slider2*>(p.C(page, "fci"))->CaptionText(), "Intensity: 100%");
    p.Choose(page, "ftype", 0);  // None keeps the values
    EXPECT_EQ(p.EnabledKeys(page, kFilterKeys), "000000000") << page;
    EXPECT_TRUE(p.C(page, "ftype")->IsEnabled());
    EXPECT_EQ((std::array{layer.fblur, layer.fdist, layer.fci}), (std::array{30, 5, 100}));
    p.Choose(page, "type", 1);  // Solid Color
    // With a solid colour only the first colour and its ac1 control stay enabled; the second pair,
    // grot and gscl are off.
    EXPECT_EQ(p.EnabledKeys(page, "nc1,ac1,nc2,ac2,grot,gscl"), "110000");
    p.Tick(page, "stroke", false);
    EXPECT_EQ(p.EnabledKeys(page, "swidth,nsc,asc"), "000");
    p.Tick(page, "stroke", true);
    EXPECT_EQ(p.EnabledKeys(page, "swidth,nsc,asc"), "111");
  }
}

// The colour dialog that "Define Colors..." opens: the item it starts on; closed by Cancel.
TEST(PageForms, DefineColorsOpensOnTheSecondColourAndStoresForegroundTwo) {
  Pages p;
  wxString started;
  // Must exist before Choose is called below, because Choose stays inside the dialog's modal loop
  // until this callback ends it.
  WhenModal<wg::ColorBar> cancel([&](wg::ColorBar& bar) {
    started = bar.Selector()->GetStringSelection();
    bar.EndModal(wxID_CANCEL);
  });
  p.Choose(kPageButton, "nsc", 4);
  EXPECT_EQ(started, "Foreground Color #2");
  EXPECT_EQ(p.Value(kPageButton, "nsc"), "Foreground #2");
  // The dialog was cancelled, yet the record holds 3, the value behind "Foreground #2": the choice
  // itself is stored whatever the dialog's answer.
  EXPECT_EQ(p.project().buttonLayers.records[0].nsc, 3);
  p.Choose(kPageText, "nclr", 1);  // Solid White
  EXPECT_EQ(static_cast<Slider2*>(p.C(kPageText, "iclr"))->CaptionText(), "Intensity: 100%");
}

TEST(PageForms, AFaceTheListLacksIsShownNamedAndKept) {
  Pages p;
  for (const char* face : {"Arial", "Nowhere Sans"}) {
    // Writing to the record goes round the form, so RefreshForms is needed before the list can
    // show the new face. "Nowhere Sans" plays the face that is not installed.
    std::strcpy(p.project().text.fnt, face);
    p.frame->controller().RefreshForms();
    auto* fonts = static_cast<wxChoice*>(p.C(kPageText, "fnt"));
    EXPECT_EQ(fonts->GetStringSelection(), face);
    EXPECT_EQ(p.Value(kPageText, "fnt"), face);
    // FindString returns the first match, here with case respected, so this also fails if the face
    // was added again below an entry that already had it.
    EXPECT_EQ(fonts->FindString(face, true), fonts->GetSelection());
    // A poll copies control values into the project; the face must survive that and not be
    // replaced by some other list entry.
    p.frame->controller().Tick();
    EXPECT_STREQ(p.project().text.fnt, face);
  }
}

TEST(PageForms, EffectPresetsSaveListLoadAndLetGo) {
  Pages p;
  EffectBlock& effect = p.project().effect;
  p.Type(kPageMover, "nover", "12");
  p.dialogs->effectName = "Slow";
  p.Click(kPageMover, "save");
  const std::string bytes = wg::testing::ReadFile(p.tmp / "Slow.sme");
  ASSERT_EQ(bytes.size(), 484u);
  // The length is given explicitly because the last byte is zero, and a string built without it
  // would stop at three bytes.
  EXPECT_EQ(bytes.substr(0, 4), std::string("\x37\x98\x01\x00", 4));
  auto* list = static_cast<wxChoice*>(p.C(kPageMover, "effsel"));
  p.dialogs->effectName = "SLOW";  // the listed spelling: one file, one item
  p.Click(kPageMover, "save");
  // The two items are the "Please Select..." prompt and the one preset; a second entry for the
  // other spelling would make it three.
  EXPECT_EQ(list->GetCount(), 2u);
  EXPECT_FALSE(std::filesystem::exists(p.tmp / "SLOW.sme"));
  // A name that leads out of the folder and an empty name must both end in a message, and neither
  // may add a list item.
  for (const char* bad : {"../x", ""}) {
    p.dialogs->effectName = bad;
    p.Click(kPageMover, "save");
    EXPECT_EQ(p.dialogs->messages.back().rfind("File could not be saved: ", 0), 0u) << bad;
  }
  EXPECT_EQ(list->GetCount(), 2u);
  // Moves the value away from the saved 12, so that finding 12 again after the choice proves that
  // it came from the file.
  p.Type(kPageMover, "nover", "3");
  p.Choose(kPageMover, "effsel", 1);
  EXPECT_EQ(effect.nover, 12);
  EXPECT_EQ(p.Value(kPageMover, "nover"), "12");
  EXPECT_EQ(list->GetStringSelection(), "Slow");
  p.Type(kPageMover, "fps", "20");
  // Editing a field after loading means the settings no longer match the preset, so the list falls
  // back to its prompt.
  EXPECT_EQ(list->GetStringSelection(), "Please Select...");
  // A cut file names the failure and changes nothing.
  ASSERT_TRUE(wg::testing::WriteFile(p.tmp / "Slow.sme", bytes.substr(0, 100)));
  p.Choose(kPageMover, "effsel", 1);
  EXPECT_EQ(p.dialogs->messages.back(), "File could not be opened by this version of the software");
  // The 20 typed before the failed load is still there: a file cut from 484 to 100 bytes must not
  // be applied in part.
  EXPECT_EQ(effect.fps, 20);
}

template <typename D>
int RunModalWith(D& dialog, std::function<void()> steps) {
  // The timer is armed before ShowModal blocks and fires inside its loop. The steps take no
  // argument because they reach the dialog through their own captures.
  WhenModal<D> run([&](D&) { steps(); });
  return dialog.ShowModal();
}

TEST(LayerNameDlg, RepeatedOrLongNamesKeepItOpenAndTheMouseOverBoxNamesMover) {
  wg::testing::TempDir tmp("bs_layer_name");
  const std::string log = tmp / "messages.txt";
  // Sends the message texts to a file, which is compared at the end; the variable is unset after
  // the dialog closes so that other tests do not inherit it.
  setenv("WG_MESSAGE_LOG", log.c_str(), 1);
  LayerSet set;
  set.AddLayer("LID0", true);
  set.AddLayer("Glass", false);
  LayerNameDlg dialog(nullptr, set, true, "LID2");
  EXPECT_EQ(dialog.edit()->GetValue(), "LID2");
  std::vector<bool> stayed;
  const int answer = RunModalWith(dialog, [&] {
    // The edit takes 10 characters; six two-byte ones are too long for the record.
    for (const char* name : {"Glass", "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"}) {
      dialog.edit()->ChangeValue(wxString::FromUTF8(name));
      dialog.TryOk();
      // A return code still at 0 shows that TryOk refused the name and left the dialog open.
      stayed.push_back(dialog.GetReturnCode() == 0);
    }
    dialog.edit()->ChangeValue("typed");
    dialog.mover()->SetValue(true);
    // Called by hand because SetValue on the box sends no event. Ticking must replace and lock the
    // name, and unticking must bring "typed" back.
    dialog.MoverClicked();
    EXPECT_EQ(dialog.edit()->GetValue(), "MOVER");
    EXPECT_FALSE(dialog.edit()->IsEnabled());
    dialog.mover()->SetValue(false);
    dialog.MoverClicked();
    EXPECT_EQ(dialog.edit()->GetValue(), "typed");
    EXPECT_TRUE(dialog.edit()->IsEnabled());
    // Differs from the existing "Glass" only in case and is accepted, so the check for repeated
    // names is case-sensitive.
    dialog.edit()->ChangeValue("glass");
    dialog.TryOk();
  });
  unsetenv("WG_MESSAGE_LOG");
  EXPECT_EQ(stayed, (std::vector<bool>{true, true}));
  EXPECT_EQ(answer, wxID_OK);
  EXPECT_EQ(dialog.name(), "glass");
  EXPECT_EQ(wg::testing::ReadFile(log),
            "Layer with name Glass is already exist. Please enter different name\n----\n"
            "Layer name is too long. Please enter different name\n----\n");
  // The third argument decides whether the mouse-over box is offered; with false it is hidden,
  // though mover() still returns it.
  LayerNameDlg barDialog(nullptr, set, false, "LID2");
  EXPECT_FALSE(barDialog.mover()->IsShown());
  EXPECT_EQ(wg::GetAccessibleInfo(dialog.mover()).id, "LayerName/1084");
}

TEST(EffectNameDlg, OkGivesTheTypedName) {
  EffectNameDlg dialog(nullptr);
  EXPECT_EQ(dialog.GetTitle(), "Save Mouse Over Effect");
  const int answer = RunModalWith(dialog, [&] {
    dialog.edit()->SetValue("Bounce");
    // Ends the dialog directly instead of pressing its button; name() must still give the typed
    // text after the dialog has closed.
    dialog.EndModal(wxID_OK);
  });
  EXPECT_EQ(answer, wxID_OK);
  EXPECT_EQ(dialog.name(), "Bounce");
  EXPECT_EQ(wg::GetAccessibleInfo(dialog.edit()).value, "Bounce");
}

}  // namespace
}  // namespace barsmith
