// The description of every field of the project's records in file order: the ranges the forms
// allow, the clamped copy for the movie builders (every ranged number and colour is clamped,
// every text ends with a NUL), the project file's field lists and the project dumps.
#pragma once

#include <cstddef>
#include <span>

#include "barsmith/movie/layer_record.h"
#include "barsmith/movie/project_blocks.h"
#include "common/field_desc.h"

namespace barsmith {

// Every field of each record in file order. A layer record's defaults are those of a new
// button layer (a bar layer swaps the two fill colours).
std::span<const wg::FieldDesc> LayerRecordFields();
std::span<const wg::FieldDesc> ButtonBlockFields();
std::span<const wg::FieldDesc> EffectBlockFields();
std::span<const wg::FieldDesc> BarBlockFields();
std::span<const wg::FieldDesc> TextBlockFields();

inline std::span<const wg::FieldDesc> FieldsOf(const LayerRecord&) { return LayerRecordFields(); }
inline std::span<const wg::FieldDesc> FieldsOf(const ButtonBlock&) { return ButtonBlockFields(); }
inline std::span<const wg::FieldDesc> FieldsOf(const EffectBlock&) { return EffectBlockFields(); }
inline std::span<const wg::FieldDesc> FieldsOf(const BarBlock&) { return BarBlockFields(); }
inline std::span<const wg::FieldDesc> FieldsOf(const TextBlock&) { return TextBlockFields(); }

// Brings every field of `r` into the range its form allows and ends its texts with a NUL.
template <class Record>
void ClampFields(Record& r) {
  wg::ClampCopyFields(&r, FieldsOf(r));
}

}  // namespace barsmith
