// The captions and links as the text page's edits hold them. A text edit lays out a whole line
// again on every redraw, and a project file may hold strings of up to 1 MiB, so a loaded text
// is cut to what no navigation bar goes beyond before the edits show it; the file itself stays
// as it is until the user saves.
#pragma once

#include <cstddef>
#include <string>

#include "barsmith/movie/project.h"

namespace barsmith {

// A text keeps at most this many lines with text (the movie uses 100 labels and 100 links), at
// most kMaxEditLines lines in all, and at most kMaxEditLineBytes bytes in a line, cut at a
// character boundary. CR LF, CR and LF each end a line, as in the edit.
inline constexpr size_t kMaxEditTextLines = 100;
inline constexpr size_t kMaxEditLines = 1000;
inline constexpr size_t kMaxEditLineBytes = 2048;

inline constexpr char kMsgTextsCut[] =
    "The button captions or links of this project are longer than a navigation bar can use and "
    "were shortened (at most 100 lines of 2048 bytes each). The file is unchanged until you "
    "save the project.";

// Cuts `text` (UTF-8) to the bounds above; true when anything was cut.
bool BoundEditText(std::string& text);

// Both texts of `project`; true when either was cut.
bool BoundEditTexts(Project& project);

}  // namespace barsmith
