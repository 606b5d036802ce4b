#include "btnforge/model/app_directory.h"

#include <unistd.h>

#include <array>

namespace btnforge {

std::string DirectoryOfProgram(std::string_view programPath) {
  const size_t slash = programPath.rfind('/');
  if (slash == std::string_view::npos) {
    return std::string(programPath);
  }
  return std::string(programPath.substr(0, slash));
}

std::string GetAppDirectory() {
  std::array<char, 4096> buf{};
  const ssize_t n = readlink("/proc/self/exe", buf.data(), buf.size() - 1);
  if (n <= 0) {
    return ".";
  }
  return DirectoryOfProgram(std::string_view(buf.data(), static_cast<size_t>(n)));
}

std::string DefaultTemplatePath(std::string_view appDir) {
  return std::string(appDir) + "/templates/std/Vava 1/tmp1.vnb";
}

}  // namespace btnforge
