// The navigation bar on the main timeline of a movie (the bar layers behind, one cell per
// label with the button sprite, the label's link and the label as a bitmap), and the preview
// movies: the bar, the current button layer alone, the current bar layer alone.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "barsmith/movie/project.h"
#include "barsmith/movie/swf_file.h"

namespace barsmith {

inline constexpr int kMaxLabels = 100;

// Splits captions or links into entries: every byte of 32 or more joins the current entry, any
// other byte ends it when it is not empty. At most kMaxLabels entries.
std::vector<std::string> SplitEntries(std::string_view text);

// The link of cell k among a bar's `links` (SplitEntries): its own entry; a cell past the last
// link takes the first; none without links.
std::string_view CellLink(const std::vector<std::string>& links, int k);

// The bar's geometry for n labels.
struct BarGeometry {
  Twips width, height;
  Twips stepX, stepY;
  Twips firstX, firstY;  // centre of the first cell in a movie of the given size
};
BarGeometry ComputeBarGeometry(const Project& p, int labels, Twips movieW, Twips movieH);

// The bar's size in pixels as the builds record it (nbsx, nbsy): the bar, plus 10 pixels when
// a bar layer has an outer filter. Reads a sanitised project.
void BarSizePixels(const Project& p, int* nbsx, int* nbsy);

// Writes the bar layers and, with mode -1 (full), the cells; in full mode sets nbsx and nbsy.
// Any other mode writes the current bar layer only.
void BuildNavbar(SwfFile& w, Project& p, int buttonSprite, Twips movieW, Twips movieH, int mode);

// Movie kinds.
enum MovieKind { kNavbarMovie = 0, kButtonLayerMovie = 1, kBarLayerMovie = 2 };

// Writes a whole movie of a kind from a sanitised project into a fresh writer, up to its last
// ShowFrame (FinishMovie writes the rest).
void WriteMovie(SwfFile& w, Project& p, Twips movieW, Twips movieH, int kind);

// Builds a movie of `kind` at movieW x movieH from `project` (through its sanitised copy)
// and writes it to `path`. The project's computed fields (nbsx, nbsy, keyfr1..3) are updated.
// The caller closes the writer afterwards.
MovieResult BuildMovie(Project& project, SwfFile& w, const std::string& path, Twips movieW,
                       Twips movieH, int kind);
// The same, returning the file's bytes instead of writing a file.
std::vector<uint8_t> BuildMovieBytes(Project& project, Twips movieW, Twips movieH, int kind,
                                     MovieResult* result = nullptr);

}  // namespace barsmith
