/*
 * Decodes UTF-8 strictly, one sequence at a time, with Windows-1252 as the fallback. The validity
 * check and the code point reader share one decoder; they differ in whether a bad byte condemns
 * the whole text or just itself.
 */
#include "common/text_encoding.h"

#include <cstdint>

#include "common/cp1252.h"

namespace wg {

namespace {

// The length of the well-formed UTF-8 sequence at bytes[i] with its code point in `cp`, or 0
// when none starts there (no overlong forms, surrogates or values above U+10FFFF).
size_t Utf8SequenceAt(std::string_view bytes, size_t i, char32_t& cp) {
  const auto b0 = static_cast<uint8_t>(bytes[i]);
  size_t len;
  char32_t c;
  char32_t min;
  if (b0 < 0x80) {
    cp = b0;
    return 1;
  } else if ((b0 & 0xE0) == 0xC0) {
    // min is the smallest code point that needs this length: C0 AF decodes to 0x2F, below 0x80,
    // and is refused as overlong.
    len = 2, c = b0 & 0x1F, min = 0x80;
  } else if ((b0 & 0xF0) == 0xE0) {
    len = 3, c = b0 & 0x0F, min = 0x800;
  } else if ((b0 & 0xF8) == 0xF0) {
    len = 4, c = b0 & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  if (bytes.size() - i < len) return 0;
  for (size_t k = 1; k < len; ++k) {
    const auto b = static_cast<uint8_t>(bytes[i + k]);
    if ((b & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC goes 0x2, 0x82, 0x20AC.
    c = c << 6 | (b & 0x3F);
  }
  if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return 0;
  cp = c;
  return len;
}

}  // namespace

bool IsValidUtf8(std::string_view bytes) {
  char32_t cp;
  for (size_t i = 0; i < bytes.size();) {
    const size_t len = Utf8SequenceAt(bytes, i, cp);
    if (len == 0) return false;
    i += len;
  }
  return true;
}

std::string Utf8OrCp1252(std::string_view bytes) {
  return IsValidUtf8(bytes) ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

std::u32string Utf8OrCp1252CodePoints(std::string_view bytes) {
  std::u32string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    char32_t cp;
    const size_t len = Utf8SequenceAt(bytes, i, cp);
    if (len == 0) {
      out.push_back(Cp1252ToCodePoint(static_cast<unsigned char>(bytes[i])));
      // One byte only, so the next gets its own chance to start a sequence.
      i += 1;
    } else {
      out.push_back(cp);
      i += len;
    }
  }
  return out;
}

}  // namespace wg
