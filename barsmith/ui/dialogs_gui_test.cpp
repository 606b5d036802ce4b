// The template library and the export dialog under Xvfb, driven by their controls' ids.
#include <gtest/gtest.h>
#include <wx/button.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "barsmith/movie/project_file.h"
#include "barsmith/movie/st_base.h"
#include "barsmith/ui/export_dlg.h"
#include "barsmith/ui/install_flash.h"
#include "barsmith/ui/previews/player_scheme.h"
#include "barsmith/ui/tmp_dlg.h"
#include "common/testing/temp_dir.h"
#include "common/ui/accessible.h"
#include "common/ui/testing/wx_test_environment.h"

namespace barsmith {
namespace {

void Press(wxWindow* w) {
  wxCommandEvent e(wxEVT_BUTTON, w->GetId());
  e.SetEventObject(w);
  w->GetEventHandler()->ProcessEvent(e);
}

TEST(TmpDlg, StartsOnTheLastTemplateAndAppliesTheHueShiftWithThe239Wrap) {
  wg::testing::TempDir tmp{"bs_tmpdlg"};
  const std::string lib = std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib/";
  for (const char* name : {"Aqua Glass.sbp", "Mint Flat.sbp"})
    std::filesystem::copy_file(lib + name, tmp / name);
  Project original;
  int changes = 0;
  ASSERT_TRUE(ReadProject(tmp / "Mint Flat.sbp", original, changes).ok);
  for (const bool apply : {false, true}) {
    Project project;
    const Project before = project;
    TmpDlg dialog(nullptr, tmp.str() + "/", 8 << 16);
    dialog.CallAfter([&] {
      EXPECT_EQ(dialog.title(), "Mint Flat");
      EXPECT_EQ(dialog.list()->GetCount(), 2u);
      EXPECT_FALSE(dialog.part(0)->IsEnabled());
      EXPECT_EQ(wg::GetAccessibleInfo(dialog.FindWindow(1059)).name, "Cusomize Template,,,");
      dialog.slider(0)->SetPos(50);
      wg::testing::Pump(150);  // the 30 ms timer takes the new shift
      if (apply)
        Press(dialog.FindWindow(1059));
      else
        dialog.EndModal(wxID_CANCEL);
    });
    const int result = dialog.Run(project, true);
    if (!apply) {
      EXPECT_EQ(result, wxID_CANCEL);
      EXPECT_EQ(project.button.fclr1.h, before.button.fclr1.h);
      continue;
    }
    ASSERT_EQ(result, wxID_OK);
    float expected = original.button.fclr1.h + 60.0f;
    if (expected > 239) expected -= 239;
    EXPECT_FLOAT_EQ(project.button.fclr1.h, expected);
    EXPECT_EQ(project.captions, original.captions);
    EXPECT_GT(project.barLayers.lnum, 0);
  }
}

TEST(ExportDlg, SizesFollowTheExportRuleAndTheExportShowsItsSummary) {
  wg::testing::TempDir tmp{"bs_exportdlg"};
  // The export's page templates and script come from the data folder.
  std::filesystem::copy(std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib", tmp / "data");
  StBase::SetFolders(tmp / "data/", tmp / "docs/");
  Project project;
  int changes = 0;
  ASSERT_TRUE(ReadProject(std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib/Mint Flat.sbp", project, changes).ok);
  project.nbsx = 480;
  project.nbsy = 40;
  ExportDlg dialog(nullptr, tmp.str() + "/", 8 << 16, project, "mint");
  dialog.Show();
  EXPECT_EQ(dialog.sizeEdit(0)->GetValue(), "480");
  EXPECT_EQ(dialog.sizeEdit(1)->GetValue(), "40");
  EXPECT_EQ(dialog.folder()->GetValue().utf8_string(), StBase::GetDocFolder("mint"));
  const struct {
    const char* text;
    int shown;
  } cases[] = {{"5", 10}, {"20000", 1000}, {"", 10}, {"300", 300}};
  for (const auto& c : cases) {
    dialog.sizeEdit(0)->SetValue(c.text);
    EXPECT_EQ(dialog.PreviewSize().x, c.shown) << c.text;
  }
  dialog.folder()->ChangeValue(wxString::FromUTF8(tmp / "web"));
  Press(dialog.save());
  ASSERT_TRUE(dialog.exported());
  EXPECT_TRUE(std::filesystem::exists(tmp / "web/mint.swf"));
  EXPECT_EQ(dialog.save()->GetLabel(), "Close Window...");
  EXPECT_FALSE(dialog.sizeEdit(0)->IsEnabled());
  ASSERT_NE(dialog.summary(), nullptr);
}

TEST(InstallFlash, ACutShortPlayerFileShowsTheDownloadPageIntactNever) {
  wg::testing::TempDir tmp{"bs_install"};
  std::filesystem::copy(std::string(std::getenv("WG_SOURCE_DIR")) + "/data/lib", tmp / "data");
  StBase::SetFolders(tmp / "data/", tmp / "docs/");
  const std::string bundled = PlayerFolder();
  std::filesystem::copy(bundled, tmp / "player", std::filesystem::copy_options::recursive);
  setenv("WG_PLAYER_DIR", (tmp / "player").c_str(), 1);
  EXPECT_FALSE(InstallFlash::RunIfNeeded(nullptr, ProbePlayer()));
  const std::string host = tmp / "player/host.html";
  std::filesystem::resize_file(host, std::filesystem::file_size(host) / 2);
  const PlayerCheck check = ProbePlayer();
  setenv("WG_PLAYER_DIR", bundled.c_str(), 1);
  EXPECT_EQ(check.created, 1);
  EXPECT_EQ(check.major, 0);
  InstallFlash dialog(nullptr, check);
  EXPECT_EQ(dialog.GetTitle(), "Download Abobe Flash Player");
  EXPECT_EQ(wg::GetAccessibleInfo(dialog.FindWindow(1118)).name, "Download Now !");
  std::ifstream in(tmp / "data/fupage.html");
  const std::string page{std::istreambuf_iterator<char>(in), {}};
  EXPECT_NE(page.find("q=FLASH-RES1VN0IE\""), std::string::npos) << page;
}

}  // namespace
}  // namespace barsmith
