/*
 * Creates, loads and saves button designs and steps through their undo history, reporting failures
 * as messages. Both file readers go through ReadWholeFile, which caps the size, and then ParseVnb,
 * whose status is mapped to a user message. Document fields are assigned only after that status is
 * Ok, except in NewDocument, which always replaces the design. Every operation that replaces
 * params also sets syncFlag to kSyncPush.
 */
#include "btnforge/model/button_document.h"

#include <cstdio>
#include <memory>
#include <optional>

#include "btnforge/model/app_directory.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/vnb_format.h"
#include "common/atomic_file.h"

namespace btnforge {

namespace {

enum class FileRead { Ok, CannotOpen, TooLarge };

// Reads at most `limit` bytes; TooLarge when the file holds more.
FileRead ReadWholeFile(const std::string& path, size_t limit, std::vector<uint8_t>& out) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) {
    return FileRead::CannotOpen;
  }
  out.clear();
  uint8_t buf[65536];
  for (;;) {
    const size_t n = std::fread(buf, 1, sizeof buf, f.get());
    if (n > 0) {
      // Tested before appending, so out never grows past the limit; a file of exactly limit bytes
      // is accepted.
      if (out.size() + n > limit) {
        return FileRead::TooLarge;
      }
      out.insert(out.end(), buf, buf + n);
    }
    // A short read means end of file or an error, and ferror below tells them apart. A folder that
    // opens but can't be read therefore ends as CannotOpen.
    if (n < sizeof buf) {
      break;
    }
  }
  return std::ferror(f.get()) ? FileRead::CannotOpen : FileRead::Ok;
}

}  // namespace

std::string TooNewMessage(std::string_view webAddress) {
  return std::string(kMsgTooNew) + " " + std::string(webAddress);
}

std::string CannotReadMessage(std::string_view path) {
  return "Can't open file " + std::string(path) + " for reading...";
}

std::string CannotWriteMessage(std::string_view path) {
  return "Can't open file " + std::string(path) + " for writing...";
}

TemplateResult ReadTemplateFile(const std::string& path, ButtonParams& out) {
  std::vector<uint8_t> data;
  switch (ReadWholeFile(path, kMaxVnbFileSize, data)) {
    case FileRead::CannotOpen:
      return {TemplateStatus::CannotOpen, kMsgNoTemplate};
    case FileRead::TooLarge:
      return {TemplateStatus::Damaged, kMsgTemplateDamaged};
    case FileRead::Ok:
      break;
  }
  VnbContents c = ParseVnb(data, VnbSource::Template);
  switch (c.status) {
    case VnbStatus::Ok:
      // The only write to out, which is what leaves it unchanged on every failure.
      out = c.params;
      return {};
    case VnbStatus::TooOld:
      return {TemplateStatus::TooOld, kMsgTooOld};
    // A template that is too new is reported as damaged, unlike a document, which gets the message
    // with the web address.
    case VnbStatus::BadMagic:
    case VnbStatus::TooNew:
    case VnbStatus::Truncated:
      break;
  }
  return {TemplateStatus::Damaged, kMsgTemplateDamaged};
}

DocResult ButtonDocument::NewDocument(std::string_view appDir) {
  // Starts from defaults because ReadTemplateFile leaves params alone on failure; otherwise the
  // previous design would show through.
  params = ButtonParams{};
  const TemplateResult t = ReadTemplateFile(DefaultTemplatePath(appDir), params);
  // A template that is too old still gets the caption, on top of the defaults. A missing or
  // damaged one leaves the default text.
  if (t.status == TemplateStatus::Ok || t.status == TemplateStatus::TooOld) {
    SetCaption(params.text, kDefaultCaption);
  }
  undoRing.Reset();
  undoRing.Fill(params);
  syncFlag = kSyncPush;
  return {true, t.message};
}

DocResult ButtonDocument::Load(const std::string& path, std::string_view webAddress) {
  std::vector<uint8_t> data;
  switch (ReadWholeFile(path, kMaxVnbFileSize, data)) {
    case FileRead::CannotOpen:
      return {false, CannotReadMessage(path)};
    case FileRead::TooLarge:
      return {false, kMsgUnexpectedFormat};
    case FileRead::Ok:
      break;
  }
  return LoadBytes(data, webAddress);
}

DocResult ButtonDocument::LoadBytes(std::span<const uint8_t> data, std::string_view webAddress) {
  VnbContents c = ParseVnb(data, VnbSource::Document);
  switch (c.status) {
    case VnbStatus::Ok:
      break;
    case VnbStatus::BadMagic:
      return {false, kMsgNotValidFile};
    case VnbStatus::TooNew:
      return {false, TooNewMessage(webAddress)};
    case VnbStatus::TooOld:
      return {false, kMsgTooOld};
    case VnbStatus::Truncated:
      return {false, kMsgUnexpectedFormat};
  }
  params = c.params;
  // Names are absent in older files, and then the current ones stay.
  if (c.names) {
    batchNames = std::move(*c.names);
  }
  syncFlag = kSyncPush;
  // Drops the history without refilling the slots, unlike NewDocument.
  undoRing.Reset();
  return {};
}

std::string ButtonDocument::StoreParams() const { return SerializeVnb(params, batchNames); }

DocResult ButtonDocument::Save(const std::string& path) const {
  if (!wg::WriteFileAtomically(path, StoreParams())) {
    return {false, CannotWriteMessage(path)};
  }
  return {};
}

bool ButtonDocument::CanUndo() const {
  const ButtonParams* current = undoRing.Current();
  // A design that differs from the current snapshot counts as undoable, since Undo records it
  // before stepping back. With no snapshot yet, only the ring decides.
  return undoRing.CanUndo() || (current != nullptr && *current != params);
}

bool ButtonDocument::CanRedo() const {
  const ButtonParams* current = undoRing.Current();
  return undoRing.CanRedo() && current != nullptr && *current == params;
}

bool ButtonDocument::Undo() {
  // Must come before the step back, which overwrites params; this is what lets Redo return to an
  // unrecorded change.
  undoRing.Push(params);
  if (!undoRing.Undo(params)) {
    return false;
  }
  syncFlag = kSyncPush;
  return true;
}

bool ButtonDocument::Redo() {
  // CanRedo is asked first so that a design edited since the snapshot isn't overwritten.
  if (!CanRedo() || !undoRing.Redo(params)) {
    return false;
  }
  syncFlag = kSyncPush;
  return true;
}

}  // namespace btnforge
