// Saving without losing the old file: data goes to a temporary file in the target's folder,
// which is renamed over the target only when everything was written. A failed or abandoned
// save leaves the old file whole and no temporary behind.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>

namespace wg {

class AtomicFile {
 public:
  AtomicFile() = default;
  ~AtomicFile();  // abandons an uncommitted file
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;

  // Creates the temporary beside target (mode 0666 under the umask). Null on failure.
  std::FILE* Open(const std::string& target);
  std::FILE* Stream() const { return file_; }
  // Flushes, closes and renames over the target. False (and nothing changed) on any error,
  // including an earlier write error on the stream.
  bool Commit();
  // Closes and removes the temporary.
  void Abandon();

 private:
  std::FILE* file_ = nullptr;
  std::string target_;
  std::string temp_;
};

// Writes data to path through an AtomicFile.
bool WriteFileAtomically(const std::string& path, std::string_view data);

}  // namespace wg
