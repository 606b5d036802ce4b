// File contents and the folders the build tells the tests about.
#pragma once

#include <string>

namespace wg::testing {

// The whole file as bytes; empty when it cannot be read.
std::string ReadFile(const std::string& path);

// Writes bytes as the whole file; false when it cannot be written.
bool WriteFile(const std::string& path, const std::string& bytes);

// The source tree ($WG_SOURCE_DIR, else "../..") and the folder of the built programs beside
// their data ($WG_BIN_DIR, else "../../build/bin").
std::string SourceDir();
std::string BinDir();

}  // namespace wg::testing
