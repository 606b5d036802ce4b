/*
 * Tests a proposed layer name, length first and then against the names in the set, and returns the
 * first problem as a message.
 */
#include "barsmith/app/layer_name_check.h"

#include <cstring>

namespace barsmith {

namespace {

constexpr size_t kMaxLayerNameBytes = 11;  // the record's name holds 11 bytes and its NUL
// Covers the terminator, so Bar and Bars differ.
constexpr size_t kComparedBytes = 12;

size_t Utf8Chars(const std::string& s) {
  size_t n = 0;
  // Skips continuation bytes, so a two-byte letter counts as one character yet as two toward the
  // byte limit.
  for (unsigned char c : s) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

std::optional<std::string> LayerNameProblem(const std::string& name, const LayerSet& set) {
  if (Utf8Chars(name) > kMaxLayerNameChars || name.size() > kMaxLayerNameBytes)
    return std::string("Layer name is too long. Please enter different name");
  for (int i = 0; i < set.lnum && i < kMaxLayers; ++i) {
    const std::string_view other = LayerName(set.records[i]);
    if (std::strncmp(name.c_str(), std::string(other).c_str(), kComparedBytes) == 0)
      return "Layer with name " + name + " is already exist. Please enter different name";
  }
  return std::nullopt;
}

}  // namespace barsmith
