// Paths of the navbar program's data and documents folders, and the addresses of the maker's
// web pages.
#pragma once

#include <string>
#include <string_view>

namespace barsmith {

class StBase {
 public:
  // The two folders, each ending with '/', set once at start-up; empty before that.
  static void SetFolders(std::string dataFolder, std::string docFolder);

  static std::string GetDtaFolder(std::string_view name = {});
  static std::string GetDocFolder(std::string_view name = {});

  // The maker's web address followed by "/get_barsmith.php?p=%s&v=%s&q=%s" with the page key,
  // the version "110" and the source tag (both percent-encoded).
  static std::string GetURL(std::string_view page, std::string_view tag);

  // Opens GetURL(page, tag) in the system browser without waiting for it. Only http and https
  // addresses are opened, and never through a shell. False when no browser could be started.
  static bool OpenURL(std::string_view page, std::string_view tag);
  static bool OpenAddress(const std::string& url);
};

}  // namespace barsmith
