// The template library and the export dialog under Xvfb, driven by their controls' ids.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/html/htmlwin.h>
#include <wx/webview.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "barsmith/movie/project_file.h"
#include "barsmith/movie/st_base.h"
#include "barsmith/ui/error_dlg.h"
#include "barsmith/ui/export_dlg.h"
#include "barsmith/ui/install_flash.h"
#include "barsmith/ui/main_dialogs.h"
#include "barsmith/ui/named_controls_for_tests.h"
#include "barsmith/ui/previews/player_scheme.h"
#include "barsmith/ui/tmp_dlg.h"
#include "common/ui/up_down.h"
#include "common/testing/temp_dir.h"
#include "common/ui/accessible.h"
#include "common/ui/testing/wx_test_environment.h"

namespace barsmith {
namespace {

// Hands the event straight to the window's handler and returns once that has run, so the result
// can be checked on the next line. No pointer or focus is needed. The window must exist:
// FindWindow gives null for an unknown id.
void Press(wxWindow* w) {
  wxCommandEvent e(wxEVT_BUTTON, w->GetId());
  e.SetEventObject(w);
  w->GetEventHandler()->ProcessEvent(e);
}

TEST(TmpDlg, StartsOnTheLastTemplateAndAppliesTheHueShiftWithThe239Wrap) {
  wg::testing::TempDir tmp{"bs_tmpdlg"};
  const std::string lib = std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib/";
  // Two templates in a folder of their own fix the list: "Aqua Glass" is entry 0 and "Mint Flat",
  // the last, is entry 1.
  for (const char* name : {"Aqua Glass.sbp", "Mint Flat.sbp"})
    std::filesystem::copy_file(lib + name, tmp / name);
  Project original;
  int changes = 0;
  // Read directly from the file, without the dialog, as the reference for the unshifted hue and
  // the captions.
  ASSERT_TRUE(ReadProject(tmp / "Mint Flat.sbp", original, changes).ok);
  // The same steps run twice, ended by Escape first and by the apply button second; only the
  // second may change the project.
  for (const bool apply : {false, true}) {
    Project project;
    const Project before = project;
    TmpDlg dialog(nullptr, tmp.str() + "/", 8 << 16);
    // Queued before Run, so it is executed inside the dialog's modal loop. Run returns only after
    // the press or the Escape at its end, which keeps the captured locals alive for it.
    dialog.CallAfter([&] {
      EXPECT_EQ(dialog.title(), "Mint Flat");
      EXPECT_EQ(dialog.list()->GetCount(), 2u);
      EXPECT_FALSE(dialog.part(0)->IsEnabled());
      EXPECT_EQ(wg::GetAccessibleInfo(dialog.FindWindow(1059)).name, "Cusomize Template,,,");
      ExpectNamed(&dialog, "TmpDlg");
      EXPECT_EQ(wg::GetAccessibleInfo(dialog.preview()->player()->View()).name, "Template Preview");
      // Another choice starts from unshifted colours.
      const Project noShift = dialog.mix();
      dialog.slider(1)->SetPos(40);
      EXPECT_TRUE(wg::testing::PumpUntil([&] { return !(dialog.mix() == noShift); }));  // the 30 ms timer takes it
      // SetSelection sends no event of its own, so the choice a user would make is built by hand,
      // with the index in SetInt.
      dialog.list()->SetSelection(0);
      wxCommandEvent choice(wxEVT_LISTBOX, dialog.list()->GetId());
      choice.SetEventObject(dialog.list());
      choice.SetInt(0);
      dialog.list()->GetEventHandler()->ProcessEvent(choice);
      EXPECT_EQ(dialog.title(), "Aqua Glass");
      // A new choice has to put the sliders back as well; otherwise the next timer tick could lay
      // the old shift over the new template.
      for (int i = 0; i < 3; ++i) EXPECT_EQ(dialog.slider(i)->Value(), 0) << i;
      dialog.list()->SetSelection(1);
      choice.SetInt(1);
      dialog.list()->GetEventHandler()->ProcessEvent(choice);
      EXPECT_EQ(dialog.title(), "Mint Flat");
      // Taken while the sliders stand at 0, so the wait below ends as soon as the shift has
      // reached the mix.
      const float unshifted = dialog.mix().button.fclr1.h;
      dialog.slider(0)->SetPos(50);
      // The 30 ms timer takes the new shift.
      EXPECT_TRUE(wg::testing::PumpUntil([&] { return dialog.mix().button.fclr1.h != unshifted; }));
      if (apply) {
        Press(dialog.FindWindow(1059));
        // The main window's poll runs until the loop has ended: the project changes after it.
        EXPECT_TRUE(project == before) << "applied while the dialog's loop still runs";
      } else {
        // A wxDialog sees Escape as a char hook event, before the key goes to a control.
        wxKeyEvent escape(wxEVT_CHAR_HOOK);
        escape.m_keyCode = WXK_ESCAPE;
        escape.SetEventObject(&dialog);
        dialog.GetEventHandler()->ProcessEvent(escape);
      }
    });
    const int result = dialog.Run(project, true);
    if (!apply) {
      EXPECT_EQ(result, wxID_CANCEL);
      EXPECT_TRUE(project == before) << "Escape changes nothing";
      continue;
    }
    ASSERT_EQ(result, wxID_OK);
    // Slider position 50 is expected to shift the hue by 60. A sum above 239 goes round by taking
    // 239 off: a hue of 200 would give 260 and so 21.
    float expected = original.button.fclr1.h + 60.0f;
    if (expected > 239) expected -= 239;
    EXPECT_FLOAT_EQ(project.button.fclr1.h, expected);
    // Applying takes over the whole template, with its captions and layers, and not just the
    // shifted colours.
    EXPECT_EQ(project.captions, original.captions);
    EXPECT_GT(project.barLayers.lnum, 0);
    // Saved and read back, the shift stays.
    int changes = 1;
    ASSERT_TRUE(WriteProject(project, tmp / "custom.sbp", "custom", changes).ok);
    Project saved;
    ASSERT_TRUE(ReadProject(tmp / "custom.sbp", saved, changes).ok);
    EXPECT_FLOAT_EQ(saved.button.fclr1.h, expected);
  }
}

// The library opened again from the menu borrows the view of the first one, warm, so its first
// frame comes as fast as at start-up; between openings the view waits hidden outside them.
TEST(TmpDlg, EachOpeningBorrowsTheSameWarmViewAndDrawsInIt) {
  wg::testing::TempDir tmp{"bs_tmpdlg_warm"};
  std::filesystem::copy_file(std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib/Mint Flat.sbp",
                             tmp / "Mint Flat.sbp");
  // Lives across both openings, as the view has to outlast the dialog that borrows it.
  WxMainDialogs dialogs;
  dialogs.SetPreviews(tmp.str() + "/", 8 << 16);
  WebPlayer* first = nullptr;
  for (int opening = 0; opening < 2; ++opening) {
    int drawnBefore = -1;
    bool drawn = false;
    WebPlayer* player = nullptr;
    // The dialog is made inside RunTemplates, so there is none to queue on yet. The call goes to
    // the application and looks for the modal TmpDlg among the top-level windows once the loop
    // runs.
    wxTheApp->CallAfter([&] {
      TmpDlg* dialog = nullptr;
      for (wxWindow* w : wxTopLevelWindows)
        if (auto* d = dynamic_cast<TmpDlg*>(w); d && d->IsModal()) dialog = d;
      ASSERT_NE(dialog, nullptr);
      player = dialog->preview()->player();
      ASSERT_NE(player, nullptr);
      EXPECT_EQ(player->View()->GetParent(), dialog->preview());
      EXPECT_TRUE(player->View()->IsShown());
      // The count belongs to the view and goes on over both openings. The first time any frame
      // counts, even one drawn before this call; the second time a frame beyond those already
      // drawn is needed.
      drawnBefore = opening == 0 ? 0 : player->DrawnCount();
      drawn = wg::testing::PumpUntil([&] { return player->DrawnCount() > drawnBefore; });
      // Ended whether or not a frame came, so that RunTemplates returns and the missing frame is
      // reported outside the loop.
      dialog->EndModal(wxID_CANCEL);
    });
    Project project;
    EXPECT_FALSE(dialogs.RunTemplates(project, opening == 0));
    EXPECT_TRUE(drawn) << "opening " << opening;
    if (opening == 0) first = player;
    EXPECT_EQ(player, first) << "opening " << opening;
    ASSERT_NE(player, nullptr);
    // wxWidgets destroys child windows with their parent, so the view must have moved from the
    // dialog to the anchor before the dialog goes.
    EXPECT_EQ(player->View()->GetParent(), PlayerAnchor());
    EXPECT_FALSE(player->View()->IsShown());
  }
}

TEST(ExportDlg, SizesFollowTheExportRuleAndTheExportShowsItsSummary) {
  wg::testing::TempDir tmp{"bs_exportdlg"};
  // The export's page templates and script come from the data folder.
  std::filesystem::copy(std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib", tmp / "data");
  // Set before the dialog is made: its folder edit starts with a path that comes from
  // GetDocFolder.
  StBase::SetFolders(tmp / "data/", tmp / "docs/");
  Project project;
  int changes = 0;
  ASSERT_TRUE(ReadProject(std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib/Mint Flat.sbp", project, changes).ok);
  // The size edits start from these two fields, so values set by hand make the expected texts
  // known.
  project.nbsx = 480;
  project.nbsy = 40;
  // The literal is split after \x9C because "b" and "e" are hex digits and would be read as part
  // of the escape.
  project.captions = "\xC3\x9C" "ber caf\xC3\xA9\r\nTwo";  // "Über café": the summary shows it as typed
  ExportDlg dialog(nullptr, tmp.str() + "/", 8 << 16, project, "mint");
  // Shown without a modal loop, so the test can drive the controls in straight order.
  dialog.Show();
  ExpectNamed(&dialog, "ExportDlg");
  EXPECT_EQ(wg::GetAccessibleInfo(dialog.preview()->player()->View()).name, "Export Preview");
  EXPECT_EQ(dialog.sizeEdit(0)->GetValue(), "480");
  EXPECT_EQ(dialog.sizeEdit(1)->GetValue(), "40");
  EXPECT_EQ(dialog.folder()->GetValue().utf8_string(), StBase::GetDocFolder("mint"));
  // The up-down buttons step their edit's number.
  static_cast<wg::UpDown*>(dialog.FindWindow(1081))->Step(true);
  EXPECT_EQ(dialog.sizeEdit(0)->GetValue(), "481");
  static_cast<wg::UpDown*>(dialog.FindWindow(1082))->Step(false);
  EXPECT_EQ(dialog.sizeEdit(1)->GetValue(), "39");
  // A number typed above the top steps down from the top.
  dialog.sizeEdit(0)->SetValue("20000");
  static_cast<wg::UpDown*>(dialog.FindWindow(1081))->Step(false);
  // The step first brings 20000 to the top, 10000, and then takes one off. The export rule is
  // different: it would turn 20000 into 1000.
  EXPECT_EQ(dialog.sizeEdit(0)->GetValue(), "9999");
  // The preview follows the export rule for the text as typed, and an empty edit counts as a
  // number below 10. The last case leaves 300 in the edit for the export further down.
  const struct {
    const char* text;
    int shown;
  } cases[] = {{"5", 10}, {"20000", 1000}, {"", 10}, {"300", 300}};
  for (const auto& c : cases) {
    dialog.sizeEdit(0)->SetValue(c.text);
    EXPECT_EQ(dialog.PreviewSize().x, c.shown) << c.text;
  }
  // A folder that cannot be made: its check's report goes to the log, the dialog stays as it
  // was.
  InstallFailureReport();
  // With a plain file in this place, "plain/web" cannot be made as a folder.
  std::ofstream(tmp / "plain") << "a file";
  // Set only around this one press, and before it, since the report is written while the press is
  // handled.
  setenv("WG_MESSAGE_LOG", (tmp / "messages.txt").c_str(), 1);
  dialog.folder()->ChangeValue(wxString::FromUTF8(tmp / "plain/web"));
  Press(dialog.save());
  unsetenv("WG_MESSAGE_LOG");
  EXPECT_FALSE(dialog.exported());
  std::ifstream log(tmp / "messages.txt");
  const std::string logged{std::istreambuf_iterator<char>(log), {}};
  EXPECT_NE(logged.find("Please email this error message"), std::string::npos) << logged;
  // Label, edit and preview unchanged mean that the user can correct the folder and press again,
  // which the next step does in the same dialog.
  EXPECT_EQ(dialog.save()->GetLabel(), "Save NavBar Files...");
  EXPECT_TRUE(dialog.sizeEdit(0)->IsEnabled());
  EXPECT_TRUE(dialog.preview()->IsShown());
  dialog.folder()->ChangeValue(wxString::FromUTF8(tmp / "web"));
  Press(dialog.save());
  ASSERT_TRUE(dialog.exported());
  EXPECT_TRUE(std::filesystem::exists(tmp / "web/mint.swf"));
  // The button has a second role after a successful export, and the size can no longer be edited.
  EXPECT_EQ(dialog.save()->GetLabel(), "Close Window...");
  EXPECT_FALSE(dialog.sizeEdit(0)->IsEnabled());
  ASSERT_NE(dialog.summary(), nullptr);
  // The summary is a web view where one can be made, loaded in the background.
  const wxString typed = wxString::FromUTF8("\xC3\x9C" "ber caf\xC3\xA9");
  // Reads the shown text from whichever window was made. While a web view is still loading it
  // gives an empty text, so the wait below simply asks again.
  auto summaryText = [&] {
    wxString text;
    if (auto* view = dynamic_cast<wxWebView*>(dialog.summary())) {
      if (!view->IsBusy()) view->RunScript("document.body ? document.body.innerText : ''", &text);
      return text;
    }
    if (auto* page = dynamic_cast<wxHtmlWindow*>(dialog.summary())) text = page->ToText();
    return text;
  };
  EXPECT_TRUE(wg::testing::PumpUntil([&] { return summaryText().Contains(typed); })) << summaryText().utf8_string();
  ExpectNamed(&dialog, "ExportDlg");
  // The second press closes the dialog.
  dialog.Hide();
  // The button can end only a modal run, so the window is hidden and started again as modal, with
  // the press queued before the loop begins.
  dialog.CallAfter([&] { Press(dialog.save()); });
  // Closing gives wxID_CANCEL even after a successful export; exported() is what tells that files
  // were written.
  EXPECT_EQ(dialog.ShowModal(), wxID_CANCEL);
}

TEST(InstallFlash, ACutShortPlayerFileShowsTheDownloadPageIntactNever) {
  wg::testing::TempDir tmp{"bs_install"};
  std::filesystem::copy(std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib", tmp / "data");
  StBase::SetFolders(tmp / "data/", tmp / "docs/");
  // Asked for before WG_PLAYER_DIR changes, because the variable is later set back to this folder.
  const std::string bundled = PlayerFolder();
  // A copy, so that cutting the host page short leaves the bundled player whole for other tests.
  std::filesystem::copy(bundled, tmp / "player", std::filesystem::copy_options::recursive);
  setenv("WG_PLAYER_DIR", (tmp / "player").c_str(), 1);
  // With the complete copy no dialog is needed, which shows that the result below comes from the
  // shortened file alone.
  EXPECT_FALSE(InstallFlash::RunIfNeeded(nullptr, ProbePlayer()));
  const std::string host = tmp / "player/host.html";
  std::filesystem::resize_file(host, std::filesystem::file_size(host) / 2);
  const PlayerCheck check = ProbePlayer();
  // Put back as soon as the probe is done, before the dialog is made, so that the shortened copy
  // is used for this one probe only.
  setenv("WG_PLAYER_DIR", bundled.c_str(), 1);
  // The probe still gives created as 1 and only major falls to 0; the dialog is built from this
  // result.
  EXPECT_EQ(check.created, 1);
  EXPECT_EQ(check.major, 0);
  InstallFlash dialog(nullptr, check);
  EXPECT_EQ(dialog.GetTitle(), "Download Abobe Flash Player");
  EXPECT_EQ(wg::GetAccessibleInfo(dialog.FindWindow(1118)).name, "Download Now !");
  ExpectNamed(&dialog, "InstallFlash");
  std::ifstream in(tmp / "data/fupage.html");
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  // The closing quote is part of the search, so the value must end exactly there and a longer one
  // would not match.
  EXPECT_NE(page.find("q=FLASH-RES1VN0IE\""), std::string::npos) << page;
}

}  // namespace
}  // namespace barsmith
