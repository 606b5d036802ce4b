/*
 * Reads, stores, clamps and checks the fields of a record through a table of byte offsets. Numbers
 * travel as doubles between GetNumber and SetNumber; StoreNumber applies the field's policy
 * between the two, while ClampField and SetDefaults write without it. An HslColor is treated as
 * three floats described by PartOf. Access does not check offsets, so a table has to fit its
 * record, which CheckFields tests.
 */
#include "common/field_desc.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <vector>

namespace wg {

namespace {

unsigned char* At(void* record, uint32_t offset) { return static_cast<unsigned char*>(record) + offset; }
const unsigned char* At(const void* record, uint32_t offset) {
  return static_cast<const unsigned char*>(record) + offset;
}

constexpr const char* kHslSuffixes[3] = {".h", ".s", ".l"};
constexpr double kHslMax[3] = {239, 240, 240};

double ClampNumber(double v, double lo, double hi) {
  // std::clamp would hand a NaN back unchanged, and converting a NaN to an integer is undefined.
  if (std::isnan(v)) return lo;
  return std::clamp(v, lo, hi);
}

uint32_t ScalarSize(FieldKind kind) { return kind == FieldKind::Hsl ? 12 : 4; }

}  // namespace

std::span<const char* const> HslPartSuffixes() { return kHslSuffixes; }

int FieldPartCount(const FieldDesc& f) { return f.kind == FieldKind::Hsl ? 3 : 1; }

FieldPart PartOf(const FieldDesc& f, int index) {
  if (f.kind != FieldKind::Hsl) return {f.key, f.offset, f.size, f.kind, f.min, f.max, f.def[0]};
  const auto i = static_cast<size_t>(index);
  // Relies on h, s and l being consecutive floats: part 1 of a field "bg" at offset 20 is "bg.s"
  // at offset 24 with the range 0..240.
  return {std::string(f.key) + kHslSuffixes[i], f.offset + 4 * static_cast<uint32_t>(i), 4,
          FieldKind::Float, 0, kHslMax[i], f.def[i]};
}

double GetNumber(const void* record, uint32_t offset, FieldKind kind) {
  const unsigned char* p = At(record, offset);
  switch (kind) {
    case FieldKind::Int:
    case FieldKind::Flag: {
      int32_t v;
      // Copying the bytes avoids the alignment and aliasing rules that a cast pointer would have
      // to meet.
      std::memcpy(&v, p, 4);
      return v;
    }
    case FieldKind::ColorRef: {
      uint32_t v;
      std::memcpy(&v, p, 4);
      return v;
    }
    case FieldKind::Float: {
      float v;
      std::memcpy(&v, p, 4);
      return v;
    }
    case FieldKind::Hsl:
    case FieldKind::Text:
    case FieldKind::String:
      break;
  }
  // Kinds without a single number read as 0; an HslColor has to be read part by part.
  return 0;
}

void SetNumber(void* record, uint32_t offset, FieldKind kind, double value) {
  unsigned char* p = At(record, offset);
  switch (kind) {
    case FieldKind::Int:
    case FieldKind::Flag: {
      // The clamp comes first because converting a double outside the int range is undefined. A
      // fraction is then cut toward zero, and a NaN ends as INT32_MIN.
      const auto v = static_cast<int32_t>(ClampNumber(value, INT32_MIN, INT32_MAX));
      std::memcpy(p, &v, 4);
      return;
    }
    case FieldKind::ColorRef: {
      const auto v = static_cast<uint32_t>(ClampNumber(value, 0, UINT32_MAX));
      std::memcpy(p, &v, 4);
      return;
    }
    case FieldKind::Float: {
      const auto v = static_cast<float>(value);
      std::memcpy(p, &v, 4);
      return;
    }
    case FieldKind::Hsl:
    case FieldKind::Text:
    case FieldKind::String:
      return;
  }
}

uint32_t GetWord(const void* record, uint32_t offset) {
  uint32_t v;
  std::memcpy(&v, At(record, offset), 4);
  return v;
}

void SetWord(void* record, uint32_t offset, uint32_t word) { std::memcpy(At(record, offset), &word, 4); }

double PolicyValue(const FieldDesc& f, double value, double old) {
  // Tested before the flag rule, so a flag with Accept keeps a value such as 5 instead of becoming
  // 1.
  if (f.policy == OutOfRange::Accept) return value;
  if (f.kind == FieldKind::Flag) return value != 0 ? 1 : 0;
  if (!f.ranged) return value;
  const bool nan = std::isnan(value);
  // A NaN fails every comparison, so it is counted as below the range explicitly; otherwise it
  // would pass as being inside.
  const bool below = nan || value < f.min;
  const bool above = !nan && value > f.max;
  if (!below && !above) return value;
  switch (f.policy) {
    case OutOfRange::Accept:
      return value;
    case OutOfRange::Clamp:
      return below ? f.min : f.max;
    case OutOfRange::ClampTop:
      // With a range of 0..10, 12 becomes 10, -3 stays -3 and a NaN becomes 0.
      return above ? f.max : (nan ? f.min : value);
    case OutOfRange::KeepOld:
      return old;
    case OutOfRange::Zero:
      return 0;
  }
  return value;
}

bool StoreNumber(void* record, const FieldDesc& f, double value) {
  const double old = GetNumber(record, f);
  SetNumber(record, f.offset, f.kind, PolicyValue(f, value, old));
  // Reads the field back because the store may convert: putting 2.7 into an Int that holds 2
  // leaves 2 and reports no change.
  const double now = GetNumber(record, f);
  // A NaN never equals itself, so replacing one NaN with another needs its own test to count as
  // unchanged.
  return now != old && !(std::isnan(now) && std::isnan(old));
}

std::string_view GetText(const void* record, const FieldDesc& f) {
  // The record must hold a constructed std::string at this offset. The returned view points into
  // the record and lasts only until that text changes.
  if (f.kind == FieldKind::String) return *reinterpret_cast<const std::string*>(At(record, f.offset));
  if (f.kind != FieldKind::Text) return {};
  const char* p = reinterpret_cast<const char*>(At(record, f.offset));
  // The length is bounded by the array, so text without a NUL yields all f.size characters.
  return {p, strnlen(p, f.size)};
}

void SetText(void* record, const FieldDesc& f, std::string_view text) {
  if (f.kind == FieldKind::String) {
    *reinterpret_cast<std::string*>(At(record, f.offset)) = std::string(text);
    return;
  }
  if (f.kind != FieldKind::Text || f.size == 0) return;
  unsigned char* p = At(record, f.offset);
  // Clearing first supplies the terminator and leaves no remains of longer old text. It also means
  // that text must not point into this same array. An array of 8 takes at most 7 characters.
  std::memset(p, 0, f.size);
  std::memcpy(p, text.data(), std::min<size_t>(text.size(), f.size - 1));
}

void ClampField(void* record, const FieldDesc& f) {
  switch (f.kind) {
    case FieldKind::Int:
    case FieldKind::Flag:
    case FieldKind::ColorRef:
    case FieldKind::Float:
      if (f.ranged) SetNumber(record, f.offset, f.kind, ClampNumber(GetNumber(record, f), f.min, f.max));
      return;
    case FieldKind::Hsl:
      // The parts are clamped whatever f.ranged says, since each brings its own scale from PartOf.
      for (int i = 0; i < 3; ++i) {
        const FieldPart part = PartOf(f, i);
        SetNumber(record, part.offset, part.kind,
                  ClampNumber(GetNumber(record, part.offset, part.kind), part.min, part.max));
      }
      return;
    case FieldKind::Text:
      // The last byte is overwritten even when a NUL comes earlier; an array that was full loses
      // its final character.
      if (f.size > 0) *At(record, f.offset + f.size - 1) = 0;
      return;
    case FieldKind::String:
      return;
  }
}

void ClampCopyFields(void* record, std::span<const FieldDesc> fields) {
  for (const FieldDesc& f : fields) {
    if (f.clampedCopy) ClampField(record, f);
  }
}

void SetDefaults(void* record, std::span<const FieldDesc> fields) {
  for (const FieldDesc& f : fields) {
    if (f.kind == FieldKind::Text || f.kind == FieldKind::String) {
      SetText(record, f, f.defText);
      continue;
    }
    for (int i = 0, n = FieldPartCount(f); i < n; ++i) {
      const FieldPart part = PartOf(f, i);
      // Defaults bypass the policy, so KeepOld cannot hold on to whatever the record contained
      // before.
      SetNumber(record, part.offset, part.kind, part.def);
    }
  }
}

std::string CheckFields(std::span<const FieldDesc> fields, size_t recordSize) {
  std::set<std::string_view> keys;
  std::vector<std::pair<uint32_t, uint32_t>> spans;
  for (const FieldDesc& f : fields) {
    const std::string key = f.key;
    if (key.empty() || !keys.insert(f.key).second) return "duplicate or empty key '" + key + "'";
    // The sum is widened to size_t so that, where that is 64 bits, a large offset plus size cannot
    // wrap round and seem to fit.
    if (f.size == 0 || size_t{f.offset} + f.size > recordSize) return key + ": outside the record";
    const bool scalar = f.kind != FieldKind::Text && f.kind != FieldKind::String;
    if (scalar && f.size != ScalarSize(f.kind)) return key + ": size does not match its kind";
    // The terminator needs a byte too: an array of 8 accepts a default of 7 characters but not 8.
    if (f.kind == FieldKind::Text && std::strlen(f.defText) >= f.size) return key + ": default too long";
    // Written as a negation so that a NaN bound is rejected as well.
    if (f.ranged && !(f.min <= f.max)) return key + ": range reversed";
    for (int i = 0, n = FieldPartCount(f); scalar && i < n; ++i) {
      const FieldPart part = PartOf(f, i);
      const bool ranged = f.ranged || f.kind == FieldKind::Hsl;
      if (ranged && !(part.def >= part.min && part.def <= part.max)) return part.key + ": default outside the range";
    }
    spans.emplace_back(f.offset, f.size);
  }
  // Once sorted by offset, comparing neighbours is enough: if any two fields overlap, some
  // adjacent pair does. A field at 0 of size 8 followed by one at 4 gives 8 > 4 and reports offset
  // 4.
  std::sort(spans.begin(), spans.end());
  for (size_t i = 1; i < spans.size(); ++i) {
    if (spans[i - 1].first + spans[i - 1].second > spans[i].first) {
      return "fields overlap at offset " + std::to_string(spans[i].first);
    }
  }
  return {};
}

}  // namespace wg
