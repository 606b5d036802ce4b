// Text templates from outside: whatever a template file holds, placing a key replaces each of
// its occurrences once, from left to right, and leaves the rest of the text as it was; values
// that hold keys themselves are never replaced again.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "barsmith/movie/htt_template.h"

namespace {

// The same replacement, byte by byte.
std::string Replaced(std::string_view text, std::string_view key, std::string_view value, int* count) {
  std::string out;
  *count = 0;
  for (size_t i = 0; i < text.size();) {
    if (text.substr(i, key.size()) == key) {
      out += value;
      i += key.size();
      ++*count;
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  barsmith::HttTemplate t;
  t.LoadBytes(bytes);
  if (t.Text() != bytes.substr(0, bytes.find('\0'))) std::abort();
  // Keys that are prefixes of one another (HTT_W1, HTT_W; HTT_TTL, HTT_T), values that hold keys.
  static const std::string_view kKeys[][2] = {
      {"HTT_TTL", "HTT_TTL HTT_W1"}, {"HTT_W1", "1HTT_W"}, {"HTT_W", "HTT_W2"},  {"HTT_H1", ""},
      {"HTT_C1", "#HTT_C1"},         {"HTT_T", "HTT_"},    {"HTT_LINKS", "a|b"}, {"HTT_FILE", "html"},
  };
  for (const auto& kv : kKeys) {
    int expected = 0;
    const std::string after = Replaced(t.Text(), kv[0], kv[1], &expected);
    if (t.Place(kv[0], kv[1]) != expected || t.Text() != after) std::abort();
  }
  return 0;
}
