#include "barsmith/movie/htt_template.h"

#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "common/atomic_file.h"

namespace barsmith {

namespace {
int Channel(float v) {
  if (!(v >= 0.0f)) return 0;  // NaN too
  if (v > 1.0f) return 255;
  return static_cast<int>(v * 255.0f);
}
}  // namespace

std::string ToHtmlColor(float r, float g, float b) {
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", Channel(r), Channel(g), Channel(b));
  return buf;
}

bool HttTemplate::Load(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream all;
  all << in.rdbuf();
  if (in.bad()) return false;
  std::string text = all.str();
  if (auto nul = text.find('\0'); nul != std::string::npos) text.resize(nul);
  text_ = std::move(text);
  return true;
}

int HttTemplate::Place(std::string_view key, std::string_view value) {
  if (key.empty()) return 0;
  std::string out;
  int count = 0;
  size_t from = 0;
  for (size_t at; (at = text_.find(key, from)) != std::string::npos; from = at + key.size()) {
    out.append(text_, from, at - from);
    out.append(value);
    ++count;
  }
  if (count == 0) return 0;
  out.append(text_, from, std::string::npos);
  text_ = std::move(out);
  return count;
}

int HttTemplate::Place(std::string_view key, int value) {
  return Place(key, std::to_string(value));
}

int HttTemplate::Place(std::string_view key, float r, float g, float b) {
  return Place(key, ToHtmlColor(r, g, b));
}

bool HttTemplate::Save(const std::string& path) const {
  return wg::WriteFileAtomically(path, text_);
}

}  // namespace barsmith
