/*
 * Keeps two folder strings for the whole process, joins file names to them, and builds and opens
 * web addresses. SetFolders has to run before the path getters, which otherwise return the bare
 * name. OpenURL builds its address with GetURL and passes it through OpenAddress, where the scheme
 * is checked.
 */
#include "barsmith/movie/st_base.h"

#include "common/maker_settings.h"
#include "common/percent_encoding.h"
#include "common/web_browser.h"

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
// An empty folder stays empty; adding a slash would turn it into the file system root.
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

std::string StBase::GetURL(std::string_view page, std::string_view tag) {
  return wg::Maker().webAddress + "/get_barsmith.php?p=" + wg::PercentEncode(page) + "&v=110&q=" +
         wg::PercentEncode(tag);
}

bool StBase::OpenAddress(const std::string& url) {
  return IsWebAddress(url) && wg::OpenWebAddress(url);
}

bool StBase::OpenURL(std::string_view page, std::string_view tag) {
  return OpenAddress(GetURL(page, tag));
}

}  // namespace barsmith
