// The pages' reactions as data: which controls a value enables, read by one routine, and the
// colour lists' "Define Colors..." item.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "barsmith/app/page_host.h"
#include "barsmith/app/pro_form.h"

namespace barsmith {

// The controls `keys` (comma-separated) are enabled when the value of `key` passes the test:
// with `values` 0 any value but 0, otherwise the value's bit in `values` (bit v for value v).
struct EnableRule {
  const char* key;
  uint32_t values;
  const char* keys;
};
constexpr uint32_t Values(std::initializer_list<int> list) {
  uint32_t bits = 0;
  for (int v : list) bits |= 1u << v;
  return bits;
}

// Applies every rule of `d`'s key to its current value; false when no rule names the key.
bool ApplyEnableRules(ProForm& form, std::span<const EnableRule> rules, const ControlDescriptor& d);

// The colour lists' items; the last one opens the colour dialog.
inline constexpr const char* kColorChoices[] = {"Solid Black", "Solid White", "Foreground #1", "Foreground #2",
                                                "Define Colors...", ""};
inline constexpr int kDefineColors = 4;
inline constexpr int kForeground2 = 3;

// For a colour list the user set to "Define Colors...": the colour dialog on the second
// colour, then the list keeps "Foreground #2" whatever the dialog did, and the form is
// refreshed. False (and nothing done) for any other choice.
bool DefineColorsChoice(ProForm& form, PageHost& host, const ControlDescriptor& d);

}  // namespace barsmith
