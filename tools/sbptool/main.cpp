// sbptool: navbar project files from the command line.
#include <cstdio>
#include <cstring>

#include "tools/sbptool/commands.h"

namespace {

// One row of the command table. Both the dispatch in main and the help text read it, so a new
// subcommand needs only its function and a row here.
struct Entry {
  const char* name;
  int (*run)(const Args&);
  // Printed after "sbptool "; further lines inside it carry their own indent to stay aligned with
  // the descriptions.
  const char* usage;
};

constexpr Entry kCommands[] = {
    {"info", InfoCommand, "info FILE.sbp          print every field of the project, one KEY VALUE a line"},
    {"new", NewCommand, "new FILE.sbp           write the default project with one layer in each set"},
    {"convert", ConvertCommand, "convert IN.sbp OUT.sbp  read any supported version and write the current one"},
    {"movie", MovieCommand,
     "movie FILE.sbp OUT.swf [--kind 0|1|2] [--size WxH]\n"
     "                         build a movie (0 the bar, 1 the current button layer, 2 the current\n"
     "                         bar layer; the size in pixels, by default the bar's) and print the\n"
     "                         computed nbsx, nbsy, keyfr1..3"},
    {"export", ExportCommand, "export FILE.sbp DIR     write the bar's web files (movie, loader, sample page, read-me)"},
};

int Usage() {
  std::fprintf(stderr, "usage: sbptool COMMAND ...\n");
  for (const Entry& e : kCommands) std::fprintf(stderr, "  sbptool %s\n", e.usage);
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return Usage();
  for (const Entry& e : kCommands) {
    // The match is exact and case-sensitive. The arguments start after the command name, so
    // "sbptool info" alone passes an empty list and the command prints its own usage.
    if (std::strcmp(argv[1], e.name) == 0) return e.run(Args(argv + 2, argv + argc));
  }
  return Usage();
}
