// The subcommands of sbptool. Each gets the arguments after its name and returns the exit code.
#pragma once

#include <string>
#include <vector>

using Args = std::vector<std::string>;

int InfoCommand(const Args& args);     // info FILE.sbp
int NewCommand(const Args& args);      // new FILE.sbp
int ConvertCommand(const Args& args);  // convert IN OUT
int MovieCommand(const Args& args);    // movie FILE.sbp OUT.swf [--kind K] [--size WxH]
int ExportCommand(const Args& args);   // export FILE.sbp DIR
