// The navbar program's main window under Xvfb: start-up state, accessible names of every
// control, page switching through the menu and the selector, layer commands saved to a file,
// the value slider's keys and its disabled picture.
#include "barsmith/ui/main_dlg.h"

#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/menu.h>
#include <wx/uiaction.h>

#include "barsmith/app/menu_commands.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/ui/named_controls_for_tests.h"
#include "barsmith/ui/grad_hdr.h"
#include "barsmith/ui/slider2.h"
#include "common/ui/up_down.h"
#include "common/testing/files.h"
#include "common/testing/temp_dir.h"
#include "common/ui/accessible.h"
#include "common/ui/gui_test_events.h"
#include "common/ui/testing/screen_checks.h"
#include "common/ui/testing/wx_test_environment.h"

namespace barsmith {
namespace {

struct TestDialogs : WxMainDialogs {
  std::string savePath;
  std::vector<std::string> asked;
  bool answer = false;
  bool AskYesNo(const std::string& text) override {
    asked.push_back(text);
    return answer;
  }
  void Message(const std::string& text) override { asked.push_back(text); }
  std::optional<std::string> SaveProjectPath() override { return savePath; }
  std::optional<std::string> LayerName(const std::string& proposed, bool, const LayerSet&) override { return proposed; }
  bool RunTemplates(Project&, bool) override { return false; }
  void CheckPlayer(const PlayerCheck&) override {}
  void Splash() override {}
};

struct Window {
  wg::testing::TempDir tmp{"bs_main_gui"};
  TestDialogs* dialogs;
  MainDlg* frame;
  Window() {
    auto d = std::make_unique<TestDialogs>();
    dialogs = d.get();
    frame = new MainDlg(tmp.str() + "/", std::move(d));
    frame->SetSize(1000, 700);
    frame->Show();
    EXPECT_TRUE(wg::testing::PumpUntilDrawn(frame));  // after the start-up the window queued
  }
  ~Window() {
    frame->Destroy();
    EXPECT_TRUE(wg::testing::PumpUntilDeleted(frame));
  }
  bool Checked(int code) { return frame->GetMenuBar()->IsChecked(ToolkitId(code)); }
  bool Enabled(int code) { return frame->GetMenuBar()->IsEnabled(ToolkitId(code)); }
  // Save As under `name` in the scratch folder, and the saved file read back.
  bool SaveAs(const std::string& name, Project& read) {
    dialogs->savePath = tmp / name;
    frame->RunCommand(ID_FILE_SAVEAS);
    const std::string bytes = wg::testing::ReadFile(tmp / (name + ".sbp"));
    return ParseProject({reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()}, read).ok;
  }
};

TEST(MainDlg, StartsOnTextOptionsWithNamedControls) {
  Window w;
  w.frame->controller().Tick();
  EXPECT_EQ(w.frame->GetTitle(), "Tarnwick Bar Composer: Untitled Document");
  EXPECT_EQ(wg::GetAccessibleInfo(w.frame).name, "Tarnwick Bar Composer: Untitled Document");
  wxWindow* header = w.frame->selectorWindow()->ControlByKey("ttl");
  EXPECT_EQ(wg::GetAccessibleInfo(header).name, "Current Edit Window: Text Options");
  EXPECT_EQ(wg::GetAccessibleInfo(header).id, "EditWindowSelector/ttl");
  EXPECT_TRUE(w.Checked(ID_WND_TEXT));
  for (int code : {ID_LAYER_DUP, ID_LAYER_REMOVE, ID_LAYER_FRONT, ID_LAYER_BOTTOM}) EXPECT_FALSE(w.Enabled(code));
  EXPECT_TRUE(w.frame->pageWindow(kPageText)->IsShown());
  ExpectNamed(w.frame);
}

// Every page at the toolkit's own control sizes: no two controls overlap and none reaches past
// the page's right edge (the selector's "Next >>" once did).
TEST(MainDlg, ControlsOfEveryPageLieApartInsideThePage) {
  Window w;
  for (int page = -1; page < kPageCount; ++page) {
    if (page >= 0) w.frame->controller().ShowPage(page);
    EXPECT_TRUE(wg::testing::PumpUntilDrawn(w.frame));
    FormWindow* form = page < 0 ? w.frame->selectorWindow() : w.frame->pageWindow(page);
    const int width = form->GetClientSize().x;
    std::vector<wxWindow*> controls;
    for (wxWindow* inner : form->GetChildren()) {
      for (wxWindow* c : inner->GetChildren()) controls.push_back(c);
    }
    ASSERT_FALSE(controls.empty());
    for (size_t i = 0; i < controls.size(); ++i) {
      const wxRect a = controls[i]->GetRect();
      const std::string what = wg::GetAccessibleInfo(controls[i]).id + " " + std::to_string(controls[i]->GetId());
      EXPECT_GE(a.x, 0) << what;
      EXPECT_LE(a.GetRight(), width) << what << " ends at " << a.GetRight() << " of " << width;
      for (size_t j = i + 1; j < controls.size(); ++j) {
        EXPECT_FALSE(a.Intersects(controls[j]->GetRect())) << what << " overlaps " << controls[j]->GetId();
      }
    }
  }
}

TEST(MainDlg, MenuAndSelectorSwitchPages) {
  Window w;
  FormWindow* sel = w.frame->selectorWindow();
  auto* next = static_cast<wxButton*>(sel->ControlByKey("next"));
  auto* prev = static_cast<wxButton*>(sel->ControlByKey("prev"));
  w.frame->RunCommand(ID_WND_NAVIMG);
  EXPECT_TRUE(w.frame->pageWindow(kPageNavImg)->IsShown());
  EXPECT_FALSE(w.frame->pageWindow(kPageText)->IsShown());
  EXPECT_TRUE(w.frame->tabs(LayerTabs::Bar)->IsShown());
  EXPECT_FALSE(next->IsEnabled());
  EXPECT_TRUE(w.Enabled(ID_LAYER_DUP));
  wxCommandEvent click(wxEVT_BUTTON, prev->GetId());
  click.SetEventObject(prev);
  prev->ProcessWindowEvent(click);
  EXPECT_EQ(w.frame->controller().page(), kPageBar);
  EXPECT_TRUE(w.Checked(ID_WND_BAR));
  EXPECT_FALSE(w.Enabled(ID_LAYER_DUP));
  auto* list = static_cast<wxChoice*>(sel->ControlByKey("curwnd"));
  list->SetSelection(0);
  wxCommandEvent choice(wxEVT_CHOICE, list->GetId());
  choice.SetEventObject(list);
  choice.SetInt(0);
  list->ProcessWindowEvent(choice);
  EXPECT_EQ(w.frame->controller().page(), kPageShape);
  EXPECT_FALSE(prev->IsEnabled());
  EXPECT_TRUE(w.frame->pageWindow(kPageShape)->IsShown());
}

TEST(MainDlg, LayerCommandsReachTheSavedFile) {
  Window w;
  w.frame->RunCommand(ID_WND_BUTTON);
  w.frame->RunCommand(ID_LAYER_DUP);
  w.frame->RunCommand(ID_LAYER_DUP);
  EXPECT_EQ(w.frame->tabs(LayerTabs::Button)->GetPageCount(), 3u);
  EXPECT_EQ(w.frame->tabs(LayerTabs::Button)->GetPageText(2), "Layer: LID2");
  w.frame->RunCommand(ID_LAYER_BOTTOM);
  w.frame->RunCommand(ID_LAYER_REMOVE);
  w.frame->RunCommand(ID_LAYER_FRONT);
  Project read;
  ASSERT_TRUE(w.SaveAs("layers", read));
  ASSERT_EQ(read.buttonLayers.lnum, 2);
  // [LID0 LID1 LID2] -> LID2 down -> [LID0 LID2 LID1] -> LID2 removed, the first current ->
  // [LID0 LID1] -> LID0 to the front -> [LID1 LID0].
  EXPECT_EQ(LayerName(read.buttonLayers.records[0]), "LID1");
  EXPECT_EQ(LayerName(read.buttonLayers.records[1]), "LID0");
  EXPECT_EQ(read.buttonLayers.lcur, 1);
  EXPECT_EQ(w.frame->GetTitle(), "Tarnwick Bar Composer: layers");
  // Saved: Exit would close without a question. With a change since: it asks, and "No" keeps
  // the window.
  EXPECT_FALSE(w.frame->controller().HasUnsavedWork());
  w.frame->RunCommand(ID_LAYER_BOTTOM);
  w.frame->RunCommand(ID_FILE_EXIT);
  EXPECT_EQ(w.dialogs->asked.back(), kMsgDiscard);
  EXPECT_TRUE(w.frame->IsShown());
}

// On screen: a header shows its gradient picture, a page taller than its window scrolls in
// 5 pixel steps down to its last control, and a slider dragged with the real pointer stores
// its end value into the saved file.
TEST(MainDlg, HeaderScrollingAndDraggedSliderOnScreen) {
  Window w;
  w.frame->SetSize(1000, 560);
  w.frame->controller().ShowPage(kPageText);
  EXPECT_TRUE(wg::testing::PumpUntilDrawn(w.frame));

  auto* header = static_cast<GradHdr*>(w.frame->selectorWindow()->ControlByKey("ttl"));
  wxImage shown;
  EXPECT_TRUE(wg::testing::ScreenShows(header, [&](const wxImage& img) {
    return wg::testing::SamePicture(img, header->Picture().ConvertToImage());
  }, &shown));
  const int last = shown.GetWidth() - 2, mid = shown.GetHeight() / 2;
  EXPECT_NE(wxColour(shown.GetRed(1, mid), shown.GetGreen(1, mid), shown.GetBlue(1, mid)),
            wxColour(shown.GetRed(last, mid), shown.GetGreen(last, mid), shown.GetBlue(last, mid)));

  FormWindow* page = w.frame->pageWindow(kPageText);
  int ppuX = 0, ppuY = 0;
  page->GetScrollPixelsPerUnit(&ppuX, &ppuY);
  EXPECT_EQ(ppuY, 5);
  ASSERT_GT(page->form().Height(), page->GetClientSize().y);
  auto* slider = static_cast<Slider2*>(page->ControlByKey("iclr"));
  const int top = slider->GetScreenPosition().y;
  page->Scroll(0, 4);
  EXPECT_TRUE(wg::testing::PumpUntil([&] { return slider->GetScreenPosition().y == top - 20; }))
      << slider->GetScreenPosition().y << ", want " << top - 20;
  page->Scroll(0, 10000);
  const wxWindow* lastControl = page->Control(page->form().Windows().back().id);
  EXPECT_TRUE(wg::testing::PumpUntil([&] {
    return lastControl->GetScreenRect().GetBottom() <= page->GetScreenRect().GetBottom();
  })) << lastControl->GetScreenRect().GetBottom() << " below " << page->GetScreenRect().GetBottom();

  // The slider into view, then dragged past its right end by the pointer.
  page->Scroll(0, 0);
  page->Scroll(0, std::max(0, slider->GetPosition().y - 20) / 5);
  EXPECT_TRUE(wg::testing::PumpUntilDrawn(page));
  const wxRect r = slider->GetScreenRect();
  ASSERT_LE(r.GetBottom(), page->GetScreenRect().GetBottom());
  wxUIActionSimulator pointer;
  pointer.MouseMove(r.x + 6, r.y + r.height - 6);
  ASSERT_TRUE(wg::testing::PumpUntil([&] { return wxGetMousePosition() == wxPoint(r.x + 6, r.y + r.height - 6); }));
  pointer.MouseDown();
  ASSERT_TRUE(wg::testing::PumpUntil([&] { return slider->HasCapture(); })) << "the press reaches the slider";
  for (int x = r.x + 10; x <= r.GetRight() + 30; x += 10) {
    pointer.MouseMove(x, r.y + r.height - 6);
    // The slider follows the pointer to where it is now.
    ValueSlider there = slider->Model();
    there.DragTo(slider->ScreenToClient(wxPoint(x, 0)).x, slider->GetClientSize().x);
    ASSERT_TRUE(wg::testing::PumpUntil([&] { return slider->Value() == there.Value(); })) << x;
  }
  pointer.MouseUp();
  EXPECT_TRUE(wg::testing::PumpUntil([&] { return !slider->HasCapture(); })) << "the release reaches the slider";
  EXPECT_EQ(slider->Value(), 100);
  EXPECT_EQ(slider->CaptionText(), "Intensity: 100%");
  w.frame->controller().Tick();
  Project read;
  ASSERT_TRUE(w.SaveAs("dragged", read));
  EXPECT_EQ(read.text.iclr, 100);
}

// The up-down buttons beside a number edit: a pointer click on the upper half and the Down
// key step the edit's number; the poll stores it. A typed number out of range is brought into
// it before the step.
TEST(MainDlg, UpDownStepsItsEdit) {
  Window w;
  w.frame->controller().ShowPage(kPageShape);
  EXPECT_TRUE(wg::testing::PumpUntilDrawn(w.frame));
  FormWindow* page = w.frame->pageWindow(kPageShape);
  const ControlDescriptor* iw = page->form().FindControl("iw");
  auto* updown = static_cast<wg::UpDown*>(page->Control(iw->extraid));
  const int before = ParseDlgInt(page->Text(iw->id));
  const wxRect r = updown->GetScreenRect();
  wxUIActionSimulator pointer;
  pointer.MouseMove(r.x + r.width / 2, r.y + r.height / 4);
  ASSERT_TRUE(wg::testing::PumpUntil([&] { return wxGetMousePosition() == wxPoint(r.x + r.width / 2, r.y + r.height / 4); }));
  pointer.MouseClick();
  EXPECT_TRUE(wg::testing::PumpUntil([&] { return ParseDlgInt(page->Text(iw->id)) == before + 1; }))
      << page->Text(iw->id) << ", want " << before + 1;
  wxKeyEvent down(wxEVT_KEY_DOWN);
  down.m_keyCode = WXK_DOWN;
  updown->ProcessWindowEvent(down);
  updown->ProcessWindowEvent(down);
  EXPECT_EQ(ParseDlgInt(page->Text(iw->id)), before - 1);
  w.frame->controller().Tick();
  EXPECT_EQ(w.frame->controller().project().button.iw, before - 1);
  // A number typed above the top steps down from the top.
  page->SetText(iw->id, std::to_string(iw->max + 300));
  updown->ProcessWindowEvent(down);
  EXPECT_EQ(ParseDlgInt(page->Text(iw->id)), iw->max - 1);
}

TEST(Slider2, KeysAndDigitsSetValuesAndDisabledDrawsGrey) {
  wxFrame frame(nullptr, wxID_ANY, "slider");
  auto* panel = new wxPanel(&frame);
  auto* s = new Slider2(panel, 2500, "Angle: ", 0, 360, 2, wxPoint(0, 0), wxSize(75, 20));
  frame.Show();
  s->SetPos(45);
  EXPECT_EQ(s->Value(), 45);
  auto key = [&](int code) {
    wxKeyEvent e(wxEVT_KEY_DOWN);
    e.m_keyCode = code;
    e.SetEventObject(s);
    s->ProcessWindowEvent(e);
  };
  key(WXK_RIGHT);
  EXPECT_EQ(s->Value(), 60);  // step 10 at 75 pixels: 45 shows at 50, one step on is 60
  key('9');
  EXPECT_EQ(s->Value(), 0);   // 9 lies on the step at or below it
  key('0');
  EXPECT_EQ(s->Value(), 90);
  EXPECT_EQ(s->CaptionText(), "Angle: 90'");
  wg::ControlPalette pal;
  s->SetPalette(pal);
  s->Enable(false);
  const wxImage picture = s->Picture().ConvertToImage();
  const int y = 20 - 7;  // the track's line
  bool grey = false, black = false;
  for (int x = 5; x < 69; ++x) {
    const wxColour c(picture.GetRed(x, y), picture.GetGreen(x, y), picture.GetBlue(x, y));
    grey |= c == wxColour(0x80, 0x80, 0x80);
    black |= c == *wxBLACK;
  }
  EXPECT_TRUE(grey);
  EXPECT_FALSE(black);
}

}  // namespace
}  // namespace barsmith
