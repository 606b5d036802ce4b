/*
 * Makes a file appear under its final name in one step. Open creates a temporary file beside the
 * target, the caller writes to the stream, and Commit flushes, syncs, closes and renames it, while
 * Abort throws it away. The temporary name stays in a member until one of these has dealt with it,
 * and opening again aborts a write still in progress.
 */
#include "btnforge/images/safe_file_writer.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <random>

namespace bf {

namespace {

std::string TempNameFor(const std::string& path, unsigned attempt) {
  static std::atomic<unsigned> counter{0};
  const std::string::size_type slash = path.rfind('/');
  const std::string dir = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
  std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
  // Leaves room for the leading dot and the 13-character suffix: 1 + 200 + 13 = 214, under the
  // usual limit of 255.
  if (base.size() > 200) base.resize(200);
  std::random_device rd;
  const unsigned long tag = (static_cast<unsigned long>(rd()) << 8) ^
                            (static_cast<unsigned long>(getpid()) << 16) ^ counter.fetch_add(1) ^
                            attempt;
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".%08lx.tmp", tag & 0xFFFFFFFFul);
  return dir + "." + base + suffix;
}

}  // namespace

bool SafeFileWriter::Open(const std::string& path, bool exclusive) {
  Abort();
  if (path.empty() || path.back() == '/') return false;
  target_ = path;
  exclusive_ = exclusive;
  for (unsigned attempt = 0; attempt < 16; ++attempt) {
    std::string temp = TempNameFor(path, attempt);
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      // O_EXCL refuses a name already in use, so a clash leads to a new name and nothing is
      // overwritten.
      if (errno == EEXIST) continue;
      return false;
    }
    FILE* f = ::fdopen(fd, "wb");
    if (!f) {
      ::close(fd);
      ::unlink(temp.c_str());
      return false;
    }
    temp_ = std::move(temp);
    stream_ = f;
    return true;
  }
  return false;
}

bool SafeFileWriter::Commit() {
  if (!stream_) return false;
  bool ok = std::fflush(stream_) == 0 && !std::ferror(stream_);
  // fsync covers what the kernel has received, so the stdio buffer must be flushed first.
  if (ok) ok = ::fsync(fileno(stream_)) == 0;
  const bool closed = std::fclose(stream_) == 0;
  stream_ = nullptr;
  ok = ok && closed;
  if (ok) {
    if (exclusive_) {
      ok = ::renameat2(AT_FDCWD, temp_.c_str(), AT_FDCWD, target_.c_str(), RENAME_NOREPLACE) == 0;
      if (!ok && errno == EINVAL) {  // file system without RENAME_NOREPLACE
        // link fails if the target exists; afterwards the temporary name is removed either way.
        ok = ::link(temp_.c_str(), target_.c_str()) == 0;
        ::unlink(temp_.c_str());
        temp_.clear();
        return ok;
      }
    } else {
      ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
    }
  }
  if (!ok) ::unlink(temp_.c_str());
  temp_.clear();
  return ok;
}

void SafeFileWriter::Abort() {
  if (stream_) {
    std::fclose(stream_);
    stream_ = nullptr;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

}  // namespace bf
