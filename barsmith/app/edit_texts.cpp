/*
 * Shortens a text by copying the permitted lines, with their own line breaks, into a new string.
 * The original is replaced only when something was cut.
 */
#include "barsmith/app/edit_texts.h"

namespace barsmith {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A space counts as text, but a line of tabs or other control characters does not.
bool HasText(const std::string& text, size_t begin, size_t end) {
  for (size_t i = begin; i < end; ++i) {
    if (static_cast<unsigned char>(text[i]) >= 32) return true;
  }
  return false;
}

}  // namespace

bool BoundEditText(std::string& text) {
  std::string out;
  size_t lines = 0, textLines = 0;
  size_t pos = 0;
  bool cut = false;
  while (pos < text.size()) {
    size_t end = text.find_first_of("\r\n", pos);
    if (end == std::string::npos) end = text.size();
    size_t next = end;
    if (next < text.size()) next += (text[next] == '\r' && next + 1 < text.size() && text[next + 1] == '\n') ? 2 : 1;
    const bool hasText = HasText(text, pos, end);
    // Checked before the line is copied: the first line too many ends the text, and everything
    // after it goes too, blank lines included.
    if (lines == kMaxEditLines || (hasText && textLines == kMaxEditTextLines)) {
      cut = true;
      break;
    }
    ++lines;
    if (hasText) ++textLines;
    size_t keep = end - pos;
    if (keep > kMaxEditLineBytes) {
      // text[pos + keep] is the first byte dropped. While it is a continuation byte, the cut would
      // split a character, so it moves back.
      keep = kMaxEditLineBytes;
      while (keep > 0 && IsContinuationByte(text[pos + keep])) --keep;
      cut = true;
    }
    out.append(text, pos, keep);
    out.append(text, end, next - end);
    pos = next;
  }
  if (cut) text = std::move(out);
  return cut;
}

bool BoundEditTexts(Project& project) {
  // Two separate calls, since a || between them would skip the links once the captions were cut.
  const bool captions = BoundEditText(project.captions);
  const bool links = BoundEditText(project.links);
  return captions || links;
}

}  // namespace barsmith
