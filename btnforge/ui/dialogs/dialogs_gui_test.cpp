// The template bar, the settings sheet and the Batch Export and Save As Template dialogs
// under a real X server, driven through their accessible ids.
#include <gtest/gtest.h>
#include <wx/choice.h>
#include <wx/checkbox.h>
#include <wx/frame.h>
#include <wx/dataview.h>
#include <wx/notebook.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <cstdlib>
#include <filesystem>

#include "btnforge/app/document_controller.h"
#include "btnforge/app/language_table.h"
#include "btnforge/app/profile.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/text_params.h"
#include "btnforge/ui/dialogs/batch_export_dlg.h"
#include "btnforge/ui/dialogs/folder_dialog.h"
#include "btnforge/ui/dialogs/save_template_dlg.h"
#include "btnforge/ui/dialogs/settings_pages_ui.h"
#include "btnforge/ui/dialogs/settings_sheet.h"
#include "btnforge/ui/dialogs/template_bar.h"
#include "btnforge/ui/dialogs/template_list_box.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"
#include "common/ui/accessible.h"
#include "common/ui/testing/wx_test_environment.h"

namespace btnforge {
namespace {

namespace fs = std::filesystem;
using wg::testing::PumpUntil;
using wg::testing::PumpUntilDrawn;

// Searches depth first, the root included, and returns null when no window has the id.
wxWindow* FindById(wxWindow* root, const std::string& id) {
  if (wg::GetAccessibleInfo(root).id == id) return root;
  for (wxWindow* child : root->GetChildren()) {
    if (wxWindow* w = FindById(child, id)) return w;
  }
  return nullptr;
}

// A missing window and one of the wrong type both come back as null. The failure is recorded but
// does not stop the test, so a test that must not go on asserts the pointer itself.
template <class T>
T* Control(wxWindow* root, const std::string& id) {
  auto* w = dynamic_cast<T*>(FindById(root, id));
  EXPECT_NE(w, nullptr) << id;
  return w;
}

// Chooses entry index of a choice as the user would.
void Choose(wxChoice* choice, int index) {
  // SetSelection sends no event, so the one a user's choice would cause is built and sent by hand.
  // Without it the page's handlers would not run.
  choice->SetSelection(index);
  wxCommandEvent e(wxEVT_CHOICE, choice->GetId());
  e.SetInt(index);
  e.SetEventObject(choice);
  choice->GetEventHandler()->ProcessEvent(e);
}

// Returns the whole log so far. A test that looks for a new message notes the length first and
// searches from there.
std::string Messages() {
  const char* log = std::getenv("WG_MESSAGE_LOG");
  return log ? wg::testing::ReadFile(log) : "";
}

LanguageTable& Languages() {
  // One table serves all tests. The second static runs the scan once, on the first call, and the
  // comma operator turns it into a value to initialise with.
  static LanguageTable table(nullptr);
  static bool scanned = (table.ScanLanguageFiles(wg::testing::SourceDir() + "/data", "English"), true);
  (void)scanned;
  return table;
}

TEST(SettingsSheetGui, PresetsMoveTheSliderAndOnlyShownPagesApply) {
  // The starting quality of 80 belongs to preset 1, and choosing preset 2 moves the slider to 60,
  // the value expected in the settings at the end.
  ExportDisplaySettings s;
  s.jpg_q = 80;
  s.dis_b = 0;
  MemoryProfile profile;
  {
    SettingsSheet sheet(nullptr, s, Languages(), profile, 0);
    auto* slider = Control<wxSlider>(&sheet, "SettingsDlg/ExportPage/1121");
    auto* preset = Control<wxChoice>(&sheet, "SettingsDlg/ExportPage/1122");
    ASSERT_TRUE(slider && preset);
    EXPECT_EQ(slider->GetValue(), 80);
    EXPECT_EQ(preset->GetSelection(), 1);
    Choose(preset, 2);
    EXPECT_EQ(slider->GetValue(), 60);
    // The two GIF choices drive each other: colours at 3 pull the quality to 3, then quality 0
    // pulls the colours back to 0. That is why gif_c ends at 0.
    Choose(Control<wxChoice>(&sheet, "SettingsDlg/ExportPage/1011"), 3);  // 32 colours
    EXPECT_EQ(Control<wxChoice>(&sheet, "SettingsDlg/ExportPage/1123")->GetSelection(), 3);
    Choose(Control<wxChoice>(&sheet, "SettingsDlg/ExportPage/1123"), 0);
    EXPECT_EQ(Control<wxChoice>(&sheet, "SettingsDlg/ExportPage/1011")->GetSelection(), 0);
    // The Display page is changed but never shown: OK leaves its settings alone.
    Control<wxCheckBox>(&sheet, "SettingsDlg/DisplayPage/1125")->SetValue(true);
    sheet.ApplyShownPages();
  }
  EXPECT_EQ(s.jpg_q, 60);
  EXPECT_EQ(s.gif_c, 0);
  EXPECT_EQ(s.dis_b, 0);
  // The Languages page was never shown either, so no language reached the profile.
  EXPECT_FALSE(profile.Has("Language", "str"));

  const ExportDisplaySettings before = s;
  {
    // Cancel: every page shown and changed, nothing applied.
    SettingsSheet sheet(nullptr, s, Languages(), profile, 1);
    // The sheet opens on page 1, and this shows page 0 too. Being shown is then no reason for the
    // settings to stay unchanged; only the missing ApplyShownPages call is.
    sheet.ShowPage(0);
    Choose(Control<wxChoice>(&sheet, "SettingsDlg/ExportPage/1122"), 0);
    Control<wxCheckBox>(&sheet, "SettingsDlg/DisplayPage/1126")->SetValue(true);
  }
  EXPECT_EQ(s.jpg_q, before.jpg_q);
  EXPECT_EQ(s.dis_tm, before.dis_tm);

  {
    // Opens on the Languages page and later shows the Display page, so both are applied. The
    // language is stored although the test never touches the choice, because the page preselects
    // the current one.
    SettingsSheet sheet(nullptr, s, Languages(), profile, 2);
    EXPECT_EQ(Control<wxChoice>(&sheet, "SettingsDlg/LangPage/1149")->GetStringSelection(), "English");
    Control<wxCheckBox>(&sheet, "SettingsDlg/DisplayPage/1126")->SetValue(true);
    sheet.ShowPage(1);
    sheet.ApplyShownPages();
  }
  EXPECT_EQ(profile.GetString("Language", "str", ""), "English");
  EXPECT_EQ(s.dis_tm, 1);
}

class BatchExportGui : public ::testing::Test {
 protected:
  void SetUp() override {
    doc_.Document().batchNames = {"a", "b", "r\xE9sum\xE9", "d", "e"};  // Windows-1252
    FolderDialog::SetChooser([this](const std::string& initial, const wxString& title) -> std::optional<std::string> {
      ++browsed_;
      EXPECT_EQ(title, "Export Files to:");
      initial_ = initial;
      return dir_.str();
    });
  }
  // The chooser is shared by every FolderDialog and captures this fixture, so it must be gone
  // before the fixture is.
  void TearDown() override { FolderDialog::SetChooser(nullptr); }

