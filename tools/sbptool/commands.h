// The subcommands of sbptool. Each gets the arguments after its name and returns the exit code.
#pragma once

#include <string>
#include <vector>

namespace barsmith {
struct Project;
}

using Args = std::vector<std::string>;

// A decimal integer within +-1000000.
bool ParseInt(const std::string& text, int* out);
// "WxH" in pixels.
bool ParseSize(const std::string& text, int* width, int* height);
// Reads a project file; a refused file prints its message on stderr.
bool ReadProjectOrReport(const std::string& path, barsmith::Project& project);

int InfoCommand(const Args& args);     // info FILE.sbp
int NewCommand(const Args& args);      // new FILE.sbp
int ConvertCommand(const Args& args);  // convert IN OUT
int MovieCommand(const Args& args);    // movie FILE.sbp OUT.swf [--kind K] [--size WxH]
int ExportCommand(const Args& args);   // export FILE.sbp DIR
