// The integer fields of the project's records by name, with the ranges the forms allow. One
// table per record serves the clamped copy for the movie builders and the project dumps.
#pragma once

#include <cstddef>
#include <cstdint>

#include "barsmith/movie/layer_record.h"
#include "barsmith/movie/project_blocks.h"

namespace barsmith {

// An integer field of a record: its name, where it is, and the range the forms allow (the
// record itself enforces nothing; the clamped copy for the movie builders does).
template <class Record>
struct IntField {
  const char* name;
  int32_t Record::*member;
  int32_t min;
  int32_t max;
};

// The range of a field that any value is safe for (flags tested against 1).
struct IntRange {
  int32_t min;
  int32_t max;
};
inline constexpr IntRange kAnyInt{INT32_MIN, INT32_MAX};

// The 24 integer fields of a layer record in file order.
inline constexpr IntField<LayerRecord> kLayerFields[24] = {
    {"sx", &LayerRecord::sx, 0, 100},
    {"sy", &LayerRecord::sy, 0, 100},
    {"dy", &LayerRecord::dy, -1000, 1000},
    {"type", &LayerRecord::type, 0, 2},
    {"nc1", &LayerRecord::nc1, 0, 4},
    {"nc2", &LayerRecord::nc2, 0, 4},
    {"nsc", &LayerRecord::nsc, 0, 4},
    {"ac1", &LayerRecord::ac1, 0, 100},
    {"ac2", &LayerRecord::ac2, 0, 100},
    {"asc", &LayerRecord::asc, 0, 100},
    {"grot", &LayerRecord::grot, 0, 360},
    {"gscl", &LayerRecord::gscl, 10, 200},
    {"stroke", &LayerRecord::stroke, kAnyInt.min, kAnyInt.max},
    {"swidth", &LayerRecord::swidth, 0, 100},
    {"ftype", &LayerRecord::ftype, 0, 4},
    {"fblur", &LayerRecord::fblur, 0, 100},
    {"fstrn", &LayerRecord::fstrn, 0, 100},
    {"fangle", &LayerRecord::fangle, 0, 360},
    {"fdist", &LayerRecord::fdist, 0, 100},
    {"fnc", &LayerRecord::fnc, 0, 4},
    {"fci", &LayerRecord::fci, 0, 100},
    {"inner", &LayerRecord::inner, kAnyInt.min, kAnyInt.max},
    {"ko", &LayerRecord::ko, kAnyInt.min, kAnyInt.max},
    {"ontop", &LayerRecord::ontop, kAnyInt.min, kAnyInt.max},
};

// The integer fields of the blocks (colours, texts and reserved ints are handled apart).
inline constexpr IntField<ButtonBlock> kButtonFields[] = {
    {"oval", &ButtonBlock::oval, kAnyInt.min, kAnyInt.max},
    {"radius", &ButtonBlock::radius, 0, 100},
    {"ta", &ButtonBlock::ta, 0, 2},
    {"tb", &ButtonBlock::tb, 0, 2},
    {"tc", &ButtonBlock::tc, 0, 2},
    {"td", &ButtonBlock::td, 0, 2},
    {"iw", &ButtonBlock::iw, 0, 1000},
    {"ih", &ButtonBlock::ih, 0, 1000},
};

inline constexpr IntField<EffectBlock> kEffectFields[] = {
    {"fps", &EffectBlock::fps, 5, 30},
    {"nover", &EffectBlock::nover, 1, 100},
    {"nout", &EffectBlock::nout, 1, 100},
    {"btr", &EffectBlock::btr, kAnyInt.min, kAnyInt.max},
    {"btrt", &EffectBlock::btrt, 0, 1},
    {"scl", &EffectBlock::scl, kAnyInt.min, kAnyInt.max},
    {"sclt", &EffectBlock::sclt, 0, 2},
    {"pos", &EffectBlock::pos, kAnyInt.min, kAnyInt.max},
    {"post", &EffectBlock::post, 0, 1},
};

inline constexpr IntField<BarBlock> kBarFields[] = {
    {"lm", &BarBlock::lm, 0, 1000},
    {"tm", &BarBlock::tm, 0, 1000},
    {"rm", &BarBlock::rm, 0, 1000},
    {"bm", &BarBlock::bm, 0, 1000},
    {"bsp", &BarBlock::bsp, 0, 100},
    {"horiz", &BarBlock::horiz, kAnyInt.min, kAnyInt.max},
};

inline constexpr IntField<TextBlock> kTextFields[] = {
    {"reserved", &TextBlock::reserved0, kAnyInt.min, kAnyInt.max},
    {"style", &TextBlock::style, 0, 3},
    {"size", &TextBlock::size, 6, 32},
    {"nclr", &TextBlock::nclr, 0, 4},
    {"iclr", &TextBlock::iclr, 0, 100},
    {"shad", &TextBlock::shad, kAnyInt.min, kAnyInt.max},
    {"angle", &TextBlock::angle, 0, 360},
    {"dist", &TextBlock::dist, 0, 100},
    {"strn", &TextBlock::strn, 0, 100},
};

// Clamps every field of `r` listed in `fields` into its range.
template <class Record, size_t N>
void ClampFields(Record& r, const IntField<Record> (&fields)[N]) {
  for (const auto& f : fields) {
    int32_t& v = r.*(f.member);
    if (v < f.min) v = f.min;
    if (v > f.max) v = f.max;
  }
}

}  // namespace barsmith
