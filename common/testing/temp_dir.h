// A scratch folder for one test, removed with everything in it when the object goes.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wg::testing {

class TempDir {
 public:
  // A new, empty folder under the system's temporary folder; stem starts its name.
  explicit TempDir(const std::string& stem = "wg_test");
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  // The path of name inside the folder.
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }
  // Names of the entries directly inside the folder, sorted.
  std::vector<std::string> Entries() const;

 private:
  std::filesystem::path path_;
};

}  // namespace wg::testing
