// Opens a web address in the system browser without waiting for it: the program named by
// BROWSER when set, else xdg-open, started with an argument vector (never a shell). Only http
// and https addresses are opened.
#pragma once

#include <string>

namespace barsmith {

bool IsWebLink(const std::string& url);
bool OpenInBrowser(const std::string& url);

}  // namespace barsmith
