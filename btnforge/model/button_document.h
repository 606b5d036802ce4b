#pragma once
// The button document: the current design, the flag that tells the polling loop to push it
// into the tool windows, the undo history and the batch-export file names. Headless: every
// failure comes back as a result carrying the exact message the user is shown.
//
// Loads parse into a temporary and commit only on complete success, so a failed, truncated
// or refused file changes nothing. Saves go through a temporary file renamed over the target.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "btnforge/model/button_params.h"
#include "btnforge/model/undo_ring.h"
#include "common/maker_settings.h"
#include "common/result.h"

namespace btnforge {

inline constexpr char kMsgNotValidFile[] = "Not Valid File Format";
inline constexpr char kMsgTooNew[] =
    "File can not be opened by this version of the software. Please download the latest version "
    "from:";
inline constexpr char kMsgTooOld[] = "This file version is no longer supported";
inline constexpr char kMsgNoTemplate[] = "Unable to open template library file";
inline constexpr char kMsgTemplateDamaged[] =
    "Template library file is damaged\nPlease reinstall Vantor Button";
inline constexpr char kMsgUnexpectedFormat[] = "Unexpected file format.";
inline constexpr char kDefaultCaption[] = "your text";

// The version message followed by a blank and the web address.
std::string TooNewMessage(std::string_view webAddress);
std::string CannotReadMessage(std::string_view path);
std::string CannotWriteMessage(std::string_view path);

// ok: the operation took effect. message: what to show the user; empty when nothing.
using DocResult = wg::Result;

enum class TemplateStatus { Ok, CannotOpen, Damaged, TooOld };
struct TemplateResult {
  TemplateStatus status = TemplateStatus::Ok;
  std::string message;  // empty when Ok
};

// Reads the parameter block of a template file (a plain file: batch names are never read)
// into `out`, converting older versions. On any failure `out` is left unchanged. A file too
// short for its block counts as damaged.
TemplateResult ReadTemplateFile(const std::string& path, ButtonParams& out);

class ButtonDocument {
 public:
  // -1 until the first document exists; 1 = push every group into the tool windows on the
  // next tick; 0 = windows and document in step.
  static constexpr int32_t kSyncNone = -1;
  static constexpr int32_t kSyncPush = 1;
  static constexpr int32_t kSyncInStep = 0;

  ButtonParams params{};
  int32_t syncFlag = kSyncNone;
  UndoRing undoRing;
  std::vector<std::string> batchNames;

  // A new design from the default template under appDir with the caption "your text". Always
  // takes effect; the message (template missing, damaged or too old) is for the user. The
  // batch names stay as they were.
  DocResult NewDocument(std::string_view appDir);

  // Opens a document. On failure nothing changes. An older file without names keeps the
  // current batch names.
  DocResult Load(const std::string& path, std::string_view webAddress = wg::Maker().webAddress);
  DocResult LoadBytes(std::span<const uint8_t> data,
                      std::string_view webAddress = wg::Maker().webAddress);

  // The file bytes: magic, version 0x300, the block, the names.
  std::string StoreParams() const;
  DocResult Save(const std::string& path) const;

  // Undo first records the current design when it differs from the last snapshot, so a
  // change not yet pushed by the timer is not lost. Redo is possible only while the design
  // is the current snapshot (a change since cuts the redo steps off).
  bool CanUndo() const;
  bool CanRedo() const;
  bool Undo();
  bool Redo();
};

}  // namespace btnforge
