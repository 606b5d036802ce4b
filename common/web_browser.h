// Opens a web address in the user's browser without waiting for the browser.
#pragma once

#include <string>
#include <vector>

namespace wg {

// The commands tried, in order, for an address: each entry of $BROWSER (entries separated by
// ':', words by blanks; "%s" in a word stands for the address, otherwise the address is added
// as the last argument, "%%" is a '%'), then xdg-open. Nothing passes through a shell.
std::vector<std::vector<std::string>> BrowserCommands(const std::string& address, const char* browserVariable);

// Starts the first browser command that can be started and returns at once; the browser's
// process is reaped in the background. Only http, https and file addresses are opened. False
// when the address is refused or no command could be started.
bool OpenWebAddress(const std::string& address);

}  // namespace wg
