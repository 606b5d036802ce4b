// The navbar program's folders at start-up: the program folder, the documents and data
// folders ("VantorButton" under the user's documents and XDG data folders), and the refresh of
// the data folder from the program's "lib" folder.
#pragma once

#include <functional>
#include <string>

namespace barsmith {

inline constexpr char kUserFolderName[] = "VantorButton";
inline constexpr char kMsgTemplatesMissing[] = "Tamplates was not found";
// Fewer shipped entries than this is reported as a missing library.
inline constexpr int kMinLibraryEntries = 10;

struct AppFolders {
  std::string program;    // ends with '/'
  std::string documents;  // ends with '/'
  std::string data;       // ends with '/'
};

// Reports one failure (its expression text); the program's failure report by default.
using FolderFailure = std::function<void(const char* expression)>;

// The three folders for a program in `programDir`, the documents folder `docsBase` and the XDG
// data folder `dataBase`; the two "VantorButton" folders are made (an existing one is fine).
// A folder that cannot be made is reported as the failed condition with its creation text.
AppFolders PrepareFolders(const std::string& programDir, const std::string& docsBase,
                          const std::string& dataBase, const FolderFailure& fail);

// Copies every regular file of `lib` into `data`, overwriting, and gives each copy owner
// read and write permission (a read-only install stays refreshable). Subfolders are skipped.
// A copy that fails is reported and the next file follows. Fewer than kMinLibraryEntries
// files (or no lib folder at all) is reported once as kMsgTemplatesMissing. Returns the
// number of files found.
int RefreshDataFolder(const std::string& lib, const std::string& data, const FolderFailure& fail);

}  // namespace barsmith
