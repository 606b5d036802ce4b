// The splash and About window of both programs under Xvfb: ticks, clicks and keys.
#include "common/ui/splash_wnd.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include "common/ui/accessible.h"
#include "common/ui/accessible_status_bar.h"
#include "common/ui/message_box.h"
#include "common/ui/testing/wx_test_environment.h"

namespace wg {
namespace {

// Initialised before main runs, so the environment is registered in time and wxWidgets is up
// before the first test builds a window. GoogleTest owns the object from then on and deletes it.
const auto* const env =
    ::testing::AddGlobalTestEnvironment(new testing::WxTestEnvironment("wg_common_ui_gui_test"));

wxBitmap Picture() { return wxBitmap(400, 400, 24); }

TEST(SplashWnd, ButtonProgramStartUpClosesOnTheThirtiethTick) {
  SplashWnd splash(SplashLook::ForButtonProgram(Picture()), true);
  splash.Show();
  EXPECT_EQ(splash.GetTitle(), "Vantor Button");
  EXPECT_EQ(splash.GetClientSize(), wxSize(400, 400));
  // No events are handled inside the loop, so the window's own 100 ms timer cannot slip in extra
  // ticks and the boundary is exact: open after 29, closed by the 30th.
  for (int i = 0; i < 29; ++i) splash.Tick();
  EXPECT_TRUE(splash.IsShown());
  splash.Tick();
  EXPECT_FALSE(splash.IsShown());
}

TEST(SplashWnd, ButtonProgramAboutStaysAndOnlyAClickInsideClosesIt) {
  SplashWnd about(SplashLook::ForButtonProgram(Picture()), false);
  about.Show();
  // More than three times the thirty ticks that close the timed form, so an About window that
  // still counted towards closing would be caught.
  for (int i = 0; i < 100; ++i) about.Tick();
  EXPECT_TRUE(about.IsShown());
  // Each point lies on one edge of the picture. The accepted range leaves out both 0 and 400, so
  // all four must miss, while (1, 399) further down is the last pixel inside on both axes.
  for (auto [x, y] : {std::pair{0, 10}, {10, 0}, {400, 10}, {10, 400}}) {
    about.Click(x, y);
    EXPECT_TRUE(about.IsShown()) << x << "," << y;
  }
  about.Click(1, 399);
  EXPECT_FALSE(about.IsShown());
}

// Hands the event straight to the window, so no keyboard focus or native key press is needed.
// Handling is synchronous: the window's answer is known when this returns.
void PressKey(wxWindow& window, int code, bool ctrl = false) {
  wxKeyEvent key(wxEVT_CHAR_HOOK);
  key.m_keyCode = code;
  key.SetControlDown(ctrl);
  key.SetEventObject(&window);
  window.ProcessWindowEvent(key);
}

// The button program's window keeps only the dialog's standard keys, in both forms, and ends
// with the command each stands for; the navbar program's closes on any key with its 0.
TEST(SplashWnd, ClosingKeysAndTheirResults) {
  struct Case {
    bool navbar;
    bool timed;
    int key;
    bool ctrl;
    int result;  // wxID_NONE: stays open
  };
  for (const Case c : {Case{false, false, WXK_ESCAPE, false, wxID_CANCEL}, Case{false, false, WXK_RETURN, false, wxID_OK},
                       Case{false, true, WXK_NUMPAD_ENTER, false, wxID_OK}, Case{false, true, WXK_ESCAPE, false, wxID_CANCEL},
                       Case{false, false, 'A', false, wxID_NONE}, Case{false, false, WXK_SPACE, false, wxID_NONE},
                       Case{false, false, WXK_ESCAPE, true, wxID_NONE}, Case{true, false, 'A', false, 0},
                       Case{true, false, WXK_RETURN, false, 0}, Case{true, true, WXK_ESCAPE, false, 0}}) {
    const SplashLook look = c.navbar ? SplashLook::ForNavbarProgram(Picture()) : SplashLook::ForButtonProgram(Picture());
    SplashWnd window(look, c.timed);
    // Stays wxID_NONE unless the key itself ends the dialog, which is why that value in a case
    // means "stays open".
    int ended = wxID_NONE;
    // ShowModal blocks, so the key press is queued beforehand and runs inside the modal loop.
    window.CallAfter([&] {
      PressKey(window, c.key, c.ctrl);
      // A dialog that ignored the key still needs a way out, or ShowModal would keep an About
      // window waiting. The click at (10, 10) ends it without touching `ended`: for Ctrl+Escape,
      // `ended` is still wxID_NONE afterwards.
      if (window.IsModal()) {
        // Still open: the key did not close it.
        window.Click(10, 10);
      } else {
        ended = window.GetReturnCode();
      }
    });
    window.ShowModal();
    EXPECT_EQ(ended, c.result) << c.navbar << c.timed << " key " << c.key << " ctrl " << c.ctrl;
  }
}

TEST(SplashWnd, NavbarProgramStartUpClosesAfterThirtyOneTicks) {
  SplashWnd splash(SplashLook::ForNavbarProgram(Picture()), true);
  splash.Show();
  EXPECT_EQ(splash.GetTitle(), "");
  // One tick later than the button program: still open after 30, closed by the 31st.
  for (int i = 0; i < 30; ++i) splash.Tick();
  EXPECT_TRUE(splash.IsShown());
  splash.Tick();
  EXPECT_FALSE(splash.IsShown());
  SplashWnd about(SplashLook::ForNavbarProgram(Picture()), false);
  about.Show();
  for (int i = 0; i < 100; ++i) about.Tick();
  EXPECT_TRUE(about.IsShown());
  // The corner fails both 0 < x and 0 < y, so closing here proves that this look accepts presses
  // outside the strict bounds.
  about.Click(0, 0);
  EXPECT_FALSE(about.IsShown());
}

// The start-up and About forms share a title; outside readers tell them apart by name.
TEST(SplashWnd, StartUpAndAboutCarryTheirOwnAccessibleNames) {
  SplashWnd splash(SplashLook::ForButtonProgram(Picture()), true);
  SplashWnd about(SplashLook::ForButtonProgram(Picture()), false);
  SplashWnd navbarAbout(SplashLook::ForNavbarProgram(Picture()), false);
  const AccessibleInfo a = GetAccessibleInfo(&splash), b = GetAccessibleInfo(&about);
  EXPECT_EQ(a.id, "Splash");
  EXPECT_EQ(b.id, "About");
  EXPECT_EQ(b.name, "About Vantor Button");
  EXPECT_NE(a.name, b.name);
  EXPECT_EQ(a.role, AccRole::Dialog);
  EXPECT_EQ(GetAccessibleInfo(&navbarAbout).name, "About");
}

// wx paints the status bar's text itself; its accessible name follows the first field.
TEST(AccessibleStatusBar, NameFollowsTheTextAndDescriptionHoldsEveryField) {
  // A top-level window is deleted through Destroy, hence the heap; the status bar is its child and
  // goes with it.
  wxFrame* frame = new wxFrame(nullptr, wxID_ANY, "t");
  auto* bar = new AccessibleStatusBar(frame, "T/Status", 3);
  frame->SetStatusBar(bar);
  // Field 1 is written before field 0, so a name taken from the first text set would show up as
  // "Ok".
  bar->SetStatusText("Ok", 1);
  bar->SetStatusText("Export the active Image", 0);
  AccessibleInfo info = GetAccessibleInfo(bar);
  EXPECT_EQ(info.id, "T/Status");
  EXPECT_EQ(info.role, AccRole::StatusBar);
  EXPECT_EQ(info.name, "Export the active Image");
  // The third field was never set, so the joined value ends with a bare separator.
  EXPECT_EQ(info.value, "Export the active Image|Ok|");
  bar->PushStatusText("Saving");
  EXPECT_EQ(GetAccessibleInfo(bar).name, "Saving");
  bar->PopStatusText();
  EXPECT_EQ(GetAccessibleInfo(bar).name, "Export the active Image");
  frame->Destroy();
}

TEST(SplashWnd, ModalRunEndsWithTheProgramsResult) {
  SplashWnd splash(SplashLook::ForButtonProgram(Picture()), true);
  splash.CallAfter([&] {
    for (int i = 0; i < 30; ++i) splash.Tick();
  });
  EXPECT_EQ(splash.ShowModal(), wxID_CANCEL);
}

TEST(MessageFunnel, LogsTheExactTextAndAnswers) {
  char path[] = "/tmp/wg_msglog_XXXXXX";
  // Replaces the X's in `path` in place, so the array must be writable. Only the unique name is
  // needed, so the descriptor is closed at once.
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  setenv("WG_MESSAGE_LOG", path, 1);
  // The answer "no" counts only where No is offered: the first message has just OK and returns
  // wxOK, the second returns wxNO.
  setenv("WG_MESSAGE_ANSWER", "no", 1);
  const int before = MessageCount();
  EXPECT_EQ(ShowMessage("Can't open file a b for writing..."), wxOK);
  EXPECT_EQ(ShowMessage(wxString::FromUTF8("Save changes to Grüße?"), wxYES_NO | wxCANCEL), wxNO);
  unsetenv("WG_MESSAGE_ANSWER");
  EXPECT_EQ(ShowMessage("Sure?", wxYES_NO), wxYES);
  EXPECT_EQ(MessageCount(), before + 3);
  FILE* f = fopen(path, "rb");
  char buf[256] = {};
  fread(buf, 1, sizeof buf - 1, f);
  fclose(f);
  // The literal is split after \x9F because a hex escape swallows all hex digits that follow, and
  // the next letter, e, is one.
  EXPECT_STREQ(buf, "Can't open file a b for writing...\n----\nSave changes to Gr\xC3\xBC\xC3\x9F" "e?\n----\nSure?\n----\n");
  unsetenv("WG_MESSAGE_LOG");
  remove(path);
}

}  // namespace
}  // namespace wg
