/*
 * Checks an address by its leading scheme, case-sensitively, then starts a browser on it; success
 * means only that the process started, not that a page appeared.
 */
#include "barsmith/ui/previews/browser_open.h"

#include <wx/utils.h>

#include <cstdlib>

namespace barsmith {

bool IsWebLink(const std::string& url) {
  return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

bool OpenInBrowser(const std::string& url) {
  if (!IsWebLink(url)) return false;
  const char* browser = std::getenv("BROWSER");
  const std::string program = browser && *browser ? browser : "xdg-open";
  const char* argv[] = {program.c_str(), url.c_str(), nullptr};
  return wxExecute(argv, wxEXEC_ASYNC) > 0;
}

}  // namespace barsmith
