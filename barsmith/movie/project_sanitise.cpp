#include "barsmith/movie/project_sanitise.h"

#include "barsmith/movie/record_fields.h"

namespace barsmith {

namespace {

void SanitiseLayers(LayerSet& set) {
  if (set.lnum < 0) set.lnum = 0;
  if (set.lnum > kMaxLayers) set.lnum = kMaxLayers;
  if (set.lcur < -1 || set.lcur >= set.lnum) set.lcur = set.lnum > 0 ? 0 : -1;
  for (int i = 0; i < set.lnum; ++i) {
    ClampFields(set.records[i]);
  }
}

// Length in bytes of the first `maxChars` UTF-8 characters of `s` (continuation bytes do not
// start a character).
size_t Utf8Prefix(std::string_view s, size_t maxChars) {
  size_t chars = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    if ((static_cast<unsigned char>(s[i]) & 0xC0) != 0x80 && chars++ == maxChars) return i;
  }
  return s.size();
}

// Cuts every line of `text` to `maxChars` characters, or `maxBytes` bytes on a character
// boundary; the line breaks stay.
std::string CutLines(const std::string& text, size_t maxChars, size_t maxBytes) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find_first_of("\r\n", start);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + start, end - start);
    size_t keep = Utf8Prefix(line, maxChars);
    if (keep > maxBytes) {
      keep = maxBytes;
      while (keep > 0 && (static_cast<unsigned char>(line[keep]) & 0xC0) == 0x80) --keep;
    }
    out.append(line.substr(0, keep));
    if (end == text.size()) break;
    out.push_back(text[end]);
    start = end + 1;
  }
  return out;
}

}  // namespace

Project SanitisedProject(const Project& project) {
  Project p = project;
  SanitiseLayers(p.buttonLayers);
  SanitiseLayers(p.barLayers);

  ClampFields(p.button);
  ClampFields(p.effect);
  ClampFields(p.bar);
  ClampFields(p.text);

  p.captions = CutLines(p.captions, kMaxLabelChars, std::string::npos);
  p.links = CutLines(p.links, std::string::npos, kMaxLinkBytes);
  return p;
}

}  // namespace barsmith
