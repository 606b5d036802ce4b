/*
 * Holds a template in memory between Load and Save while the caller places values into it; the
 * number and colour forms of Place end in the text form. Where one key begins another, the longer
 * must be placed first: placing HTT_W before HTT_W1 would leave a stray "1" behind the value.
 */
#include "barsmith/movie/htt_template.h"

#include <cmath>
#include <cstdio>

#include "barsmith/movie/call_trace.h"
#include "common/atomic_file.h"

namespace barsmith {

namespace {
int Channel(float v) {
  // Negated because a comparison with NaN is false; converting NaN to int would be undefined.
  if (!(v >= 0.0f)) return 0;  // NaN too
  if (v > 1.0f) return 255;
  return static_cast<int>(v * 255.0f);
}
}  // namespace

std::string ToHtmlColor(float r, float g, float b) {
  // The hash sign, six digits and the terminator fill the 8 bytes exactly, since Channel stays
  // within 0..255.
  char buf[8];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", Channel(r), Channel(g), Channel(b));
  return buf;
}

bool HttTemplate::Load(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "rb");
  if (!CHECKED("file.Open(path,CFile::modeRead)", in != nullptr)) return false;
  std::string text;
  char buf[16384];
  for (size_t got; (got = std::fread(buf, 1, sizeof buf, in)) > 0;) text.append(buf, got);
  const bool failed = std::ferror(in) != 0;  // a folder opens, then fails to read
  std::fclose(in);
  if (failed) return false;
  LoadBytes(text);
  return true;
}

void HttTemplate::LoadBytes(std::string_view bytes) {
  text_.assign(bytes.substr(0, bytes.find('\0')));
}

int HttTemplate::Place(std::string_view key, std::string_view value) {
  // An empty key would match at once without moving from, and the loop would not end.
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
  // Replaced only after the last search and copy, so key and value may be views into the old text.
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
  wg::AtomicFile out;
  std::FILE* f = out.Open(path);
  if (!CHECKED("file.Open(path,CFile::modeCreate|CFile::modeWrite|CFile::shareDenyNone)", f != nullptr))
    return false;
  // A failed write is not reported here: the caller's own check reports it.
  if (!text_.empty() && std::fwrite(text_.data(), 1, text_.size(), f) != text_.size()) return false;
  // Only this puts the new file in place; the returns above leave without it.
  return out.Commit();
}

}  // namespace barsmith
