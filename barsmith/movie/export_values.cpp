// The values the web export places into its templates.
#include <algorithm>

#include "barsmith/movie/htt_template.h"
#include "barsmith/movie/navbar_movie.h"
#include "barsmith/movie/web_export.h"

namespace barsmith {

// Lower-cases ASCII letters and drops whatever is not a letter, digit, underscore or hyphen, so
// "My Bar 2!" gives "mybar2". When nothing is left the name is "untitled".
std::string ExportName(std::string_view title) {
  std::string name;
  for (char c : title) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-') name += c;
  }
  return name.empty() ? "untitled" : name;
}

int ClampExportSize(int pixels) {
  if (pixels < 10) return 10;
  if (pixels > 10000) return 1000;
  return pixels;
}

// A horizontal movie gets a page of at least 600. A vertical one gets twice its width, or 800 when
// narrower than 400: 150 gives 800 and 500 gives 1000.
int SamplePageWidth(bool horizontal, int movieWidth) {
  if (horizontal) return std::max(600, movieWidth);
  return movieWidth < 400 ? 800 : 2 * movieWidth;
}

// What the movie leaves free: vertical at 150 leaves 800 - 150 = 650, horizontal at 600 or more
// leaves 0.
int SampleContentWidth(bool horizontal, int movieWidth) {
  return SamplePageWidth(horizontal, movieWidth) - movieWidth;
}

std::string SideColumnColor(float r, float g, float b) {
  // Colours averaging above 0.9 all become one light grey, so white gives #E5E5E5.
  if ((r + g + b) / 3.0f > 0.9f) return ToHtmlColor(0.9f, 0.9f, 0.9f);
  return ToHtmlColor(r, g, b);
}

// Goes through the input once, so the ampersand of an inserted entity is not escaped again.
std::string HtmlEscaped(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '<': out += "&lt;"; break;
      case '>': out += "&gt;"; break;
      case '"': out += "&quot;"; break;
      case '\'': out += "&#39;"; break;
      default: out += c;
    }
  }
  return out;
}

std::string ExportLinksList(std::string_view captions, std::string_view links,
                            std::string_view creditAddress) {
  constexpr size_t kMaxEntries = 99;
  std::vector<std::string> labels = SplitEntries(captions);
  std::vector<std::string> addresses = SplitEntries(links);
  // The shorter list decides, so a caption without an address is dropped, and so is an address
  // without a caption.
  const size_t k = std::min({labels.size(), addresses.size(), kMaxEntries});
  auto anchor = [](std::string_view address, std::string_view label) {
    return "<a href=\"" + HtmlEscaped(address) + "\">" + HtmlEscaped(label) + "</a>";
  };
  std::string list;
  for (size_t i = 0; i < k; ++i) list += anchor(addresses[i], labels[i]) + "|";
  // The credit link closes the list without a bar after it; with no entries it stands alone.
  return list + anchor(creditAddress, kCreditLabel);
}

}  // namespace barsmith
