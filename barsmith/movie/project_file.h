// Project files (.sbp): the little-endian project archive, reading with the conversion of the
// older versions 0x100 to 0x102, and saving. Reading is bounded and all-or-nothing: a file that
// is refused changes nothing. Saving replaces the target only when the whole file was written.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "barsmith/movie/project.h"
#include "common/result.h"

namespace barsmith {

inline constexpr uint16_t kProjectMagic = 0x9837;
inline constexpr uint16_t kProjectVersion = 0x0103;

// Messages of the project file operations, as the user sees them.
inline constexpr const char* kMsgCannotOpenVersion = "File could not be opened by this version of the software";
inline constexpr const char* kMsgCannotOpen = "File could not be opened: ";  // + path
inline constexpr const char* kMsgCannotSave = "File could not be saved: ";   // + title
inline constexpr const char* kMsgCommandFailed = "Command failed.";            // file ends early
// What a load says of a file that ends early: the failure, then which file and why.
std::string CutShortMessage(const std::string& path);

// message: the text to show when !ok.
using ProjectFileResult = wg::Result;

// The file image of a project.
std::vector<uint8_t> SerialiseProject(const Project& project);

// Reads a file image into `project`. Fields the file does not hold (the bar layers and the
// later blocks of versions before 0x103, the rest of a short block) keep what SetDefaults or
// the project before left, as the format asks. On failure `project` is unchanged; an image
// that ends early gives kMsgCommandFailed, as no file is known to name.
ProjectFileResult ParseProject(std::span<const uint8_t> bytes, Project& project);

// Saves `project` at `path`; `title` names it in the failure message. On success the change
// counter becomes 0; on failure the old file and the counter are left as they were.
ProjectFileResult WriteProject(const Project& project, const std::string& path, const std::string& title,
                               int& changes);

// Loads the project at `path`. On success the change counter becomes 0; on failure nothing
// changes, and a file that ends early is named in CutShortMessage.
ProjectFileResult ReadProject(const std::string& path, Project& project, int& changes);

}  // namespace barsmith
