/*
 * Prepares the program's folders at start-up and refreshes the data folder from the shipped
 * library. PrepareFolders gives the paths a closing slash, and RefreshDataFolder then fills the
 * data folder. No filesystem error throws here: each is held in an error_code, and failures go to
 * the caller's FolderFailure, after which the work continues.
 */
#include "barsmith/app/app_folders.h"

#include <filesystem>
#include <system_error>

namespace barsmith {

namespace fs = std::filesystem;

namespace {

std::string WithSlash(std::string path) {
  if (path.empty() || path.back() != '/') path += '/';
  return path;
}

std::string MakeUserFolder(const std::string& base, const FolderFailure& fail) {
  const std::string folder = WithSlash(base) + kUserFolderName;
  std::error_code ec;
  fs::create_directories(folder, ec);
  // The result of create_directories is ignored on purpose: what counts is that a folder stands
  // there afterwards, whether new or old. A plain file of that name is reported.
  if (!fs::is_directory(folder, ec)) fail("bres==TRUE||::GetLastError()==ERROR_ALREADY_EXISTS");
  return folder + "/";
}

}  // namespace

AppFolders PrepareFolders(const std::string& programDir, const std::string& docsBase,
                          const std::string& dataBase, const FolderFailure& fail) {
  AppFolders folders;
  folders.program = WithSlash(programDir);
  folders.documents = MakeUserFolder(docsBase, fail);
  folders.data = MakeUserFolder(dataBase, fail);
  return folders;
}

int RefreshDataFolder(const std::string& lib, const std::string& data, const FolderFailure& fail) {
  int found = 0;
  std::error_code ec;
  // A missing or unreadable lib gives an ended iterator, so found stays 0 and the check after the
  // loop reports it.
  for (fs::directory_iterator it(lib, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code entryError;
    if (!it->is_regular_file(entryError)) continue;
    // Counted before the copy, so a failed copy does not also look like a missing template.
    ++found;
    const fs::path target = fs::path(data) / it->path().filename();
    std::error_code copyError;
    fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, copyError);
    if (!copyError) {
      // Runs only after a good copy and reuses copyError, so either failure gives the same single
      // report.
      fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write, fs::perm_options::add,
                      copyError);
    }
    if (copyError) fail("::CopyFile(path1,path2,FALSE)");
  }
  if (found < kMinLibraryEntries) fail(kMsgTemplatesMissing);
  return found;
}

}  // namespace barsmith
