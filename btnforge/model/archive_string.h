#pragma once
// Length-prefixed strings as documents store them: a one-byte length below 255; else 0xFF and
// a 16-bit length below 0xFFFE; else 0xFF, 0xFFFF and a 32-bit length; then the single-byte
// characters without a terminator. On reading, 0xFF followed by 0xFFFE marks 16-bit
// characters: a second length prefix follows, then the UTF-16 units, which are converted to
// Windows-1252 ('?' for what it cannot hold).

#include <string>
#include <string_view>

#include "common/byte_reader.h"

namespace btnforge {

void WriteArchivedString(wg::ByteWriter& w, std::string_view s);

// False (and `out` unchanged) when the prefix or the characters run past the data.
bool ReadArchivedString(wg::ByteReader& r, std::string& out);

}  // namespace btnforge
