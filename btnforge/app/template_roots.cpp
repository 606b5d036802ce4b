/*
 * Builds the list of template roots and picks the one a save goes to. The program's folders come
 * first in each list, and readers try them in that order. Nothing is created here: the save root
 * is chosen by testing permissions only.
 */
#include "btnforge/app/template_roots.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace btnforge {

namespace fs = std::filesystem;

std::string UserDataDirectory() {
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg != nullptr && *xdg == '/') return std::string(xdg) + "/btnforge";
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home != '\0') return std::string(home) + "/.local/share/btnforge";
  return {};
}

TemplateRoots MakeTemplateRoots(const std::string& appDir, const std::string& dataDir) {
  TemplateRoots r;
  r.programBase = appDir + "/templates";
  r.standard.push_back(r.programBase + "/std");
  r.user.push_back(r.programBase + "/usr");
  if (!dataDir.empty()) {
    r.dataBase = dataDir + "/templates";
    r.standard.push_back(r.dataBase + "/std");
    r.user.push_back(r.dataBase + "/usr");
  }
  return r;
}

namespace {

// True when path can be written, or made inside the nearest folder above it that exists.
bool CanWriteOrMake(fs::path path) {
  std::error_code ec;
  while (!path.empty() && !fs::exists(path, ec)) {
    const fs::path parent = path.parent_path();
    // The parent of "/" is "/" itself, so without this stop the loop might not end; a relative
    // path runs out to empty instead.
    if (parent == path) break;
    path = parent;
  }
  // Creating an entry in a directory takes both write and search permission.
  return !path.empty() && fs::is_directory(path, ec) && ::access(path.c_str(), W_OK | X_OK) == 0;
}

}  // namespace

std::string TemplateSaveRoot(const TemplateRoots& roots, bool user) {
  const std::string program = roots.programBase + (user ? "/usr" : "/std");
  // Without a data folder the program's root is returned untested, so the caller's save can still
  // fail.
  if (roots.dataBase.empty() || CanWriteOrMake(program)) return program;
  return roots.dataBase + (user ? "/usr" : "/std");
}

}  // namespace btnforge
