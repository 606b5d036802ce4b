#include "barsmith/app/web_links.h"

#include <string_view>

#include "common/percent_encoding.h"

namespace barsmith {

namespace {

const std::string& LinkPrefix() {
  static const std::string prefix = std::string(kPlayerScheme) + "://link/";
  return prefix;
}

}  // namespace

bool IsWebLink(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string PreviewLink(const std::string& webAddress) {
  // Control bytes stay: the movie builder ends an entry at each, as it does in the export.
  std::string out = LinkPrefix();
  const std::string_view text(webAddress);
  size_t start = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && static_cast<unsigned char>(text[i]) >= 32) continue;
    out += wg::PercentEncode(text.substr(start, i - start));
    if (i < text.size()) out += text[i];
    start = i + 1;
  }
  return out;
}

std::string WebAddressOfPreviewLink(const std::string& address) {
  if (address.rfind(LinkPrefix(), 0) != 0) return {};
  const std::optional<std::string> web = wg::PercentDecode(std::string_view(address).substr(LinkPrefix().size()));
  return web && IsWebLink(*web) ? *web : std::string();
}

std::string PreviewLinks(const std::string& links) {
  // Entries end at every control byte, as the movie builder reads them; the bytes stay.
  std::string out, entry;
  const auto flush = [&] {
    if (!entry.empty()) out += IsWebLink(entry) ? PreviewLink(entry) : LinkPrefix();
    entry.clear();
  };
  for (const char ch : links) {
    if (static_cast<unsigned char>(ch) >= 32) {
      entry += ch;
    } else {
      flush();
      out += ch;
    }
  }
  flush();
  return out;
}

}  // namespace barsmith
