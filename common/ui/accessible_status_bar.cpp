/*
 * Mirrors a painted status bar's fields into its accessible name and value after each field
 * update.
 */
#include "common/ui/accessible_status_bar.h"

#include "common/ui/accessible.h"

namespace wg {

AccessibleStatusBar::AccessibleStatusBar(wxWindow* parent, const std::string& id, int fields)
    : wxStatusBar(parent, wxID_ANY) {
  SetFieldsCount(fields);
  SetAccessible(this, id, wxString(), AccRole::StatusBar);
}

void AccessibleStatusBar::DoUpdateStatusText(int number) {
  wxStatusBar::DoUpdateStatusText(number);
  UpdateAccessible();
}

// With two fields "Ready" and "3 items", the name becomes "Ready" and the value "Ready|3 items".
void AccessibleStatusBar::UpdateAccessible() {
  wxString all;
  for (int i = 0; i < GetFieldsCount(); ++i) {
    if (i > 0) all += "|";
    all += GetStatusText(i);
  }
  SetAccessibleName(this, GetStatusText(0));
  SetAccessibleValue(this, all);
}

}  // namespace wg
