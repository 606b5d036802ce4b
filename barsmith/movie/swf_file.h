// SwfFile: writes one SWF 8 movie into a memory buffer and, when it is complete, compresses
// its body with zlib (level 9) into a "CWS" file.
//
// The writer keeps the bookkeeping that the display records, actions and shapes share:
// character ids and depths (1, 2, 3 ... over the whole movie), a stack of open tags, the frame
// counter of the current timeline, the queued filters and the open If actions. The buffer
// grows as needed, so no movie is written beyond its end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "barsmith/movie/swf_codes.h"
#include "barsmith/movie/twips.h"
#include "common/result.h"

namespace barsmith {

// A MATRIX record: translation in twips, scale and rotate-skew as floats.
struct SwfMatrix {
  Twips tx;
  Twips ty;
  float sx = 1.0f;
  float sy = 1.0f;
  float r0 = 0.0f;
  float r1 = 0.0f;

  static SwfMatrix Identity() { return {}; }
  static SwfMatrix Translate(Twips x, Twips y) { return {x, y, 1.0f, 1.0f, 0.0f, 0.0f}; }
};

// One surface filter of a placement, queued until the next PlaceObject.
struct SwfFilter {
  SwfFilterId id = SwfFilterId::kDropShadow;
  int passes = 0;
  float blurx = 0, blury = 0;
  float angle = 0;     // radians
  float distance = 0;  // pixels
  float strength = 0;  // 1.0 = 100 %
  int inner = 0, knockout = 0, ontop = 0;
  float color[3] = {0, 0, 0};      // red, green, blue 0..255 (the bevel's shadow)
  float highlight[3] = {0, 0, 0};  // bevel highlight

  explicit SwfFilter(SwfFilterId filterId = SwfFilterId::kDropShadow) : id(filterId) {}
  void SetBlur(int passCount, float bx, float by = -1.0f);
  void SetStrength(float s) { strength = s; }
  void SetAngle(float a) { angle = a; }
  void SetDistance(float d) { distance = d; }
  void SetFlags(int ko, int in, int top) {
    knockout = ko;
    inner = in;
    ontop = top;
  }
};

// The clip actions of a navigation bar button: the roll-over length of the mouse-over animation
// (the effect's nover) and the link a press opens.
struct ClipActions {
  int nover = 0;
  std::string_view link;
};

// The outcome of writing a movie file; the message is the text shown to the user.
// message: "Internal application error." as the framework would show it; detail: what went
// wrong, for the log.
using MovieResult = wg::Result;

class SwfFile {
 public:
  static constexpr int kMaxTags = 10;  // more open tags are reported, and still written
  static constexpr int kMaxFilters = 10;

  SwfFile() { ResetWriter(); }

  // Lifecycle.
  void ResetWriter();
  void CloseWriter();
  void BeginMovie(Twips width, Twips height, int fps);
  void WriteHeader(Twips width, Twips height, int fps);
  // Writes End, patches the header and writes the compressed movie to path (a temporary file
  // renamed over the target, so a failed write leaves no partial movie).
  MovieResult FinishMovie(const std::string& path);
  // Writes End and patches the header like FinishMovie and returns the file bytes.
  std::vector<uint8_t> FinishMovieBytes(MovieResult* result = nullptr);

  // Tags of the movie frame.
  void WriteFileAttributes(int hasMetadata, int useNetwork);
  void WriteMetadata();
  void WriteBackgroundColor(uint8_t r, uint8_t g, uint8_t b);
  void WriteShowFrame();
  int BeginSprite();
  void EndSprite();
  void BeginTag(SwfTag code);
  void EndTag();

  // Bit writer. Fields are written most significant bit first and continue in the same byte.
  void PutBits(int n, uint32_t value);
  void PutSignedBits(int n, std::initializer_list<int> values);
  void PutFixedBits(int n, std::initializer_list<float> values);
  void AlignByte();
  void PutU8(unsigned v);
  void PutU16(unsigned v);
  void PutU32(uint32_t v);
  void PutBytes(const void* data, size_t n);
  // The zlib stream (level 9) of n bytes; false when zlib fails (nothing is written then).
  bool PutCompressed(const void* data, size_t n);
  void PutRGB(uint8_t r, uint8_t g, uint8_t b);
  void PutRGBA(uint32_t rgb, uint8_t alpha);
  // FIXED (16.16) and FIXED8 (8.8) values, truncated toward zero.
  void PutFixed(float v) { PutU32(static_cast<uint32_t>(ToFixed(v))); }
  void PutFixed8(float v) { PutU16(ToFixed8(v)); }
  // NBits UB[5] (SignedBitCount + 1) and the values as SB[NBits]: the layout of a RECT and of
  // the move of a style change record.
  void PutSignedGroup(std::initializer_list<int> values);
  // A RECT record, ended on a byte boundary.
  void PutRect(Twips xmin, Twips xmax, Twips ymin, Twips ymax);

