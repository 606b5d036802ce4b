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

bool ParseInt(const std::string& s, int* out) {
  if (s.empty()) return false;
  char* end = nullptr;
  long v = std::strtol(s.c_str(), &end, 10);
  if (*end != '\0' || v < -1000000 || v > 1000000) return false;
  *out = static_cast<int>(v);
  return true;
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
      const std::string& v = args[++i];
      size_t x = v.find('x');
      if (x == std::string::npos || !ParseInt(v.substr(0, x), &width) || !ParseInt(v.substr(x + 1), &height))
        return MovieUsage();
      sized = true;
    } else {
      return MovieUsage();
    }
  }
  Project p;
  int changes = 0;
  const auto read = barsmith::ReadProject(args[0], p, changes);
  if (!read.ok) {
    std::fprintf(stderr, "%s\n", read.message.c_str());
    return 1;
  }
  if (!sized) barsmith::BarSizePixels(barsmith::SanitisedProject(p), &width, &height);
  width = barsmith::ClampExportSize(width);
  height = barsmith::ClampExportSize(height);

  barsmith::SwfFile w;
  const barsmith::MovieResult r = barsmith::BuildMovie(p, w, args[1], width * 20, height * 20, kind);
  w.CloseWriter();
  if (!r.ok) {
    std::fprintf(stderr, "%s %s\n", r.message.c_str(), r.detail.c_str());
    return 1;
  }
  std::printf("nbsx %d\nnbsy %d\nkeyfr1 %d\nkeyfr2 %d\nkeyfr3 %d\n", p.nbsx, p.nbsy, p.keyfr1, p.keyfr2,
              p.keyfr3);
  return 0;
}
