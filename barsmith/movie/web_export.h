// The web export of a navigation bar: everything a web designer needs to put the bar on a page,
// written into one folder: the compressed movie named after the export name, a copy of the
// JavaScript loader, a sample page and a read-me; and a summary page in the data folder that
// the export dialog shows. The texts come from the templates in the data folder (HttTemplate).
//
// Every step runs as a checked call. A failed step is reported (failure_report.h) and the
// export goes on with the next one, except when the folder cannot be made (nothing could be
// written) or the movie cannot be written (the steps after it do not run). Every file is
// written to a temporary name and renamed, so no half-written file is left behind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "barsmith/movie/project.h"

namespace barsmith {

// The label of the last entry of every links list, which points at the credit address.
inline constexpr std::string_view kCreditLabel = "Kestrel! Buttons";

// The base name of the exported files from a project title: lower case, keeping only letters,
// digits, '_' and '-' (ASCII); "untitled" when nothing is left.
std::string ExportName(std::string_view title);

// The export's movie size rule for one edit: below 10 gives 10, above 10000 gives 1000.
int ClampExportSize(int pixels);

// "HTT_W2" and "HTT_W3": the sample page's width and, for a vertical bar, the width of the
// content beside the bar.
int SamplePageWidth(bool horizontal, int movieWidth);
int SampleContentWidth(bool horizontal, int movieWidth);

// "HTT_C2": the colour of the column of a vertical bar: a light grey when the background
// (red, green, blue 0..1) is nearly white, else the background.
std::string SideColumnColor(float r, float g, float b);

// Text for HTML content and attribute values: & < > " ' as character references.
std::string HtmlEscaped(std::string_view text);

// "HTT_LINKS": one anchor per label that has a link (at most 99), then the credit entry,
// joined by '|'. Labels and addresses are escaped for HTML.
std::string ExportLinksList(std::string_view captions, std::string_view links,
                            std::string_view creditAddress);

struct ExportResult {
  bool ok = true;                   // every step succeeded
  std::vector<std::string> failed;  // the checked calls that failed, in order
  std::string message;  // set when the export stopped early: the text shown to the user
  std::string detail;   // what went wrong, for the log
  // The files of the export (the summary page is in the data folder).
  std::string folder, movie, page, script, readme, summary;
  int width = 0, height = 0;  // the movie size after the size rule
};

// Exports the bar of `project` into `folderText` (one trailing '/' is cut; the folder is made
// when it does not exist, with every missing folder above it) as `exportName` (passed through
// ExportName) with a movie of width x height pixels (each through ClampExportSize). The
// project's computed fields are updated by the movie build.
ExportResult ExportNavbar(Project& project, std::string_view folderText,
                          std::string_view exportName, int width, int height);

}  // namespace barsmith
