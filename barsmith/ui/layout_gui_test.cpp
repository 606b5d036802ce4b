// The geometry of the windows as the toolkit draws them under Xvfb, one table row per window:
// no label is covered by another control, every text fits its control (the toolkit's best size
// is no larger than the control), and the groups the forms align share one left edge per
// column and one width. With WG_LAYOUT_SHOTS set to a folder, each window's screen picture is
// saved there as <name>.png.
#include <gtest/gtest.h>
#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/html/htmlwin.h>
#include <wx/utils.h>
#include <wx/statbox.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <gtk/gtk.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "barsmith/movie/project_file.h"
#include "barsmith/movie/st_base.h"
#include "barsmith/ui/export_dlg.h"
#include "barsmith/ui/install_flash.h"
#include "barsmith/ui/main_dlg.h"
#include "barsmith/ui/splash_picture.h"
#include "common/ui/up_down.h"
#include "common/testing/temp_dir.h"
#include "common/ui/accessible.h"
#include "common/ui/gui_test_events.h"
#include "common/ui/splash_wnd.h"
#include "common/ui/testing/screen_checks.h"
#include "common/ui/testing/wx_test_environment.h"

namespace barsmith {
namespace {

struct QuietDialogs : WxMainDialogs {
  bool RunTemplates(Project&, bool) override { return false; }
  void CheckPlayer(const PlayerCheck&) override {}
  void Splash() override {}
};

// Everything the windows need: a data folder with the shipped files, a project, and the main
// window for the forms (made on first use).
struct Scene {
  wg::testing::TempDir tmp{"bs_layout_gui"};
  Project project;
  MainDlg* frame = nullptr;
  Scene() {
    const std::string source = std::getenv("WG_SOURCE_DIR");
    std::filesystem::copy(source + "/data/lib", tmp / "data");
    StBase::SetFolders(tmp / "data/", tmp / "docs/");
    int changes = 0;
    ReadProject(source + "/data/lib/Mint Flat.sbp", project, changes);
    project.nbsx = 480;
    project.nbsy = 40;
    project.captions = "\xC3\x9C" "ber caf\xC3\xA9\r\nTwo";  // "Über café"
  }
  ~Scene() {
    if (!frame) return;
    frame->Destroy();
    EXPECT_TRUE(wg::testing::PumpUntilDeleted(frame));
  }
  wxWindow* Page(int page) {
    if (!frame) {
      frame = new MainDlg(tmp.str() + "/", std::make_unique<QuietDialogs>());
      frame->SetSize(1000, 1000);  // every form whole on the screen
      frame->Show();
      EXPECT_TRUE(wg::testing::PumpUntilDrawn(frame));  // after the start-up the window queued
    }
    frame->Raise();
    frame->controller().ShowPage(page);
    EXPECT_TRUE(wg::testing::PumpUntilDrawn(frame));
    return frame->pageWindow(page);
  }
};

void Collect(wxWindow* w, std::vector<wxWindow*>& out) {
  for (wxWindow* c : w->GetChildren()) {
    if (!c->IsShown() || c->IsTopLevel()) continue;
    out.push_back(c);
    Collect(c, out);
  }
}

std::string What(wxWindow* w) {
  const wg::AccessibleInfo info = wg::GetAccessibleInfo(w);
  return info.id + " \"" + info.name.utf8_string() + "\"";
}

wxWindow* ById(wxWindow* top, const std::string& id) {
  std::vector<wxWindow*> all;
  Collect(top, all);
  for (wxWindow* w : all) {
    if (wg::GetAccessibleInfo(w).id == id) return w;
  }
  return nullptr;
}

// The width a control's text needs, or 0 for a control without one it must show whole.
wxSize Needed(wxWindow* w) {
  if (dynamic_cast<wxStaticText*>(w) || dynamic_cast<wxButton*>(w) || dynamic_cast<wxCheckBox*>(w)) {
    return w->GetBestSize();
  }
  if (dynamic_cast<wxChoice*>(w)) {
    // The toolkit's own natural width for the widest item (the library's best size of a list
    // depends on which item is selected).
    int least = 0, natural = 0;
    gtk_widget_get_preferred_width(static_cast<GtkWidget*>(w->GetHandle()), &least, &natural);
    return {natural, w->GetBestSize().y};
  }
  if (auto* edit = dynamic_cast<wxTextCtrl*>(w); edit && !edit->IsMultiLine() && !edit->GetValue().empty()) {
    // An entry's natural height is the theme's, not its text's: the line must fit.
    return {edit->GetSizeFromTextSize(edit->GetTextExtent(edit->GetValue()).x).x, edit->GetCharHeight()};
  }
  return {0, 0};
}

// A column of controls that share one left edge, and the group's other columns (one width for
// all of them).
using Group = std::vector<std::vector<std::string>>;

struct WindowCase {
  const char* name;
  std::function<wxWindow*(Scene&)> open;  // shows the window; returns the part to check
  std::vector<Group> groups;
  std::vector<std::string> scrolling;     // edits that scroll a long value (their text may not fit)
  std::function<void(wxWindow*)> extra = nullptr;  // what only this window must show
};

void SaveShot(wxWindow* shown, const std::string& name) {
  const char* folder = std::getenv("WG_LAYOUT_SHOTS");
  if (!folder || !*folder) return;
  const wxRect r = wxGetTopLevelParent(shown)->GetScreenRect();
  const wxString crop = wxString::Format("%dx%d+%d+%d", r.width, r.height, r.x, r.y);
  const wxString file = wxString::FromUTF8(std::string(folder) + "/" + name + ".png");
  const char* argv[] = {"/usr/bin/import", "-window", "root", "-crop", crop.utf8_str(), file.utf8_str(), nullptr};
  wxExecute(const_cast<char**>(argv), wxEXEC_SYNC);
}

void CheckWindow(const WindowCase& c, wxWindow* part) {
  std::vector<wxWindow*> all;
  Collect(part, all);
  for (wxWindow* label : all) {
    if (!dynamic_cast<wxStaticText*>(label)) continue;
    const wxRect r = label->GetScreenRect();
    for (wxWindow* other : all) {
      // A group box holds its labels; a window holds its children.
      if (other == label || dynamic_cast<wxStaticBox*>(other) || other->GetChildren().GetCount() > 0) continue;
      EXPECT_FALSE(r.Intersects(other->GetScreenRect())) << c.name << ": " << What(label) << " covered by " << What(other);
    }
  }
  for (wxWindow* w : all) {
    const std::string id = wg::GetAccessibleInfo(w).id;
    if (std::find(c.scrolling.begin(), c.scrolling.end(), id) != c.scrolling.end()) continue;
    const wxSize need = Needed(w), has = w->GetSize();
    EXPECT_TRUE(need.x <= has.x && need.y <= has.y)
        << c.name << ": " << What(w) << " needs " << need.x << "x" << need.y << ", has " << has.x << "x" << has.y;
  }
  // A page's text stays inside its box: nothing to scroll to.
  for (wxWindow* w : all) {
    auto* page = dynamic_cast<wxHtmlWindow*>(w);
    if (!page || !page->GetInternalRepresentation()) continue;
    EXPECT_LE(page->GetInternalRepresentation()->GetWidth(), page->GetClientSize().x) << c.name << ": " << What(w);
    EXPECT_LE(page->GetInternalRepresentation()->GetHeight(), page->GetClientSize().y) << c.name << ": " << What(w);
  }
  for (const Group& group : c.groups) {
    int width = -1;
    for (const std::vector<std::string>& column : group) {
      int left = -1;
      for (const std::string& id : column) {
        wxWindow* w = ById(part, id);
        ASSERT_NE(w, nullptr) << c.name << ": " << id;
        const wxRect r = w->GetScreenRect();
        if (left < 0) left = r.x;
        if (width < 0) width = r.width;
        EXPECT_EQ(r.x, left) << c.name << ": left edge of " << id;
        EXPECT_EQ(r.width, width) << c.name << ": width of " << id;
      }
    }
  }
}

// The export's up-down buttons: the painted pair, at their edit's right edge, as tall as it.
void CheckExportUpDowns(wxWindow* dialog) {
  for (const auto& [edit, spin] : {std::pair{"ExportDlg/1105", "ExportDlg/1081"}, {"ExportDlg/1106", "ExportDlg/1082"}}) {
    wxWindow* e = ById(dialog, edit);
    wxWindow* u = ById(dialog, spin);
    ASSERT_TRUE(e && u) << spin;
    EXPECT_NE(dynamic_cast<wg::UpDown*>(u), nullptr) << spin;
    EXPECT_EQ(u->GetRect().x, e->GetRect().GetRight() + 1) << spin;
    EXPECT_EQ(u->GetRect().height, e->GetRect().height) << spin;
  }
}

// The About picture's title: its white letters keep clear of the picture's sides.
void CheckSplashTitle(wxWindow* about) {
  EXPECT_TRUE(wg::testing::ScreenShows(about, [](const wxImage& shown) {
    int left = shown.GetWidth(), right = -1;
    for (int y = 20; y < std::min(140, shown.GetHeight()); ++y) {
      for (int x = 0; x < shown.GetWidth(); ++x) {
        if (wg::testing::PixelAt(shown, x, y) != 0xFFFFFF) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    if (right < 0) return ::testing::AssertionFailure() << "no title drawn";
    return (left >= 8 && right <= shown.GetWidth() - 9 ? ::testing::AssertionSuccess() : ::testing::AssertionFailure())
           << "the title's white from x " << left << " to " << right << " of " << shown.GetWidth();
  }));
}

TEST(Layout, LabelsUncoveredTextsFitAndGroupsAligned) {
  Scene scene;
  struct Close {
    void operator()(wxDialog* d) const {
      d->Destroy();
      EXPECT_TRUE(wg::testing::PumpUntilDeleted(d));
    }
  };
  std::unique_ptr<wxDialog, Close> open;  // the dialog a row shows, closed before the next
  auto show = [&](wxDialog* dialog) {
    open.reset(dialog);
    dialog->Show();
    EXPECT_TRUE(wg::testing::PumpUntilDrawn(dialog));
    return dialog;
  };
  const std::vector<WindowCase> cases = {
      {"export", [&](Scene& s) { return show(new ExportDlg(nullptr, s.tmp.str() + "/", 8 << 16, s.project, "mint")); },
       {}, {"ExportDlg/1104"}, CheckExportUpDowns},
      {"export_summary",
       [&](Scene& s) {
         auto* dialog = new ExportDlg(nullptr, s.tmp.str() + "/", 8 << 16, s.project, "mint");
         dialog->folder()->ChangeValue(wxString::FromUTF8(s.tmp / "web"));
         dialog->RunExport();
         return show(dialog);
       },
       {}, {"ExportDlg/1104"}},
      {"layer_form", [](Scene& s) { return s.Page(kPageButton); },
       {{{"BtnForm/type", "BtnForm/nc1", "BtnForm/nc2", "BtnForm/nsc", "BtnForm/ftype", "BtnForm/fnc"}}}, {}},
      {"button_setup", [](Scene& s) { return s.Page(kPageShape); },
       {{{"ShapeForm/td", "ShapeForm/ta"}, {"ShapeForm/tc", "ShapeForm/tb"}}}, {}},
      {"navbar_setup", [](Scene& s) { return s.Page(kPageBar); },
       {{{"NavBarForm/lm", "NavBarForm/rm"}, {"NavBarForm/tm", "NavBarForm/bm"}}}, {}},
      {"player_check", [&](Scene&) { return show(new InstallFlash(nullptr, PlayerCheck{1, 0})); }, {}, {}},
      {"about", [&](Scene&) { return show(new wg::SplashWnd(wg::SplashLook::ForNavbarProgram(SplashPicture()), false)); },
       {}, {}, CheckSplashTitle},
  };
  for (const WindowCase& c : cases) {
    SCOPED_TRACE(c.name);
    open.reset();
    wxWindow* part = c.open(scene);
    SaveShot(part, c.name);
    CheckWindow(c, part);
    if (c.extra) c.extra(part);
  }
}

}  // namespace
}  // namespace barsmith
