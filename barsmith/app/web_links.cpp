#include "barsmith/app/web_links.h"

namespace barsmith {

bool IsWebLink(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

std::string PreviewLinks(const std::string& links) {
  std::string out;
  size_t start = 0;
  while (true) {
    const size_t end = links.find('\n', start);
    std::string line = links.substr(start, end == std::string::npos ? std::string::npos : end - start);
    const bool cr = !line.empty() && line.back() == '\r';
    if (cr) line.pop_back();
    if (IsWebLink(line)) out += line;
    if (cr) out += '\r';
    if (end == std::string::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

}  // namespace barsmith
