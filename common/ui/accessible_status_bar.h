#pragma once
#include <wx/statusbr.h>

#include <string>

namespace wg {

// A status bar that outside readers of the accessibility tree can read: wx's generic status
// bar paints its text, so its accessible name follows the first field's text (the prompt or
// message) and its description holds every field's text, "|" between fields.
class AccessibleStatusBar : public wxStatusBar {
 public:
  AccessibleStatusBar(wxWindow* parent, const std::string& id, int fields);

 protected:
  void DoUpdateStatusText(int number) override;

 private:
  void UpdateAccessible();
};

}  // namespace wg
