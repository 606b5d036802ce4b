/*
 * Converts between Windows-1252 bytes, code points and UTF-8. Bytes 0x80..0x9F go through the
 * table and the rest keep their value, so decoding cannot fail. Encoding searches the same table
 * backwards and gives -1 for a character the page lacks, which Utf8ToCp1252 turns into the
 * replacement.
 */
#include "common/cp1252.h"

namespace wg {

namespace {

// Code points of the bytes 0x80..0x9F; the rest of the page equals Latin-1.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  //
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  //
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  //
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// Puts the high bits in the lead byte and six bits in each following byte: 0x20AC becomes E2 82
// AC.
void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace

char32_t Cp1252ToCodePoint(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) {
    return kHigh[byte - 0x80];
  }
  return byte;
}

int UnicodeToCp1252(char32_t cp) {
  // Code points 0x80..0x9F must go through the table: U+0081 is found there, but U+0080 is not and
  // gives -1, since byte 0x80 means U+20AC.
  if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) {
    return static_cast<int>(cp);
  }
  for (int i = 0; i < 32; ++i) {
    if (kHigh[i] == cp) {
      return 0x80 + i;
    }
  }
  return -1;
}

std::u32string Cp1252ToCodePoints(std::string_view bytes) {
  std::u32string out(bytes.size(), U'\0');
  for (size_t i = 0; i < bytes.size(); ++i) {
    out[i] = Cp1252ToCodePoint(static_cast<unsigned char>(bytes[i]));
  }
  return out;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
  std::string out;
  // This is the least size needed; a byte can grow to three in UTF-8.
  out.reserve(bytes.size());
  for (char c : bytes) {
    AppendUtf8(out, Cp1252ToCodePoint(static_cast<unsigned char>(c)));
  }
  return out;
}

std::string Utf8ToCp1252(std::string_view in, char replacement) {
  std::string out;
  out.reserve(in.size());
  size_t i = 0;
  while (i < in.size()) {
    const auto b0 = static_cast<uint8_t>(in[i]);
    // The lead byte's top bits give the length; a stray continuation byte or 0xF8 and above gives
    // 0, which counts as malformed.
    int len = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    char32_t cp = len == 1 ? b0 : len == 2 ? (b0 & 0x1F) : len == 3 ? (b0 & 0x0F) : (b0 & 0x07);
    // Checked before the loop, so a sequence cut off by the end of the input is never read past
    // it.
    bool ok = len > 0 && i + len <= in.size();
    for (int k = 1; ok && k < len; ++k) {
      const auto b = static_cast<uint8_t>(in[i + k]);
      ok = (b & 0xC0) == 0x80;
      cp = (cp << 6) | (b & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are malformed.
    if (ok && ((len == 2 && cp < 0x80) || (len == 3 && cp < 0x800) || (len == 4 && cp < 0x10000) ||
               cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) {
      ok = false;
    }
    if (!ok) {
      out.push_back(replacement);
      // Only one byte is skipped, so a valid character right after a bad lead byte is still
      // decoded.
      ++i;
      continue;
    }
    const int byte = UnicodeToCp1252(cp);
    // A well-formed character missing from the page costs one replacement for its whole sequence,
    // not one per byte.
    out.push_back(byte < 0 ? replacement : static_cast<char>(byte));
    i += len;
  }
  return out;
}

}  // namespace wg
