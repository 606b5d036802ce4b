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
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = links.find('\n', start);
    std::string line = links.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.pop_back();
    if (IsWebLink(line)) out += PreviewLink(line);
    if (cr) out += '\r';
    if (end == std::string::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace barsmith
