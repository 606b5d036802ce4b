#pragma once
#include <string>
#include <vector>

namespace btnforge {

class Profile;

// The recent-file list: up to four documents, newest first, kept in the profile's
// "Recent File List" section as File1..File4.
class RecentFiles {
 public:
  static constexpr size_t kCount = 4;

  void Load(Profile& profile);
  void Save(Profile& profile) const;

  // Puts a document at the top (as an absolute path), dropping an older entry of it and
  // the entry that falls off the end.
  void Add(const std::string& path);
  void Remove(size_t index);

  const std::vector<std::string>& paths() const { return paths_; }
  bool empty() const { return paths_.empty(); }

  // The menu label of entry index: "&1 name.vnb", "&" in the name doubled.
  std::string MenuLabel(size_t index) const;

 private:
  std::vector<std::string> paths_;
};

}  // namespace btnforge
