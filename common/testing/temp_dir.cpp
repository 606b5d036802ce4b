/*
 * Makes a uniquely named folder, lists it and removes it with the object.
 */
#include "common/testing/temp_dir.h"

#include <stdlib.h>

#include <algorithm>
#include <stdexcept>

namespace wg::testing {

TempDir::TempDir(const std::string& stem) {
  std::string pattern = (std::filesystem::temp_directory_path() / (stem + ".XXXXXX")).string();
  // mkdtemp replaces the X's in place, so pattern holds the real path afterwards.
  if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch folder: " + pattern);
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ec;
  // The ec overload reports a failed removal without throwing from the destructor.
  std::filesystem::remove_all(path_, ec);
}

std::vector<std::string> TempDir::Entries() const {
  std::vector<std::string> out;
  for (const auto& e : std::filesystem::directory_iterator(path_)) out.push_back(e.path().filename().string());
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace wg::testing
