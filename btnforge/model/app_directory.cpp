/*
 * Finds the program's data folder through the shared folder lookup and builds paths by plain
 * string work, without checking that anything exists.
 */
#include "btnforge/model/app_directory.h"

#include "common/program_folders.h"

namespace btnforge {

std::string DirectoryOfProgram(std::string_view programPath) {
  const size_t slash = programPath.rfind('/');
  if (slash == std::string_view::npos) {
    return std::string(programPath);
  }
  // A program directly under the root, such as "/app", gives an empty string.
  return std::string(programPath.substr(0, slash));
}

std::string GetAppDirectory() { return wg::DataDirectory(); }

std::string DefaultTemplatePath(std::string_view appDir) {
  return std::string(appDir) + "/templates/std/Vava 1/tmp1.vnb";
}

}  // namespace btnforge