  // A float as 16.16 fixed point: times 65536, truncated toward zero, held inside 32 bits.
  static int32_t ToFixed(float v);
  // A float as 8.8 fixed point: times 256, truncated toward zero, held inside 16 bits.
  static uint16_t ToFixed8(float v);
  static int ValueBitCount(int v);
  static int SignedBitCount(std::initializer_list<int> values);
  static int FixedBitCount(std::initializer_list<float> values);

  // Display records (PlaceObject3) and filters.
  void WriteMatrix(const SwfMatrix& m);
  void QueueFilter(const SwfFilter* f);
  int QueuedFilters() const { return nfilter_; }
  // Places a character at a new depth, with the queued filters and, when given, the clip
  // actions of a navigation bar button.
  void PlaceObject(int charId, const SwfMatrix& m, const char* name = nullptr,
                   const ClipActions* actions = nullptr);
  // The clip actions of a navigation bar button for a roll-over of nover frames.
  void WriteClipActions(int nover, std::string_view link);

  // Actions.
  // An action of 0x80 or more is framed: its length is patched by EndAction. A smaller one is
  // its code byte alone and EndAction has nothing to do.
  void BeginAction(SwfAction code);
  void EndAction();
  void PutAction(SwfAction code) { PutU8(static_cast<uint8_t>(code)); }
  // One value of ActionPush: a string for "s", a number for "f" and "i".
  struct PushArg {
    std::string_view s;
    double d = 0;
    PushArg(std::string_view v) : s(v) {}
    PushArg(const char* v) : s(v) {}
    PushArg(const std::string& v) : s(v) {}
    PushArg(double v) : d(v) {}
    PushArg(float v) : d(v) {}
    PushArg(int v) : d(v) {}
  };
  // One Push action; each letter of format ("f" float, "i" integer, "s" string, case ignored)
  // takes the next value.
  void ActionPush(const char* format, std::initializer_list<PushArg> values);
  void ActionPushString(std::string_view text);
  void ActionPushFloat(float v);
  void ActionPushStrings(std::initializer_list<std::string_view> texts);
  void ActionSetVariable(std::string_view name, std::string_view value);
  void ActionIf();
  void ActionIfEqual(float v);
  void ActionEndIf();
  void ActionGotoFrame(int frame, bool play);
  void ActionGetURL(std::string_view url);
  void PutActionString(std::string_view text);

  // Counters.
  int NewId() { return ++lastId_; }
  int NewDepth() { return ++lastDepth_; }
  int LastId() const { return lastId_; }
  int FrameCounter() const { return frames_; }
  int OpenTags() const { return tags_; }

  // The uncompressed movie written so far.
  const uint8_t* Data() const { return buf_.data(); }
  size_t Position() const { return pos_; }
  uint8_t BitPosition() const { return bit_; }
  bool HasMovie() const { return open_; }

 private:
  uint8_t* Reserve(size_t n);  // room for n more bytes at the write position
  void PatchU16(size_t at, unsigned v);
  void PatchU32(size_t at, uint32_t v);
  void WriteFilter(const SwfFilter& f);
  void WriteShadowFilterBody(const SwfFilter& f);
  void FinishBody();

  std::vector<uint8_t> buf_;
  size_t pos_ = 0;
  uint8_t bit_ = 0;
  bool open_ = false;
  bool finished_ = false;
  int lastId_ = 0;
  int lastDepth_ = 0;
  std::vector<size_t> tagStack_;
  int tags_ = 0;
  std::vector<size_t> ifStack_;
  int nifs_ = 0;
  size_t actionStart_ = 0;
  SwfAction actionCode_ = SwfAction::kEnd;
  int frames_ = 0;
  size_t lengthField_ = 0;
  size_t frameCountField_ = 0;
  int savedFrames_ = 0;
  size_t spriteFrameField_ = 0;
  bool inSprite_ = false;
  const SwfFilter* filters_[kMaxFilters] = {};
  int nfilter_ = 0;
};

}  // namespace barsmith
