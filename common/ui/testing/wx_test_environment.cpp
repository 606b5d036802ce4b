#include "common/ui/testing/wx_test_environment.h"

#include <wx/app.h>
#include <wx/image.h>
#include <wx/init.h>

#include <chrono>
#include <thread>

namespace wg::testing {

WxTestEnvironment::WxTestEnvironment(std::string name, bool initApp) : name_(std::move(name)), initApp_(initApp) {}

void WxTestEnvironment::SetUp() {
  wxApp::SetInstance(new wxApp);
  static int argc = 1;
  static std::string name;
  name = name_;
  static char* argv[] = {name.data(), nullptr};
  ASSERT_TRUE(wxEntryStart(argc, argv));
  if (initApp_) {
    wxTheApp->CallOnInit();
    wxInitAllImageHandlers();
  }
}

void WxTestEnvironment::TearDown() { wxEntryCleanup(); }

void Pump(int ms) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  do {
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < end);
}

bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds patience) {
  const auto end = std::chrono::steady_clock::now() + patience;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    wxTheApp->Yield(true);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return true;
}

}  // namespace wg::testing
