// Text read from files: UTF-8 where it is valid, otherwise taken as Windows-1252 (the code
// page older files were written in).
#pragma once

#include <string>
#include <string_view>

namespace wg {

// True when the bytes are well-formed UTF-8 (no overlong forms, surrogates or values above
// U+10FFFF).
bool IsValidUtf8(std::string_view bytes);

// The bytes unchanged when they are valid UTF-8, otherwise decoded as Windows-1252
// (Cp1252ToUtf8 of common/cp1252.h).
std::string Utf8OrCp1252(std::string_view bytes);

// The code points of the bytes, sequence by sequence: every well-formed UTF-8 sequence gives
// its code point, every byte that does not start one is read as Windows-1252. Unlike
// Utf8OrCp1252 this keeps the valid sequences of text that is only partly UTF-8.
std::u32string Utf8OrCp1252CodePoints(std::string_view bytes);

}  // namespace wg