  wg::testing::TempDir dir_{"batch_gui"};
  DocumentController doc_{"/nonexistent", nullptr};
  std::string folder_ = "/tmp";
  std::string initial_;
  int browsed_ = 0;
};

// The labels and names come as the document keeps them (Windows-1252) and show as typed.
TEST_F(BatchExportGui, NamesAreCheckedBeforeTheFolderAndTakenWhole) {
  // The literal is split after \xDC because a hex escape takes every hex digit that follows, and
  // the "be" of "ber" would be read as part of it.
  BatchExportDlg dlg(nullptr, doc_, {"One", "Two\r\nLines", "\xDC" "ber caf\xE9"}, "home", folder_);
  auto* list = Control<wxDataViewListCtrl>(&dlg, "BatchExportDlg/1026");
  auto* edit = Control<wxTextCtrl>(&dlg, "BatchExportDlg/1184");
  ASSERT_TRUE(list && edit);
  ASSERT_EQ(list->GetItemCount(), 3);
  // The constructor selects the first row and loads its name, so "a" is in the edit field before
  // anything is clicked.
  EXPECT_EQ(list->GetSelectedRow(), 0);
  EXPECT_EQ(list->GetTextValue(1, 1), "Two  Lines");
  EXPECT_EQ(list->GetTextValue(2, 1), wxString::FromUTF8("\u00DCber caf\u00E9"));
  EXPECT_EQ(list->GetTextValue(2, 0), wxString::FromUTF8("r\u00E9sum\u00E9"));
  EXPECT_EQ(edit->GetValue(), "a");

  dlg.SelectRow(1);
  edit->SetValue("../x");  // typed: the row follows
  EXPECT_EQ(list->GetTextValue(1, 0), "../x");
  // Only text logged after this point counts, so an earlier message of the same wording cannot
  // satisfy the search.
  const size_t before = Messages().size();
  dlg.OnExport();
  EXPECT_NE(Messages().find("Invalid file name. Please correct it before exporting.", before), std::string::npos);
  EXPECT_EQ(browsed_, 0);
  // Still five names and an unmodified document: the refused export stopped before both the
  // browser and the commit.
  EXPECT_EQ(doc_.BatchNames().size(), 5u);
  EXPECT_FALSE(doc_.modified());

  // SetValue sends a text event as typing does, so the corrected name reaches the dialog's copy
  // and the next export passes the check.
  edit->SetValue("x");
  Choose(Control<wxChoice>(&dlg, "BatchExportDlg/1013"), 1);
  dlg.OnExport();
  EXPECT_EQ(browsed_, 1);
  EXPECT_EQ(initial_, "/tmp");
  EXPECT_EQ(folder_, dir_.str());
  // The document now holds one name per label, so "d" and "e" are gone. The names are back in
  // Windows-1252 here, while the paths below carry the same name in UTF-8.
  EXPECT_EQ(doc_.BatchNames(), (std::vector<std::string>{"a", "x", "r\xE9sum\xE9"}));
  EXPECT_TRUE(doc_.modified());
  // Format entry 1 is PNG, which maps to image type 3 and the extension ".png"; the entry's index
  // is not the type.
  EXPECT_EQ(dlg.ImageType(), 3);
  EXPECT_EQ(dlg.Paths(), (std::vector<std::string>{dir_ / "a.png", dir_ / "x.png", dir_ / "r\u00E9sum\u00E9.png"}));
}

TEST(SaveTemplateDlgGui, ProposesTheNameAndUserTemplates) {
  SaveTemplateDlg dlg(nullptr, "Aqua");
  EXPECT_EQ(Control<wxTextCtrl>(&dlg, "SaveTemplateDlg/1191")->GetValue(), "Aqua");
  EXPECT_EQ(Control<wxChoice>(&dlg, "SaveTemplateDlg/1011")->GetSelection(), 1);
  EXPECT_TRUE(dlg.User());
  // Entry 0 stands for the standard templates, so User() turns false.
  Choose(Control<wxChoice>(&dlg, "SaveTemplateDlg/1011"), 0);
  EXPECT_FALSE(dlg.User());
}

class TemplateBarGui : public ::testing::Test {
 protected:
  // Shows a bar in a real frame and waits until it is drawn, since the tests depend on laid-out
  // sizes. The height decides whether all thumbnail rows fit. Applied template paths and reported
  // messages are collected in the two vectors.
  TemplateBar* MakeBar(const TemplateRoots& roots, int height = 700) {
    frame_ = new wxFrame(nullptr, wxID_ANY, "bar", wxDefaultPosition, wxSize(520, height));
    auto* bar = new TemplateBar(frame_, roots, Languages(), [this](const std::string& p) { applied_.push_back(p); },
                                [this](const std::string& m) { reports_.push_back(m); });
    frame_->Show();
    frame_->SendSizeEvent();
    EXPECT_TRUE(PumpUntilDrawn(frame_));
    return bar;
  }
  void TearDown() override {
    if (frame_) {
      // Destroy may delete a frame later, from the event loop. Waiting for it keeps the bar's
      // callbacks, which capture the fixture, from outliving it.
      frame_->Destroy();
      EXPECT_TRUE(wg::testing::PumpUntilDeleted(frame_));
    }
  }
  wxFrame* frame_ = nullptr;
  std::vector<std::string> applied_, reports_;
};

TEST_F(TemplateBarGui, EveryShippedCategoryIsATabWithTwentyOneThumbnailsAndAClickApplies) {
  wg::testing::TempDir data("bar_data");
  TemplateBar* bar = MakeBar(MakeTemplateRoots(wg::testing::BinDir(), data.str()));
  const auto& names = bar->Library().Categories();
  ASSERT_GE(names.size(), 8u);
  ASSERT_EQ(bar->Tabs()->GetPageCount(), names.size());
  for (size_t i = 0; i < names.size(); ++i) {
    // Each tab is selected in turn, and its category must supply all 21 thumbnails without a
    // report.
    bar->SelectTab(static_cast<int>(i));
    ASSERT_EQ(bar->Library().Selected(), static_cast<int>(i)) << names[i];
    EXPECT_EQ(bar->Tabs()->GetPageText(i), wxString::FromUTF8(names[i]));
    EXPECT_EQ(wg::GetAccessibleInfo(bar->Tabs()->GetPage(i)).role, wg::AccRole::PageTab);
    for (int k = 0; k < 21; ++k) ASSERT_NE(bar->Library().Thumbnail(k), nullptr) << names[i] << " " << k;
  }
  EXPECT_TRUE(reports_.empty());
  const std::string vava = "Vava 1";
  bar->SelectCategory(vava);
  TemplateListBox* list = bar->List();
  // Cells count from 0 while names and files count from 1, so cell 17 is "Template 18" and,
  // further down, "tmp18.vnb".
  EXPECT_EQ(wg::GetAccessibleInfo(list->Cell(17)).name, "Template 18 of Vava 1");
  const int w = list->GetClientSize().x;
  // Rows are 75 pixels high, so y = 235 lies in row 3. Cells run down the columns, seven to each:
  // the left column gives 3, and the right edge, in the third column, gives 2 * 7 + 3 = 17.
  list->PointerAt(0, 3 * 75 + 10);
  EXPECT_EQ(list->Hover(), 3);
  list->PointerAt(w - 1, 3 * 75 + 10);
  EXPECT_EQ(list->Hover(), 17);
  list->ClickHovered();
  ASSERT_EQ(applied_.size(), 1u);
  EXPECT_EQ(fs::path(applied_[0]).filename(), "tmp18.vnb");
  EXPECT_EQ(fs::path(applied_[0]).parent_path().filename(), "Vava 1");
}

TEST_F(TemplateBarGui, AShortBarScrollsTheListARowAtATimeAndPointsAtTheRowsShown) {
  wg::testing::TempDir data("bar_short");
  TemplateBar* bar = MakeBar(MakeTemplateRoots(wg::testing::BinDir(), data.str()), 400);
  bar->SelectCategory("Vava 1");
  TemplateListBox* list = bar->List();
  const wxSize client = list->GetClientSize();
  // The test needs a list too short for its seven rows, 525 pixels, yet tall enough for two.
  ASSERT_LT(client.y, 7 * 75);
  ASSERT_GE(client.y, 2 * 75);
  // The wheel turned over a thumbnail scrolls the list down.
  wxMouseEvent wheel(wxEVT_MOUSEWHEEL);
  // A rotation of -120 with a delta of 120 is one notch down. It is sent to a thumbnail because
  // that is the window under the pointer.
  wheel.m_wheelRotation = -120;
  wheel.m_wheelDelta = 120;
  wheel.m_linesPerAction = 1;
  wheel.SetEventObject(list->Cell(0));
  list->Cell(0)->ProcessWindowEvent(wheel);
  int first = 0;
  const auto firstRow = [&] {
    list->GetViewStart(nullptr, &first);
    return first;
  };
  EXPECT_TRUE(PumpUntil([&] { return firstRow() == 1; })) << "first row " << first;
  // Scrolled to the end, the last row lies inside the list and pointing at it hovers template 7.
  list->Scroll(0, 7);
  // Row 7 is past the end, so the list stops earlier, at a row that depends on its height. The
  // test therefore asks only for more than 1.
  EXPECT_TRUE(PumpUntil([&] { return firstRow() > 1; })) << "first row " << first;
  // Cell 6 is the bottom of the left column. Its position is relative to the visible area, so it
  // shows whether the row has really scrolled into view.
  const wxRect last = list->Cell(6)->GetRect();
  EXPECT_GE(last.y, 0);
  EXPECT_LE(last.GetBottom(), client.y - 1);
  list->PointerAt(5, last.y + 10);
  EXPECT_EQ(list->Hover(), 6);
  // The right column of the last row gives 2 * 7 + 6 = 20, hence "tmp21.vnb".
  list->PointerAt(client.x - 1, last.y + 10);
  EXPECT_EQ(list->Hover(), 20);
  list->ClickHovered();
  ASSERT_EQ(applied_.size(), 1u);
  EXPECT_EQ(fs::path(applied_[0]).filename(), "tmp21.vnb");
  // Back at the top, the first row is where it started.
  list->Scroll(0, 0);
  // Waits for the thumbnail itself to be back at y = 0, as pointing is tested against the rows on
  // screen.
  EXPECT_TRUE(PumpUntil([&] { return list->Cell(0)->GetPosition().y == 0; })) << list->Cell(0)->GetPosition().y;
  list->PointerAt(5, 10);
  EXPECT_EQ(list->Hover(), 0);
}

TEST_F(TemplateBarGui, NoCategoryAnywhereReportsTheDamagedInstallation) {
  wg::testing::TempDir empty("bar_empty");
  TemplateBar* bar = MakeBar(MakeTemplateRoots(empty.str(), ""));
  EXPECT_EQ(bar->Tabs()->GetPageCount(), 0u);
  ASSERT_EQ(reports_.size(), 1u);
  // Searching backwards from position 0 can match only at the start, so this checks that the
  // report begins with the message.
  EXPECT_EQ(reports_[0].rfind(kMsgTemplatesDamaged, 0), 0u);
  // With no category loaded, pointing and clicking must apply nothing.
  bar->List()->PointerAt(5, 5);
  bar->List()->ClickHovered();
  EXPECT_TRUE(applied_.empty());
}

}  // namespace
}  // namespace btnforge
