/*
 * Copies strings between the fixed char arrays of TextParams and std::string. Reads of the caption
 * and face stop at the first NUL or the array's end; writes zero the array first, so nothing of a
 * longer earlier text remains. The label list packs its strings into one area, each ended by a
 * NUL.
 */
#include "btnforge/model/text_params.h"

#include <algorithm>
#include <cstring>

namespace btnforge {

namespace {

std::string Terminated(const char* p, size_t size) { return std::string(p, strnlen(p, size)); }

// The memset supplies the terminator, which needs maxLength to be below size.
void SetTerminated(char* p, size_t size, size_t maxLength, std::string_view s) {
  std::memset(p, 0, size);
  const size_t n = std::min(s.size(), maxLength);
  // An empty view may hold a null pointer, which memcpy must not get even for 0 bytes.
  if (n > 0) {
    std::memcpy(p, s.data(), n);
  }
}

}  // namespace

std::string Caption(const TextParams& t) { return Terminated(t.text, sizeof t.text); }

void SetCaption(TextParams& t, std::string_view caption) {
  SetTerminated(t.text, sizeof t.text, kMaxCaptionLength, caption);
}

std::string FaceName(const TextParams& t) { return Terminated(t.face, sizeof t.face); }

void SetFaceName(TextParams& t, std::string_view face) {
  SetTerminated(t.face, sizeof t.face, kMaxFaceLength, face);
}

std::vector<std::string> NavbarLabels(const TextParams& t) {
  std::vector<std::string> labels;
  const char* area = t.labels;
  const size_t size = sizeof t.labels;
  size_t pos = 0;
  while (pos < size) {
    const void* nul = std::memchr(area + pos, 0, size - pos);
    if (nul == nullptr) {
      break;  // runs past the area
    }
    const size_t end = static_cast<size_t>(static_cast<const char*>(nul) - area);
    if (end == pos) {
      break;  // empty string ends the list
    }
    labels.emplace_back(area + pos, end - pos);
    pos = end + 1;
  }
  return labels;
}

void SetNavbarLabels(TextParams& t, const std::vector<std::string>& labels) {
  std::memset(t.labels, 0, sizeof t.labels);
  size_t pos = 0;
  for (const std::string& label : labels) {
    // An empty label writes just its NUL, which NavbarLabels takes as the end: {"a", "", "b"}
    // reads back as {"a"}.
    for (char c : label) {
      if (pos >= kLabelWriteLimit) {
        return;
      }
      t.labels[pos++] = c;
    }
    if (pos >= kLabelWriteLimit) {
      return;
    }
    t.labels[pos++] = '\0';
  }
}

}  // namespace btnforge
