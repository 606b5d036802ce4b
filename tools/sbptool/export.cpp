// sbptool export: the web export of a project file into a folder.
#include <cstdio>
#include <filesystem>
#include <string>

#include "barsmith/movie/data_folder.h"
#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/project_file.h"
#include "barsmith/movie/project_sanitise.h"
#include "barsmith/movie/st_base.h"
#include "barsmith/movie/web_export.h"
#include "tools/sbptool/commands.h"

namespace fs = std::filesystem;

namespace {

// Returns 2, the code for a wrong command line, so a caller can leave with one statement; a
// refused project or a failed export gives 1 instead.
int ExportUsage() {
  std::fprintf(stderr,
               "usage: sbptool export FILE.sbp DIR [--name NAME] [--size WxH] [--data FOLDER]\n"
               "  NAME    the project title the file names come from (default: FILE's name)\n"
               "  WxH     the movie size in pixels (default: the bar's size)\n"
               "  FOLDER  the data folder with the templates and the loader, where the summary\n"
               "          page is written (default: the navbar program's data folder)\n");
  return 2;
}

}  // namespace

int ExportCommand(const Args& args) {
  if (args.size() < 2) return ExportUsage();
  // The stem drops the folders and the last extension, so site/menu.sbp gives the title menu.
  std::string name = fs::path(args[0]).stem().string();
  std::string data = barsmith::NavbarDataFolder();
  int width = 0, height = 0;
  // A flag is needed because ParseSize accepts 0x0, so a zero size cannot stand for "not given".
  bool sized = false;
  for (size_t i = 2; i < args.size(); ++i) {
    // An option in last place has no value and ends in the usage branch. A value is taken as it
    // stands, even with leading dashes, and a repeated option keeps its last value.
    const bool hasValue = i + 1 < args.size();
    if (args[i] == "--name" && hasValue) {
      name = args[++i];
    } else if (args[i] == "--data" && hasValue) {
      data = args[++i];
    } else if (args[i] == "--size" && hasValue) {
      if (!ParseSize(args[++i], &width, &height)) return ExportUsage();
      sized = true;
    } else {
      return ExportUsage();
    }
  }

  barsmith::Project p;
  if (!ReadProjectOrReport(args[0], p)) return 1;
  if (!sized) barsmith::BarSizePixels(barsmith::SanitisedProject(p), &width, &height);
  // Has to come before ExportNavbar, which gets no data folder as an argument. SetFolders takes
  // both folders, so the current document folder is passed back in.
  barsmith::StBase::SetFolders(data, barsmith::StBase::GetDocFolder());

  const barsmith::ExportResult r = barsmith::ExportNavbar(p, args[1], name, width, height);
  if (!r.ok) {
    // The message can be empty; the count of failed steps is printed either way.
    if (!r.message.empty()) std::fprintf(stderr, "%s %s\n", r.message.c_str(), r.detail.c_str());
    std::fprintf(stderr, "the export failed (%zu failed step%s)\n", r.failed.size(),
                 r.failed.size() == 1 ? "" : "s");
    return 1;
  }
  for (const std::string* file : {&r.movie, &r.script, &r.page, &r.readme, &r.summary})
    std::printf("%s\n", file->c_str());
  return 0;
}
