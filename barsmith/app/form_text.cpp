/*
 * Pure conversions for the forms: dialog units to pixels, typed text to integers, and line ends in
 * both directions between control and project.
 */
#include <cctype>
#include <climits>
#include <string>
#include <string_view>

#include "barsmith/app/pro_form.h"

namespace barsmith {

// Rounds to the nearest pixel, mirrored for negatives: 5 gives (30 + 2) / 4 = 8, and -5 gives -8.
int DluX(int dlu) { return dlu >= 0 ? (dlu * 6 + 2) / 4 : -((-dlu * 6 + 2) / 4); }
int DluY(int dlu) { return dlu >= 0 ? (dlu * 13 + 4) / 8 : -((-dlu * 13 + 4) / 8); }

int32_t ParseDlgInt(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
  bool negative = false;
  if (i < text.size() && text[i] == '-') {
    negative = true;
    ++i;
  }
  if (i == text.size()) return 0;
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (!std::isdigit(c)) return 0;
    value = value * 10 + (c - '0');
    // One past INT32_MAX is let through so that -2147483648 parses; the check after the sign turns
    // a positive 2147483648 into 0.
    if (value > static_cast<int64_t>(INT32_MAX) + 1) return 0;
  }
  if (negative) value = -value;
  if (value > INT32_MAX || value < INT32_MIN) return 0;
  return static_cast<int32_t>(value);
}

std::string ToToolkitLines(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out += text[i];
  }
  return out;
}

std::string ToProjectLines(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 16);
  for (size_t i = 0; i < text.size(); ++i) {
    // An LF that already follows a CR gets no second one.
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out += '\r';
    out += text[i];
  }
  return out;
}

}  // namespace barsmith
