#pragma once
// One description per record of its fields: where each lies, what it holds, the range a value
// may take, what storing a value from outside that range does, and the value of a new record.
// The file readers and writers, the clamped working copies, the inspection dumps, the profile
// and the windows' controls all read a record's fields through its one table.
//
// A table lists the fields of one record by byte offset; the record stays a plain value type.
// Numbers travel as doubles, which hold every int32 and float value exactly.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "common/hsl_color.h"

namespace wg {

enum class FieldKind : uint8_t {
  Int,       // signed 32-bit
  Flag,      // signed 32-bit: 0 off, anything else on
  ColorRef,  // unsigned 32-bit 0x00BBGGRR
  Float,     // 32-bit float
  Hsl,       // HslColor: hue 0..239, saturation and lightness 0..240
  Text,      // char array that ends with a NUL inside it
  String,    // std::string
};

// What storing a value from outside the range does.
enum class OutOfRange : uint8_t {
  Accept,    // the value is stored as it is
  Clamp,     // the nearer end of the range is stored
  ClampTop,  // a value above the top stores the top; lower values are stored as they are
  KeepOld,   // the field keeps its value
  Zero,      // 0 is stored
};

// The place and size of a member, from WG_FIELD_AT.
struct FieldAt {
  uint32_t offset;
  uint32_t size;
};
#define WG_FIELD_AT(Record, member) \
  ::wg::FieldAt { offsetof(Record, member), sizeof(Record::member) }

struct FieldDesc {
  const char* key = "";    // stable name: profile key, dump key, control binding
  const char* group = "";  // the set of fields one form or window edits together
  uint32_t offset = 0;
  uint32_t size = 0;       // bytes (a Text field's array size)
  FieldKind kind = FieldKind::Int;
  OutOfRange policy = OutOfRange::Accept;
  bool ranged = false;       // min and max mean something
  bool clampedCopy = false;  // the clamped working copy holds it inside its range
  double min = 0;
  double max = 0;
  double def[3] = {0, 0, 0};  // value of a new record (an HslColor uses all three)
  const char* defText = "";   // value of a new Text or String field

