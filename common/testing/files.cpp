/*
 * Reads and writes whole files for tests and finds their folders from the environment, an empty
 * variable counting as unset.
 */
#include "common/testing/files.h"

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace wg::testing {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that failed to open yields no characters, just like an empty one.
  return {std::istreambuf_iterator<char>(in), {}};
}

bool WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  // Flushed before the check, so that errors in writing buffered bytes count.
  return static_cast<bool>(out.flush());
}

std::string SourceDir() {
  const char* dir = std::getenv("WG_SOURCE_DIR");
  return dir && *dir ? dir : "../..";
}

std::string BinDir() {
  const char* dir = std::getenv("WG_BIN_DIR");
  return dir && *dir ? dir : "../../build/bin";
}

}  // namespace wg::testing
