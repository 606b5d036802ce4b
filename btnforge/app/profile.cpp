/*
 * Holds settings in a map keyed by section and key, with integers stored as decimal text, so a
 * value written as one type can be read as the other. It also picks the profile's path and feeds
 * the "Maker" section to the shared maker settings.
 */
#include "btnforge/app/profile.h"

#include <cstdlib>

#include "common/maker_settings.h"
#include "common/xdg_folders.h"

namespace btnforge {

int MemoryProfile::GetInt(const std::string& section, const std::string& key, int def) {
  const auto it = values_.find({section, key});
  if (it == values_.end()) return def;
  char* end = nullptr;
  const long v = std::strtol(it->second.c_str(), &end, 10);
  // strtol stops at the first character that does not fit: "12px" gives 12, while "px" or an empty
  // value consumes nothing and gives def.
  return end == it->second.c_str() ? def : static_cast<int>(v);
}

std::string MemoryProfile::GetString(const std::string& section, const std::string& key, const std::string& def) {
  const auto it = values_.find({section, key});
  return it == values_.end() ? def : it->second;
}

bool MemoryProfile::Has(const std::string& section, const std::string& key) {
  return values_.count({section, key}) != 0;
}

void MemoryProfile::WriteInt(const std::string& section, const std::string& key, int value) {
  values_[{section, key}] = std::to_string(value);
}

void MemoryProfile::WriteString(const std::string& section, const std::string& key, const std::string& value) {
  values_[{section, key}] = value;
}

std::string DefaultProfilePath() {
  // A variable set to an empty string counts as not set.
  if (const char* p = std::getenv("WG_PROFILE"); p && *p) return p;
  return wg::ConfigHome() + "/Vantor_Button_2/Vantor Button.ini";
}

void ApplyMakerProfile(Profile& profile) {
  wg::ApplyMakerOverrides([&profile](const std::string& key) { return profile.GetString("Maker", key, ""); });
}

}  // namespace btnforge
