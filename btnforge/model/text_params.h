#pragma once
// Reading and writing the text fields of TextParams: the caption, the font face and the
// navbar label list. All text is Windows-1252 bytes.

#include <string>
#include <string_view>
#include <vector>

#include "btnforge/model/button_params.h"

namespace btnforge {

inline constexpr size_t kMaxCaptionLength = sizeof(TextParams::text) - 1;  // 98
inline constexpr size_t kMaxFaceLength = 31;
// Label writing stops when the write position reaches this byte of the label area.
inline constexpr size_t kLabelWriteLimit = 493;

// The caption up to its terminator (never past the array).
std::string Caption(const TextParams& t);
// Sets the caption, cut to 98 characters; the rest of the array is zeroed.
void SetCaption(TextParams& t, std::string_view caption);

std::string FaceName(const TextParams& t);
// Sets the face name, cut to 31 characters; the rest of the array is zeroed.
void SetFaceName(TextParams& t, std::string_view face);

// The labels as NUL-terminated strings one after another, up to the first empty one or the end
// of the area; a string that runs past the area is dropped and ends the list.
std::vector<std::string> NavbarLabels(const TextParams& t);
// Clears the area and writes each label and its terminator while the write position is below
// 493, so a label may be cut and later ones dropped.
void SetNavbarLabels(TextParams& t, const std::vector<std::string>& labels);

}  // namespace btnforge
