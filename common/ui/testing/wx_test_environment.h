// The window library for a GoogleTest binary: started before the first test, cleaned up after
// the last. Register it once per binary:
//   const auto* const env = ::testing::AddGlobalTestEnvironment(new wg::testing::WxTestEnvironment("name"));
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>

#include "common/testing/patience.h"

class wxWindow;
typedef struct _GtkWidget GtkWidget;

namespace wg::testing {

class WxTestEnvironment : public ::testing::Environment {
 public:
  // name: the program name the library sees. initApp: also run the application's OnInit and
  // load every image handler, as a program does.
  explicit WxTestEnvironment(std::string name, bool initApp = false);
  void SetUp() override;
  void TearDown() override;

 private:
  std::string name_;
  bool initApp_;
};

// Handles events until `done` holds or `patience` passes (common/testing/patience.h); whether
// it held.
bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = kPatience);

// Handles the events queued so far: returns once an event queued after them has run. For a
// check that something did not happen in answer to what was queued.
bool PumpQueued(std::chrono::milliseconds patience = kPatience);

// Handles the events queued so far, then has the toolkit draw `w` again and handles events
// until it has: the screen then shows what `w` and its children paint now, at the place and
// size the toolkit gave them. A window that is not on the screen is never drawn (false).
bool PumpUntilDrawn(wxWindow* w, std::chrono::milliseconds patience = kPatience);
bool PumpUntilDrawn(GtkWidget* w, std::chrono::milliseconds patience = kPatience);

// Handles events until the top-level window `top`, destroyed, is deleted.
bool PumpUntilDeleted(const wxWindow* top, std::chrono::milliseconds patience = kPatience);

}  // namespace wg::testing
