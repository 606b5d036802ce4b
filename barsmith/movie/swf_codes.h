// The numbers of the SWF format this program writes: tag codes, action codes, filter ids, push
// value types and fill style types.
#pragma once

#include <cstdint>

namespace barsmith {

enum class SwfTag : uint16_t {
  kEnd = 0,
  kShowFrame = 1,
  kSetBackgroundColor = 9,
  kDoAction = 12,
  kDefineShape3 = 32,
  kDefineBitsLossless2 = 36,
  kDefineSprite = 39,
  kFileAttributes = 69,
  kPlaceObject3 = 70,
  kMetadata = 77,
};

// Action codes. An action of 0x80 or more carries a UI16 length and a body; a smaller one is
// its code byte alone.
enum class SwfAction : uint8_t {
  kEnd = 0x00,
  kStop = 0x07,
  kEquals = 0x0E,
  kNot = 0x12,
  kGetVariable = 0x1C,
  kSetVariable = 0x1D,
  kSetProperty = 0x23,
  kPush = 0x96,
  kGetURL2 = 0x9A,
  kIf = 0x9D,
  kGotoFrame2 = 0x9F,
};

constexpr bool ActionHasLength(SwfAction code) { return static_cast<uint8_t>(code) >= 0x80; }

// The value types of a Push action.
enum class SwfPushType : uint8_t { kString = 0, kFloat = 1, kInteger = 7 };

// The surface filters of a placement.
enum class SwfFilterId : uint8_t { kDropShadow = 0, kBlur = 1, kGlow = 2, kBevel = 3 };

// Fill style types of a shape.
enum class SwfFillType : uint8_t { kSolid = 0x00, kLinearGradient = 0x10, kClippedBitmapHard = 0x43 };

}  // namespace barsmith
