/*
 * Applies table-driven enable rules to a changed control and runs the dialog behind the colour
 * lists' last item.
 */
#include "barsmith/app/form_rules.h"

#include <cstring>

namespace barsmith {

bool ApplyEnableRules(ProForm& form, std::span<const EnableRule> rules, const ControlDescriptor& d) {
  bool matched = false;
  for (const EnableRule& rule : rules) {
    if (std::strcmp(rule.key, d.key) != 0) continue;
    matched = true;
    const int32_t v = d.ivar ? *d.ivar : 0;
    // A mask of 0b1010 passes values 1 and 3; the range test comes first because shifting by a
    // negative count or by 32 is undefined.
    const bool on = rule.values == 0 ? v != 0 : (v >= 0 && v < 32 && ((rule.values >> v) & 1u) != 0);
    form.EnableByNames(rule.keys, on);
  }
  return matched;
}

bool DefineColorsChoice(ProForm& form, PageHost& host, const ControlDescriptor& d) {
  if (!d.ivar || *d.ivar != kDefineColors) return false;
  host.DefineColors(1);
  // The refresh below may rebind; the field is the same one.
  *d.ivar = kForeground2;
  form.Refresh(1);
  return true;
}

}  // namespace barsmith
