/*
 * Writes project files: one command saves a fresh default project, the other reads a file and
 * saves it again. Both end in Save, whose result becomes the exit code: 0 when written, 1 when
 * refused.
 */
#include <cstdio>

#include "barsmith/movie/project_file.h"
#include "tools/sbptool/commands.h"

using barsmith::Project;

namespace {

int Save(const Project& p, const std::string& path) {
  int changes = 0;
  const auto r = barsmith::WriteProject(p, path, path, changes);
  if (!r.ok) {
    std::fprintf(stderr, "%s\n", r.message.c_str());
    return 1;
  }
  return 0;
}

}  // namespace

int NewCommand(const Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: sbptool new FILE.sbp\n");
    return 2;
  }
  Project p;
  p.NewProject();
  return Save(p, args[0]);
}

int ConvertCommand(const Args& args) {
  if (args.size() != 2) {
    std::fprintf(stderr, "usage: sbptool convert IN.sbp OUT.sbp\n");
    return 2;
  }
  Project p;
  // A refused input returns before Save, so the output path is not touched.
  if (!ReadProjectOrReport(args[0], p)) return 1;
  return Save(p, args[1]);
}
