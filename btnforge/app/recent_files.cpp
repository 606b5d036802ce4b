/*
 * Keeps a list of recently used paths, newest first and at most kCount long, and moves it to and
 * from the profile as File1, File2 and so on.
 */
#include "btnforge/app/recent_files.h"

#include <algorithm>
#include <filesystem>

#include "btnforge/app/profile.h"

namespace btnforge {
namespace {

constexpr const char* kSection = "Recent File List";

std::string Key(size_t i) { return "File" + std::to_string(i + 1); }

}  // namespace

void RecentFiles::Load(Profile& profile) {
  paths_.clear();
  for (size_t i = 0; i < kCount; ++i) {
    const std::string p = profile.GetString(kSection, Key(i), "");
    // Blank slots are skipped, so the list has no gaps even if File2 is empty and File3 is not.
    if (!p.empty()) paths_.push_back(p);
  }
}

void RecentFiles::Save(Profile& profile) const {
  // Unused slots are written as empty, or removed paths would return on the next Load.
  for (size_t i = 0; i < kCount; ++i) profile.WriteString(kSection, Key(i), i < paths_.size() ? paths_[i] : "");
}

void RecentFiles::Add(const std::string& path) {
  std::error_code ec;
  std::filesystem::path full = std::filesystem::absolute(path, ec);
  // Normalising makes "a/../b" and "b" one entry, so the erase below finds the duplicate.
  const std::string entry = ec ? path : full.lexically_normal().string();
  paths_.erase(std::remove(paths_.begin(), paths_.end(), entry), paths_.end());
  paths_.insert(paths_.begin(), entry);
  if (paths_.size() > kCount) paths_.resize(kCount);
}

void RecentFiles::Remove(size_t index) {
  if (index < paths_.size()) paths_.erase(paths_.begin() + static_cast<long>(index));
}

std::string RecentFiles::MenuLabel(size_t index) const {
  if (index >= paths_.size()) return {};
  std::string label = "&" + std::to_string(index + 1) + " ";
  for (char c : std::filesystem::path(paths_[index]).filename().string()) {
    label += c;
    // A single & marks a menu shortcut, so those in names are doubled: "R&D" at index 0 gives "&1
    // R&&D".
    if (c == '&') label += '&';
  }
  return label;
}

}  // namespace btnforge