  constexpr FieldDesc In(const char* g) const {
    FieldDesc f = *this;
    f.group = g;
    return f;
  }
  constexpr FieldDesc Policy(OutOfRange p) const {
    FieldDesc f = *this;
    f.policy = p;
    return f;
  }
  // The clamped working copy brings the field into its range (a Text field gets its NUL).
  constexpr FieldDesc Copy() const {
    FieldDesc f = *this;
    f.clampedCopy = true;
    return f;
  }
  // Both the stored values and the clamped copy are clamped.
  constexpr FieldDesc Clamped() const { return Policy(OutOfRange::Clamp).Copy(); }
};

// Builders for the tables.
constexpr FieldDesc PlacedField(const char* key, FieldAt at, FieldKind kind) {
  FieldDesc f;
  f.key = key;
  f.offset = at.offset;
  f.size = at.size;
  f.kind = kind;
  return f;
}
constexpr FieldDesc IntField(const char* key, FieldAt at, double min, double max, double def) {
  FieldDesc f = PlacedField(key, at, FieldKind::Int);
  f.ranged = true;
  f.min = min;
  f.max = max;
  f.def[0] = def;
  return f;
}
// An int that any value is valid for (reserved words, values read as they come).
constexpr FieldDesc AnyIntField(const char* key, FieldAt at, double def) {
  FieldDesc f = IntField(key, at, 0, 0, def);
  f.ranged = false;
  return f;
}
constexpr FieldDesc FlagField(const char* key, FieldAt at, int def) {
  FieldDesc f = IntField(key, at, 0, 1, def);
  f.kind = FieldKind::Flag;
  return f;
}
constexpr FieldDesc FloatField(const char* key, FieldAt at, double min, double max, double def) {
  FieldDesc f = IntField(key, at, min, max, def);
  f.kind = FieldKind::Float;
  return f;
}
constexpr FieldDesc ColorRefField(const char* key, FieldAt at, uint32_t def) {
  FieldDesc f = IntField(key, at, 0, 0xFFFFFF, def);
  f.kind = FieldKind::ColorRef;
  return f;
}
constexpr FieldDesc HslField(const char* key, FieldAt at, HslColor def) {
  FieldDesc f = IntField(key, at, 0, 0, 0);
  f.kind = FieldKind::Hsl;
  f.ranged = false;  // each component has its own scale, see HslPartRange
  f.def[0] = def.h;
  f.def[1] = def.s;
  f.def[2] = def.l;
  return f;
}
constexpr FieldDesc TextField(const char* key, FieldAt at, const char* def) {
  FieldDesc f = PlacedField(key, at, FieldKind::Text);
  f.defText = def;
  return f;
}
constexpr FieldDesc StringField(const char* key, FieldAt at, const char* def) {
  FieldDesc f = TextField(key, at, def);
  f.kind = FieldKind::String;
  return f;
}

// A scalar piece of a field as files and dumps see it: every field is one piece except an
// HslColor, which is three floats with the key suffixes ".h", ".s" and ".l".
struct FieldPart {
  std::string key;
  uint32_t offset;
  uint32_t size;
  FieldKind kind;  // never Hsl
  double min, max;
  double def;
};
std::span<const char* const> HslPartSuffixes();
// The parts of `f` in record order.
int FieldPartCount(const FieldDesc& f);
FieldPart PartOf(const FieldDesc& f, int index);

// Calls fn(const FieldPart&) for every part of every field in table order.
template <class Fn>
void ForEachPart(std::span<const FieldDesc> fields, Fn&& fn) {
  for (const FieldDesc& f : fields) {
    for (int i = 0, n = FieldPartCount(f); i < n; ++i) fn(PartOf(f, i));
  }
}

// The number a scalar field or part holds (Int, Flag, ColorRef, Float).
double GetNumber(const void* record, uint32_t offset, FieldKind kind);
void SetNumber(void* record, uint32_t offset, FieldKind kind, double value);
inline double GetNumber(const void* record, const FieldDesc& f) { return GetNumber(record, f.offset, f.kind); }
// The four bytes of a scalar part as they are, for copying without conversion (a float's NaN
// keeps its payload).
uint32_t GetWord(const void* record, uint32_t offset);
void SetWord(void* record, uint32_t offset, uint32_t word);

// The value a store of `value` leaves in a field that holds `old`, after the field's policy.
// A Flag with a policy other than Accept stores 0 or 1.
double PolicyValue(const FieldDesc& f, double value, double old);
// Stores `value` through the policy; returns whether the field changed.
bool StoreNumber(void* record, const FieldDesc& f, double value);

// The characters of a Text or String field (a Text field up to its NUL or its end).
std::string_view GetText(const void* record, const FieldDesc& f);
// Stores `text` cut to what fits before the terminator; the rest of the array is cleared.
void SetText(void* record, const FieldDesc& f, std::string_view text);

// Brings one field into its range as the clamped working copy needs it: numbers are clamped
// (a NaN becomes the low end), an HslColor's parts go onto their scales, a Text field ends
// with a NUL in its last byte.
void ClampField(void* record, const FieldDesc& f);
// ClampField for every field the table marks for the clamped copy.
void ClampCopyFields(void* record, std::span<const FieldDesc> fields);

// Writes every field's default into `record`.
void SetDefaults(void* record, std::span<const FieldDesc> fields);

// Empty when the table is sound for a record of `recordSize` bytes: every field inside the
// record with the size its kind has, no two fields sharing a byte, keys unique, ranges ordered
// and defaults inside them; otherwise the first fault found.
std::string CheckFields(std::span<const FieldDesc> fields, size_t recordSize);
// The table lists every byte of the record in order, with no gap.
constexpr bool CoversRecord(std::span<const FieldDesc> fields, size_t recordSize) {
  size_t next = 0;
  for (const FieldDesc& f : fields) {
    if (f.offset != next) return false;
    next += f.size;
  }
  return next == recordSize;
}

}  // namespace wg
