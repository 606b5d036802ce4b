/*
 * Finds the data folder and, for an installed program, fills the user's copy from the shipped one
 * without overwriting anything.
 */
#include "barsmith/movie/data_folder.h"

#include <filesystem>

#include "common/program_folders.h"

namespace barsmith {

namespace fs = std::filesystem;

bool SeedDataFolder(const std::string& shippedLib, const std::string& userLib) {
  std::error_code ec;
  fs::create_directories(userLib, ec);
  // Decided by whether the folder is there now, so one that already existed counts as success.
  if (!fs::is_directory(userLib, ec)) return false;
  for (fs::directory_iterator it(shippedLib, ec), end; !ec && it != end; it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const fs::path target = fs::path(userLib) / it->path().filename();
    // Kept apart from ec, which ends the loop: a file that fails to copy does not hold up the
    // rest.
    std::error_code copyError;
    if (!fs::exists(target, copyError)) fs::copy_file(it->path(), target, copyError);
  }
  return true;
}

std::string NavbarDataFolder() {
  const std::string shipped = wg::DataDirectory() + "/lib";
  if (!wg::IsInstalledLayout()) return shipped + "/";
  const std::string user = wg::WritableDataFolder("barsmith") + "/lib";
  return SeedDataFolder(shipped, user) ? user + "/" : std::string();
}

}  // namespace barsmith
