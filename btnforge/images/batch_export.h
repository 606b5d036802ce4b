// Batch Export, headless: one image per navbar label, the current picture re-texted with the
// label (the button is not rendered again), written like a single export.
#pragma once

#include <string>
#include <vector>

#include "btnforge/images/export_display_settings.h"

namespace btnforge {
struct ButtonParams;
struct RenderImage;
}  // namespace btnforge

namespace bf {

inline constexpr char kNoNavbarButtonsMessage[] =
    "Please define Navbar buttons before exporting.\nYou can define them in the Text Options dialog box.";
inline constexpr char kInvalidFileNameMessage[] = "Invalid file name. Please correct it before exporting.";

// The document's batch names, padded to the label count with documentName + "_" + number.
std::vector<std::string> PaddedBatchNames(const std::vector<std::string>& names, size_t labelCount,
                                          const std::string& documentName);

// A batch name may become a file name: not empty, no '/', '\' or control character, not "."
// or "..".
bool IsValidBatchName(const std::string& name);

// Format 0 GIF, 1 PNG, anything else BMP: the extension and the export type.
std::string BatchExtension(int format);
int BatchImageType(int format);

// Exports every label of params to paths[i] (as many paths as labels) with the given type.
// Returns the messages to show, one per failure, in order; the loop goes on after each.
std::vector<std::string> ExportBatch(const btnforge::ButtonParams& params, const btnforge::RenderImage& picture,
                                     const std::vector<std::string>& labels, const std::vector<std::string>& paths,
                                     int type, const btnforge::ExportDisplaySettings& settings);

}  // namespace bf
