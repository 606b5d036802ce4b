#pragma once
// Windows-1252, the single-byte code page of the text stored in button documents
// (caption, navbar labels, font face). Text stays in these bytes inside the model and is
// converted only where it meets fonts, the user interface or wide strings in files.

#include <cstdint>
#include <string>
#include <string_view>

namespace wg {

// The Unicode code point of a Windows-1252 byte. The five unassigned bytes (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) map to the C1 control of the same value.
char32_t Cp1252ToCodePoint(unsigned char byte);
// The Windows-1252 byte of a code point, or -1 when the code page has none.
int UnicodeToCp1252(char32_t cp);

std::string Cp1252ToUtf8(std::string_view bytes);
// The code point of every byte.
std::u32string Cp1252ToCodePoints(std::string_view bytes);
// Malformed UTF-8 and characters the code page lacks become `replacement`.
std::string Utf8ToCp1252(std::string_view utf8, char replacement = '?');

}  // namespace wg
