/*
 * Builds one SWF movie from a project file and prints five numbers from the project. The arguments
 * are checked in full before the project is read, and the size comes either from --size or from
 * the bar itself. BuildMovie then writes through the SwfFile, and the exit code follows its
 * result.
 */
#include <cstdio>
#include <cstdlib>
#include <string>

#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/movie/project_sanitise.h"
#include "barsmith/movie/web_export.h"
#include "tools/sbptool/commands.h"

using barsmith::Project;

namespace {

int MovieUsage() {
  std::fprintf(stderr, "usage: sbptool movie FILE.sbp OUT.swf [--kind 0|1|2] [--size WxH]\n");
  return 2;
}

}  // namespace

int MovieCommand(const Args& args) {
  if (args.size() < 2) return MovieUsage();
  int kind = barsmith::kNavbarMovie;
  int width = 0, height = 0;
  bool sized = false;
  for (size_t i = 2; i < args.size(); ++i) {
    if (args[i] == "--kind" && i + 1 < args.size()) {
      if (!ParseInt(args[++i], &kind)) return MovieUsage();
    } else if (args[i] == "--size" && i + 1 < args.size()) {
      if (!ParseSize(args[++i], &width, &height)) return MovieUsage();
      sized = true;
    } else {
      return MovieUsage();
    }
  }
  Project p;
  if (!ReadProjectOrReport(args[0], p)) return 1;
  if (!sized) barsmith::BarSizePixels(barsmith::SanitisedProject(p), &width, &height);
  // The clamp covers both sources of the size, and runs on pixels, before the conversion to twips.
  width = barsmith::ClampExportSize(width);
  height = barsmith::ClampExportSize(height);

  barsmith::SwfFile w;
  const barsmith::MovieResult r = barsmith::BuildMovie(p, w, args[1], barsmith::Twips::FromPixels(width),
                                                         barsmith::Twips::FromPixels(height), kind);
  // Closed before the result is looked at, so the failure path closes the writer too.
  w.CloseWriter();
  if (!r.ok) {
    std::fprintf(stderr, "%s %s\n", r.message.c_str(), r.detail.c_str());
    return 1;
  }
  // Read from p only after BuildMovie, which computes these values.
  std::printf("nbsx %d\nnbsy %d\nkeyfr1 %d\nkeyfr2 %d\nkeyfr3 %d\n", p.nbsx, p.nbsy, p.keyfr1, p.keyfr2,
              p.keyfr3);
  return 0;
}
