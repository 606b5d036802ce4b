// The image layer page (button layers: style 0, bar layers: style 1): one layer record's size,
// fill, stroke and filter. The main window points it at the current layer before each poll.
#pragma once

#include <span>

#include "barsmith/app/form_rules.h"
#include "barsmith/app/page_host.h"
#include "barsmith/app/pro_form.h"

namespace barsmith {

// A filter field's starting value when the user picks a filter, and the one for "Bevel".
struct FilterStart {
  const char* key;
  int32_t value;
  int32_t bevel;
};
inline constexpr int kFilterBevel = 4;

std::span<const EnableRule> BtnFormEnableRules();
std::span<const FilterStart> FilterStartValues();

class BtnForm : public ProForm {
 public:
  BtnForm(int style, PageHost& host);
  int style() const { return style_; }

 protected:
  void OnChange(const ControlDescriptor& d, int fromRefresh) override;

 private:
  int style_;
  PageHost& host_;
};

}  // namespace barsmith
