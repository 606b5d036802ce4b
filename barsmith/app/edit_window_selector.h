// The page selector above the editing pages: a header naming the current page, the list of
// the six pages and the two step buttons.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "barsmith/app/pro_form.h"

namespace barsmith {

inline constexpr int kPageCount = 6;
// The list items, by page number.
std::span<const char* const> PageNames();

// Who switches the pages (the main window).
class PageSwitcher {
 public:
  virtual ~PageSwitcher() = default;
  virtual void ShowPage(int page) = 0;
};

class EditWindowSelector : public ProForm {
 public:
  // `page` is the main window's page number, which the list is bound to.
  EditWindowSelector(PageSwitcher& host, int32_t& page);

  const std::string& title() const { return title_.text; }

 protected:
  void OnChange(const ControlDescriptor& d, int fromRefresh) override;

 private:
  struct Title {
    std::string text = "Current Edit Window";
  };
  PageSwitcher& host_;
  int32_t& page_;
  Title title_;
};

}  // namespace barsmith
