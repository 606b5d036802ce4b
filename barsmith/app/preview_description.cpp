/*
 * Turns a project's captions and links into one line of text, pairing them by cell index. Both
 * lists are split first, then the loop follows the captions, so surplus links are not mentioned
 * and no captions give an empty result.
 */
#include "barsmith/app/preview_description.h"

#include <string_view>
#include <vector>

#include "barsmith/app/web_links.h"
#include "barsmith/movie/navbar_movie.h"

namespace barsmith {

namespace {

constexpr size_t kMaxShown = 80;

// `text` (UTF-8) cut at a character boundary to kMaxShown bytes.
std::string Shown(std::string_view text) {
  if (text.size() <= kMaxShown) return std::string(text);
  // text[end] is the first byte to be dropped. While it is a UTF-8 continuation byte (10xxxxxx)
  // the cut would split a character, so it moves back: a two-byte character starting at 79 brings
  // the end from 80 to 79.
  size_t end = kMaxShown;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return std::string(text.substr(0, end)) + "...";
}

bool Blank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

}  // namespace

std::string PreviewDescription(const Project& project, int kind) {
  if (kind != kNavbarMovie) return {};
  const std::vector<std::string> captions = SplitEntries(project.captions);
  const std::vector<std::string> links = SplitEntries(project.links);
  std::string out;
  for (int k = 0; k < static_cast<int>(captions.size()); ++k) {
    const std::string& caption = captions[static_cast<size_t>(k)];
    const std::string link(CellLink(links, k));
    if (k > 0) out += "; ";
    out += Blank(caption) ? "button " + std::to_string(k + 1) : Shown(caption);
    out += ": ";
    out += IsWebLink(link) ? Shown(link) : "no link";
  }
  return out;
}

}  // namespace barsmith
