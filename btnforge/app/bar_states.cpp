/*
 * Copies the bar flags and the layout text between BarStates and a profile section. Loading and
 * saving walk the same key table, so a bar added there is handled in both directions.
 */
#include "btnforge/app/bar_states.h"

#include "btnforge/app/profile.h"

namespace btnforge {
namespace {

constexpr const char* kSection = "BarStates";
constexpr const char* kLayout = "Layout";

struct Key {
  const char* name;
  bool BarStates::*shown;
};
constexpr Key kKeys[] = {
    {"ToolBar", &BarStates::toolBar},
    {"StatusBar", &BarStates::statusBar},
    {"TemplateLibrary", &BarStates::templateLibrary},
};

}  // namespace

BarStates LoadBarStates(Profile& profile) {
  BarStates states;
  // Any number but 0 counts as shown, while saving writes just 1 or 0.
  for (const Key& k : kKeys) states.*k.shown = profile.GetInt(kSection, k.name, 1) != 0;
  states.layout = profile.GetString(kSection, kLayout, "");
  return states;
}

void SaveBarStates(Profile& profile, const BarStates& states) {
  for (const Key& k : kKeys) profile.WriteInt(kSection, k.name, states.*k.shown ? 1 : 0);
  profile.WriteString(kSection, kLayout, states.layout);
}

}  // namespace btnforge
