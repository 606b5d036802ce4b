#include "barsmith/movie/st_base.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <vector>

#include "barsmith/movie/maker_settings.h"

extern char** environ;

namespace barsmith {

namespace {
std::string& DataFolder() {
  static std::string folder;
  return folder;
}
std::string& DocFolder() {
  static std::string folder;
  return folder;
}
std::string WithSlash(std::string folder) {
  if (!folder.empty() && folder.back() != '/') folder += '/';
  return folder;
}
bool IsWebAddress(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}
}  // namespace

void StBase::SetFolders(std::string dataFolder, std::string docFolder) {
  DataFolder() = WithSlash(std::move(dataFolder));
  DocFolder() = WithSlash(std::move(docFolder));
}

std::string StBase::GetDtaFolder(std::string_view name) { return DataFolder() + std::string(name); }

std::string StBase::GetDocFolder(std::string_view name) { return DocFolder() + std::string(name); }

std::string EncodeQueryValue(std::string_view text) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : text) {
    bool plain = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                 c == '-' || c == '_' || c == '.' || c == '~';
    if (plain) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string StBase::GetURL(std::string_view page, std::string_view tag) {
  return Maker().webAddress + "/get_barsmith.php?p=" + EncodeQueryValue(page) + "&v=110&q=" +
         EncodeQueryValue(tag);
}

bool StBase::OpenAddress(const std::string& url) {
  if (!IsWebAddress(url)) return false;
  std::vector<char*> argv{const_cast<char*>("xdg-open"), const_cast<char*>(url.c_str()), nullptr};
  pid_t pid = 0;
  if (::posix_spawnp(&pid, "xdg-open", nullptr, nullptr, argv.data(), environ) != 0) return false;
  int status = 0;
  if (::waitpid(pid, &status, 0) < 0) return false;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool StBase::OpenURL(std::string_view page, std::string_view tag) {
  return OpenAddress(GetURL(page, tag));
}

}  // namespace barsmith
