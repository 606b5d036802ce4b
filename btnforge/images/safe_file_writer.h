// Writes a file through a temporary file in the target's folder that is renamed over the
// target only when everything was written, flushed and synced. A failed or abandoned write
// removes the temporary file and leaves an existing target whole. New files get mode 0666
// under the process umask.
#pragma once

#include <cstdio>
#include <string>

namespace bf {

class SafeFileWriter {
 public:
  SafeFileWriter() = default;
  SafeFileWriter(const SafeFileWriter&) = delete;
  SafeFileWriter& operator=(const SafeFileWriter&) = delete;
  ~SafeFileWriter() { Abort(); }

  // Creates the temporary file. With exclusive, Commit fails when the target exists.
  bool Open(const std::string& path, bool exclusive = false);
  FILE* Stream() const { return stream_; }
  bool IsOpen() const { return stream_ != nullptr; }
  // Flush, sync, close, rename. False (and the temporary file removed) on any failure.
  bool Commit();
  // Closes and removes the temporary file; the target is untouched.
  void Abort();

 private:
  std::string target_;
  std::string temp_;
  FILE* stream_ = nullptr;
  bool exclusive_ = false;
};

}  // namespace bf
