/*
 * Keeps the page list, the header text and the two step buttons in line with the main window's
 * page number. The list is bound directly to that number, so a choice changes it before OnChange
 * runs. The step buttons change the same number and refresh the form; ShowPage is called from the
 * list's branch alone.
 */
#include "barsmith/app/edit_window_selector.h"

#include <cstring>

namespace barsmith {

namespace {

constexpr const char* kPages[] = {"Button Setup", "Button Maker", "Text Options", "MouseOver",
                                  "NavBar Setup", "Bar Composer", ""};

// The two bound values: the main window's page and the selector's own header text.
const wg::FieldDesc kPageField[] = {wg::IntField("curwnd", {0, sizeof(int32_t)}, 0, kPageCount - 1, 0)};
// Offset 0 means that text must stay the first member of Title.
const wg::FieldDesc kTitleField[] = {wg::StringField("ttl", {0, sizeof(std::string)}, "Current Edit Window")};

const FormRow kRows[] = {
    {.kind = RowKind::Header, .key = "ttl", .field = "ttl", .source = 1},
    {.kind = RowKind::NextRow, .width = 1},
    {.kind = RowKind::Combo, .key = "curwnd", .label = "Select Window:", .width = 120, .field = "curwnd", .items = kPages},
    {.kind = RowKind::Button, .key = "prev", .label = "<< Previous", .width = 50},
    {.kind = RowKind::Button, .key = "next", .label = "Next >>", .width = 50},
};

}  // namespace

std::span<const char* const> PageNames() { return {kPages, kPageCount}; }

EditWindowSelector::EditWindowSelector(PageSwitcher& host, int32_t& page)
    : ProForm("EditWindowSelector", kRows), host_(host), page_(page) {
  // The numbers 0 and 1 match the source of the rows: the header row asks for source 1, the list
  // uses 0.
  SetObject(0, &page_, kPageField);
  SetObject(1, &title_, kTitleField);
}

void EditWindowSelector::OnChange(const ControlDescriptor& d, int fromRefresh) {
  if (std::strcmp(d.key, "curwnd") == 0) {
    const int n = page_;
    if (fromRefresh == 0) host_.ShowPage(n);
    const int sel = Port()->Selection(d.id);
    // With nothing selected, the header ends after the colon.
    title_.text = "Current Edit Window: " + (sel >= 0 ? Port()->ItemText(d.id, sel) : std::string());
    EnableByNames("prev", n > 0);
    EnableByNames("next", n < kPageCount - 1);
    return;
  }
  const ControlDescriptor* list = FindControl("curwnd");
  if (!list || !list->ivar) return;
  const bool prev = std::strcmp(d.key, "prev") == 0;
  if (!prev && std::strcmp(d.key, "next") != 0) return;
  const int next = *list->ivar + (prev ? -1 : 1);
  // Stepping past either end is ignored, even if a button should still be enabled.
  if (next < 0 || next >= kPageCount) return;
  *list->ivar = next;
  Refresh(0);
}

}  // namespace barsmith
