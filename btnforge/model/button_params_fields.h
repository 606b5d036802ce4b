#pragma once
// A table of every field of ButtonParams in file order, with its byte offset, size, kind and a
// short name; an HslColor appears as its three floats. Used by the file readers (non-finite
// floats), the inspection tool and anything else that walks the block field by field.

#include <cstdint>
#include <span>

#include "btnforge/model/button_params.h"

namespace btnforge {

enum class FieldKind : uint8_t {
  Int,       // i32 (flags included)
  ColorRef,  // unsigned 32-bit 0x00BBGGRR
  Float,     // f32
  Text,      // char array
};

struct ParamField {
  uint16_t offset;
  uint16_t size;
  FieldKind kind;
  const char* name;
};

std::span<const ParamField> ButtonParamFields();

// Replaces every NaN or infinite float of the block by 0; returns how many were replaced.
int ZeroNonFiniteFloats(ButtonParams& p);

}  // namespace btnforge
