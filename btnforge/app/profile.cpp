#include "btnforge/app/profile.h"

#include <cstdlib>

namespace btnforge {

int MemoryProfile::GetInt(const std::string& section, const std::string& key, int def) {
  const auto it = values_.find({section, key});
  if (it == values_.end()) return def;
  char* end = nullptr;
  const long v = std::strtol(it->second.c_str(), &end, 10);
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
  if (const char* p = std::getenv("WG_PROFILE"); p && *p) return p;
  std::string base;
  if (const char* x = std::getenv("XDG_CONFIG_HOME"); x && *x) {
    base = x;
  } else {
    const char* home = std::getenv("HOME");
    base = std::string(home ? home : ".") + "/.config";
  }
  return base + "/Vantor_Button_2/Vantor Button.ini";
}

}  // namespace btnforge
