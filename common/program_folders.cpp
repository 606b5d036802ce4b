/*
 * Finds the data folder from the path of the running executable, asking the file system anew on
 * each call, and derives the layout and the save folder from that answer.
 */
#include "common/program_folders.h"

#include <unistd.h>

#include <array>
#include <filesystem>

#include "common/xdg_folders.h"

namespace wg {

std::string ProgramDirectory() {
  std::array<char, 4096> buf{};
  const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) return ".";
  // readlink adds no terminating NUL, so the length comes from n.
  const std::string_view path(buf.data(), static_cast<size_t>(n));
  const size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // A program directly in the root keeps the slash: "/prog" gives "/", not an empty string.
  return std::string(path.substr(0, slash == 0 ? 1 : slash));
}

std::string DataDirectoryFor(std::string_view programDir) {
  namespace fs = std::filesystem;
  const fs::path dir(programDir);
  std::error_code ec;
  const fs::path installed = dir.parent_path() / "share" / kSharedDataName;
  // With ec a failed lookup counts as no folder instead of throwing.
  if (fs::is_directory(installed, ec)) return installed.lexically_normal().string();
  return std::string(programDir);
}

std::string DataDirectory() { return DataDirectoryFor(ProgramDirectory()); }

bool IsInstalledLayout() { return DataDirectory() != ProgramDirectory(); }

std::string WritableDataFolder(std::string_view program) {
  return IsInstalledLayout() ? UserDataFolder(program) : DataDirectory();
}

}  // namespace wg
