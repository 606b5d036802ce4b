#include "barsmith/app/web_links.h"

namespace barsmith {

namespace {

const std::string& LinkPrefix() {
  static const std::string prefix = std::string(kPlayerScheme) + "://link/";
  return prefix;
}

bool Unreserved(unsigned char c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
         c == '_' || c == '~';
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

bool IsWebLink(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string PreviewLink(const std::string& webAddress) {
  static const char kHex[] = "0123456789ABCDEF";
  std::string out = LinkPrefix();
  for (unsigned char c : webAddress) {
    // Control bytes stay: the movie builder ends an entry at each, as it does in the export.
    if (Unreserved(c) || c < 32) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      out += kHex[c >> 4];
      out += kHex[c & 15];
    }
  }
  return out;
}

std::string WebAddressOfPreviewLink(const std::string& address) {
  if (address.rfind(LinkPrefix(), 0) != 0) return {};
  std::string out;
  for (size_t i = LinkPrefix().size(); i < address.size(); ++i) {
    if (address[i] != '%') {
      out += address[i];
      continue;
    }
    const int hi = i + 2 < address.size() ? HexValue(address[i + 1]) : -1;
    const int lo = hi >= 0 ? HexValue(address[i + 2]) : -1;
    if (lo < 0) return {};
    out += static_cast<char>(hi * 16 + lo);
    i += 2;
  }
  return IsWebLink(out) ? out : std::string();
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
