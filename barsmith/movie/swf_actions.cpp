// Action byte code of SwfFile (the DoAction tags and clip actions of the buttons).
#include <cctype>
#include <cstring>

#include "barsmith/movie/call_trace.h"
#include "barsmith/movie/swf_file.h"

namespace barsmith {

// One start and one code are remembered, so framed actions cannot nest: EndAction must run before
// the next BeginAction.
void SwfFile::BeginAction(SwfAction code) {
  AlignByte();
  actionStart_ = Position();
  actionCode_ = code;
  PutAction(code);
  if (ActionHasLength(code)) PutU16(0);
}

void SwfFile::EndAction() {
  if (!ActionHasLength(actionCode_)) return;
  // The length leaves out the code byte and the two length bytes. A pushed float takes 8 bytes in
  // all and records 5.
  size_t n = Position() - actionStart_ - 3;
  PatchU16(actionStart_ + 1, static_cast<unsigned>(n > 0xFFFF ? 0xFFFF : n));
}

void SwfFile::PutActionString(std::string_view text) {
  PutBytes(text.data(), text.size());
  PutU8(0);
}

void SwfFile::ActionPush(const char* format, std::initializer_list<PushArg> values) {
  CHECKED("strlen(t_)<10", std::strlen(format) < 10);
  BeginAction(SwfAction::kPush);
  auto v = values.begin();
  // Stops at whichever runs out first; surplus letters or values are ignored.
  for (const char* f = format; *f && v != values.end(); ++f) {
    switch (std::tolower(static_cast<unsigned char>(*f))) {
      case 'f': {
        float x = static_cast<float>(v->d);
        uint32_t bits;
        // Copies the bit pattern of the float; a cast would convert its value instead.
        std::memcpy(&bits, &x, 4);
        PutU8(static_cast<uint8_t>(SwfPushType::kFloat));
        PutU32(bits);
        ++v;
        break;
      }
      case 'i':
        PutU8(static_cast<uint8_t>(SwfPushType::kInteger));
        PutU32(static_cast<uint32_t>(static_cast<int32_t>(v->d)));
        ++v;
        break;
      case 's':
        PutU8(static_cast<uint8_t>(SwfPushType::kString));
        PutActionString(v->s);
        ++v;
        break;
      default:
        // An unknown letter is reported and uses up no value, so the next letter still gets the
        // current one.
        CHECKED("0", false);
        break;
    }
  }
  EndAction();
}

void SwfFile::ActionPushString(std::string_view text) { ActionPush("s", {text}); }

void SwfFile::ActionPushFloat(float v) { ActionPush("f", {v}); }

void SwfFile::ActionPushStrings(std::initializer_list<std::string_view> texts) {
  BeginAction(SwfAction::kPush);
  for (std::string_view t : texts) {
    PutU8(static_cast<uint8_t>(SwfPushType::kString));
    PutActionString(t);
  }
  EndAction();
}

void SwfFile::ActionSetVariable(std::string_view name, std::string_view value) {
  ActionPushStrings({name, value});
  PutAction(SwfAction::kSetVariable);
}

void SwfFile::ActionIf() {
  BeginAction(SwfAction::kIf);
  // Remembers where the jump offset lies; ActionEndIf fills it in once the body's length is known.
  // Nested Ifs close innermost first.
  ifStack_.push_back(Position());
  PutU16(0);
  ++nifs_;
  EndAction();
}

// Compares with a value the caller has already pushed. If jumps when its condition is true, so the
// result is negated to run the body on equality.
void SwfFile::ActionIfEqual(float v) {
  ActionPushFloat(v);
  PutAction(SwfAction::kEquals);
  PutAction(SwfAction::kNot);
  ActionIf();
}

void SwfFile::ActionEndIf() {
  if (!CHECKED("nifs>0", nifs_ > 0) || ifStack_.empty()) return;
  size_t p = ifStack_.back();
  ifStack_.pop_back();
  --nifs_;
  // The jump counts from the byte after the offset field: a body of 10 bytes gives 10.
  PatchU16(p, static_cast<unsigned>(Position() - (p + 2)) & 0xFFFF);
}

void SwfFile::ActionGotoFrame(int frame, bool play) {
  // GotoFrame2 takes its frame from the stack, so the push has to come first.
  ActionPushFloat(static_cast<float>(frame));
  BeginAction(SwfAction::kGotoFrame2);
  PutU8(play ? 1 : 0);
  EndAction();
}

void SwfFile::ActionGetURL(std::string_view url) {
  ActionPushStrings({url, ""});
  BeginAction(SwfAction::kGetURL2);
  PutU8(0);
  EndAction();
}

}  // namespace barsmith
