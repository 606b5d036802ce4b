// Display records of SwfFile: MATRIX, surface filters, PlaceObject3 and the clip actions of a
// navigation bar button.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "barsmith/movie/call_trace.h"
#include "barsmith/movie/swf_file.h"

namespace barsmith {

namespace {

// Negative values and NaN fail v > 0 and give 0, and 255 or more gives 255, because converting an
// out-of-range float to an integer is undefined. Fractions are cut off, so 254.9 becomes 254.
uint8_t ChannelByte(float v) {
  if (!(v > 0)) return 0;
  if (v >= 255.0f) return 255;
  return static_cast<uint8_t>(v);
}

uint32_t PackChannels(const float c[3]) {
  return (uint32_t{ChannelByte(c[0])} << 16) | (uint32_t{ChannelByte(c[1])} << 8) | ChannelByte(c[2]);
}

// PlaceObject3 flags: the first byte, then the second.
constexpr unsigned kPlaceCharacter = 0x02, kPlaceMatrix = 0x04, kPlaceName = 0x20,
                   kPlaceClipActions = 0x80;
constexpr unsigned kPlaceFilterList = 0x01, kPlaceCacheAsBitmap = 0x04;

}  // namespace

// Scale and rotation are left out through a 0 flag bit, a zero translation through a field width
// of 0. Each width is stored in 5 bits, hence the cap at 31. The identity is seven 0 bits, padded
// to one 0x00 byte.
void SwfFile::WriteMatrix(const SwfMatrix& m) {
  bool hasScale = !(m.sx == 1.0f && m.sy == 1.0f);
  PutBits(1, hasScale ? 1 : 0);
  if (hasScale) {
    int n = std::min(FixedBitCount({m.sx, m.sy}), 31);
    PutBits(5, static_cast<uint32_t>(n));
    PutFixedBits(n, {m.sx, m.sy});
  }
  bool hasRotate = m.r0 != 0.0f || m.r1 != 0.0f;
  PutBits(1, hasRotate ? 1 : 0);
  if (hasRotate) {
    int n = std::min(FixedBitCount({m.r0, m.r1}), 31);
    PutBits(5, static_cast<uint32_t>(n));
    PutFixedBits(n, {m.r0, m.r1});
  }
  if (m.tx == Twips(0) && m.ty == Twips(0)) {
    PutBits(5, 0);
  } else {
    // SignedBitCount leaves out the sign bit, which FixedBitCount includes, so 1 is added here:
    // (0, 200) needs 8 bits and is written with 9.
    int n = std::min(SignedBitCount({m.tx.Get(), m.ty.Get()}) + 1, 31);
    PutBits(5, static_cast<uint32_t>(n));
    PutSignedBits(n, {m.tx.Get(), m.ty.Get()});
  }
  AlignByte();
}

// Keeps only the pointer, so the filter must stay alive until the next PlaceObject has written it.
// Room is judged before the count rises; on a full queue the count is set back, so that
// PlaceObject reads only filled slots.
void SwfFile::QueueFilter(const SwfFilter* f) {
  bool room = nfilter_ < kMaxFilters;
  ++nfilter_;
  CHECKED("nfilter<10", nfilter_ < kMaxFilters);
  if (room) {
    filters_[nfilter_ - 1] = f;
  } else {
    nfilter_ = kMaxFilters;  // a filter beyond the queue is dropped
  }
}

// Drop shadow, glow and bevel share one layout: colours, blur, the offset (not for a glow),
// strength, the flags and the passes (four bits for a bevel, which also has OnTop).
void SwfFile::WriteShadowFilterBody(const SwfFilter& f) {
  const bool bevel = f.id == SwfFilterId::kBevel;
  const int passes = f.passes & 0x1F;
  PutRGBA(PackChannels(f.color), 255);
  if (bevel) PutRGBA(PackChannels(f.highlight), 255);
  PutFixed(f.blurx);
  PutFixed(f.blury);
  if (f.id != SwfFilterId::kGlow) {
    PutFixed(f.angle);
    PutFixed(f.distance);
  }
  PutFixed8(f.strength);
  PutBits(1, f.inner ? 1 : 0);
  PutBits(1, f.knockout ? 1 : 0);
  PutBits(1, 1);  // composite source
  // Flags and passes fill exactly one byte: three flags and 5 bits of passes, or for a bevel a
  // fourth flag and 4 bits. A bevel with OnTop and one pass gives 00110001.
  if (bevel) {
    PutBits(1, f.ontop ? 1 : 0);
    PutBits(4, static_cast<uint32_t>(passes & 0x0F));
  } else {
    PutBits(5, static_cast<uint32_t>(passes));
  }
}

void SwfFile::WriteFilter(const SwfFilter& f) {
  PutU8(static_cast<unsigned>(f.id));
  switch (f.id) {
    case SwfFilterId::kDropShadow:
    case SwfFilterId::kGlow:
    case SwfFilterId::kBevel:
      WriteShadowFilterBody(f);
      break;
    case SwfFilterId::kBlur:
      PutFixed(f.blurx);
      PutFixed(f.blury);
      PutBits(5, static_cast<uint32_t>(f.passes & 0x1F));
      PutBits(3, 0);
      break;
    default:
      CHECKED("0", false);
      break;
  }
  AlignByte();
}

// Places a character at a new depth. The flags announce which optional parts follow, and the parts
// must keep this order: matrix, name with its NUL, filter list, clip actions. Writing the list
// empties the queue, so queued filters go to this object alone.
void SwfFile::PlaceObject(int charId, const SwfMatrix& m, const char* name,
                          const ClipActions* actions) {
  BeginTag(SwfTag::kPlaceObject3);
  unsigned flags0 = kPlaceMatrix | kPlaceCharacter;
  if (name) flags0 |= kPlaceName;
  if (actions) flags0 |= kPlaceClipActions;
  // The cache flag goes with every filter list; its byte is never written.
  unsigned flags1 = nfilter_ > 0 ? kPlaceCacheAsBitmap | kPlaceFilterList : 0x00;
  PutU8(flags0);
  PutU8(flags1);
  PutU16(static_cast<unsigned>(NewDepth()));
  PutU16(static_cast<unsigned>(charId));
  WriteMatrix(m);
  if (name) PutBytes(name, std::strlen(name) + 1);
  if (nfilter_ > 0) {
    PutU8(static_cast<unsigned>(nfilter_));
    for (int i = 0; i < nfilter_; ++i) WriteFilter(*filters_[i]);
    nfilter_ = 0;
  }
  if (actions) WriteClipActions(actions->nover, actions->link);
  EndTag();
}

void SwfFile::WriteClipActions(int nover, std::string_view link) {
  // The union of the three event masks below: 0x20 | 0x40 | 0x04 = 0x64. A record for another
  // event needs its bit here too.
  static const uint8_t kAllEvents[4] = {0x00, 0x64, 0x00, 0x00};
  static const uint8_t kRollOver[4] = {0x00, 0x20, 0x00, 0x00};
  static const uint8_t kRollOut[4] = {0x00, 0x40, 0x00, 0x00};
  static const uint8_t kPress[4] = {0x00, 0x04, 0x00, 0x00};
  PutU16(0);
  PutBytes(kAllEvents, 4);

  auto record = [&](const uint8_t* flags, auto&& actions) {
    PutBytes(flags, 4);
    size_t sizeAt = Position();
    // The size is known only after the actions are written, so a zero holds its place until the
    // patch. It leaves out its own 4 bytes: 43 bytes of actions store 43.
    PutU32(0);
    actions();
    PatchU32(sizeAt, static_cast<uint32_t>(Position() - sizeAt - 4));
  };
  // B = "0"; if (A != 2) gotoAndPlay(2)
  record(kRollOver, [&] {
    ActionSetVariable("B", "0");
    ActionPushString("A");
    PutAction(SwfAction::kGetVariable);
    ActionPushFloat(2.0f);
    PutAction(SwfAction::kEquals);
    // The If jumps over its body when the value on the stack is true, so after a plain Equals the
    // goto runs when A differs from 2. ActionIfEqual below adds a Not, and its body runs on
    // equality.
    ActionIf();
    ActionGotoFrame(2, true);
    ActionEndIf();
  });
  // if (A == 2) B = "1"; if (A == 3) gotoAndPlay(nover + 3)
  record(kRollOut, [&] {
    ActionPushString("A");
    PutAction(SwfAction::kGetVariable);
    ActionIfEqual(2.0f);
    ActionSetVariable("B", "1");
    ActionEndIf();
    ActionPushString("A");
    PutAction(SwfAction::kGetVariable);
    ActionIfEqual(3.0f);
    ActionGotoFrame(nover + 3, true);
    ActionEndIf();
  });
  // getURL(link, "")
  record(kPress, [&] { ActionGetURL(link); });
  // Four zero flag bytes end the list of records.
  PutU32(0);
}

}  // namespace barsmith
