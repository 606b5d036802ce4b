/*
 * Keeps the temporary's name in temp_ until Commit renames it or Abandon unlinks it. One object
 * handles one file at a time, as Open first abandons any earlier one. Commit empties the object
 * even on failure, so the destructor then has nothing to remove.
 */
#include "common/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

namespace wg {

namespace {
mode_t CurrentUmask() {
  // The mask can only be read by setting it, so it is put back at once.
  mode_t mask = ::umask(0);
  ::umask(mask);
  return mask;
}
}  // namespace

AtomicFile::~AtomicFile() { Abandon(); }

std::FILE* AtomicFile::Open(const std::string& target) {
  Abandon();
  if (target.empty() || target.back() == '/') return nullptr;
  std::string pattern = target + ".XXXXXX";
  int fd = ::mkstemp(pattern.data());
  if (fd < 0) return nullptr;
  // mkstemp creates 0600; a saved document gets the usual permissions.
  ::fchmod(fd, 0666 & ~CurrentUmask());
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    ::close(fd);
    ::unlink(pattern.c_str());
    return nullptr;
  }
  file_ = f;
  target_ = target;
  temp_ = pattern;
  return file_;
}

bool AtomicFile::Commit() {
  if (!file_) return false;
  bool ok = std::fflush(file_) == 0 && !std::ferror(file_);
  // ok stands last so that the sync and the close run even after an earlier failure.
  ok = (::fsync(::fileno(file_)) == 0) && ok;
  ok = (std::fclose(file_) == 0) && ok;
  file_ = nullptr;
  if (ok) ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) ::unlink(temp_.c_str());
  temp_.clear();
  target_.clear();
  return ok;
}

void AtomicFile::Abandon() {
  if (file_) {
    std::fclose(file_);
    file_ = nullptr;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
  target_.clear();
}

bool WriteFileAtomically(const std::string& path, std::string_view data) {
  AtomicFile out;
  std::FILE* f = out.Open(path);
  if (!f) return false;
  // On a short write the destructor removes the temporary.
  if (!data.empty() && std::fwrite(data.data(), 1, data.size(), f) != data.size()) return false;
  return out.Commit();
}

}  // namespace wg
