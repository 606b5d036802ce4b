// The splash and About window of both programs under Xvfb: ticks, clicks and keys.
#include "common/ui/splash_wnd.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/init.h>

#include "common/ui/message_box.h"
#include "common/ui/testing/wx_test_environment.h"

namespace wg {
namespace {

const auto* const env =
    ::testing::AddGlobalTestEnvironment(new testing::WxTestEnvironment("wg_common_ui_gui_test"));

wxBitmap Picture() { return wxBitmap(400, 400, 24); }

TEST(SplashWnd, ButtonProgramStartUpClosesOnTheThirtiethTick) {
  SplashWnd splash(SplashLook::ForButtonProgram(Picture()), true);
  splash.Show();
  EXPECT_EQ(splash.GetTitle(), "Vantor Button");
  EXPECT_EQ(splash.GetClientSize(), wxSize(400, 400));
  for (int i = 0; i < 29; ++i) splash.Tick();
  EXPECT_TRUE(splash.IsShown());
  splash.Tick();
  EXPECT_FALSE(splash.IsShown());
}

TEST(SplashWnd, ButtonProgramAboutStaysAndOnlyAClickInsideClosesIt) {
  SplashWnd about(SplashLook::ForButtonProgram(Picture()), false);
  about.Show();
  for (int i = 0; i < 100; ++i) about.Tick();
  EXPECT_TRUE(about.IsShown());
  for (auto [x, y] : {std::pair{0, 10}, {10, 0}, {400, 10}, {10, 400}}) {
    about.Click(x, y);
    EXPECT_TRUE(about.IsShown()) << x << "," << y;
  }
  about.Click(1, 399);
  EXPECT_FALSE(about.IsShown());
}

TEST(SplashWnd, NavbarProgramStartUpClosesAfterThirtyOneTicks) {
  SplashWnd splash(SplashLook::ForNavbarProgram(Picture()), true);
  splash.Show();
  EXPECT_EQ(splash.GetTitle(), "");
  for (int i = 0; i < 30; ++i) splash.Tick();
  EXPECT_TRUE(splash.IsShown());
  splash.Tick();
  EXPECT_FALSE(splash.IsShown());
  SplashWnd about(SplashLook::ForNavbarProgram(Picture()), false);
  about.Show();
  for (int i = 0; i < 100; ++i) about.Tick();
  EXPECT_TRUE(about.IsShown());
  about.Click(0, 0);
  EXPECT_FALSE(about.IsShown());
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
  const int fd = mkstemp(path);
  ASSERT_GE(fd, 0);
  close(fd);
  setenv("WG_MESSAGE_LOG", path, 1);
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
  EXPECT_STREQ(buf, "Can't open file a b for writing...\n----\nSave changes to Gr\xC3\xBC\xC3\x9F" "e?\n----\nSure?\n----\n");
  unsetenv("WG_MESSAGE_LOG");
  remove(path);
}

}  // namespace
}  // namespace wg
