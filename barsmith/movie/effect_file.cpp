/*
 * Converts effect blocks to and from their file image and moves that image to and from disk.
 * Saving a preset goes from the name to a path, then through SerialiseEffect to an atomic write.
 * Loading reads the bytes and hands them to ParseEffect, which alone judges the content.
 */
#include "barsmith/movie/effect_file.h"

#include <cstdio>
#include <memory>

#include "barsmith/movie/block_io.h"
#include "common/atomic_file.h"
#include "common/file_name.h"
#include "common/le_archive.h"

namespace barsmith {

namespace {
constexpr const char* kMsgVersion = "File could not be opened by this version of the software";
constexpr size_t kMaxEffectFile = 64 * 1024;
}  // namespace

std::vector<uint8_t> SerialiseEffect(const EffectBlock& effect) {
  wg::ArchiveWriter w;
  w.U16(kEffectMagic);
  w.U16(kEffectVersion);
  WriteRecord(w, effect);
  return w.Take();
}

EffectFileResult ParseEffect(std::span<const uint8_t> bytes, EffectBlock& effect) {
  // A file needs 4 + 480 = 484 bytes; whatever follows them is not looked at.
  if (bytes.size() < 4 + sizeof(EffectBlock)) return {false, kMsgVersion};
  wg::ArchiveReader r(bytes);
  // Works on a copy, so a read that throws halfway leaves the caller's block as it was.
  EffectBlock e = effect;
  try {
    if (r.U16() != kEffectMagic || r.U16() >= 2) return {false, kMsgVersion};
    ReadRecordPrefix(r, e, sizeof(EffectBlock));
  } catch (...) {
    return {false, kMsgVersion};
  }
  // A file may fill a text to its last byte, so that byte is given up for the terminator.
  e.btrv[sizeof e.btrv - 1] = '\0';
  e.sclv[sizeof e.sclv - 1] = '\0';
  e.posv[sizeof e.posv - 1] = '\0';
  effect = e;
  return {};
}

namespace {
EffectFileResult SaveFailure(const std::string& path) {
  return {false, "File could not be saved: " + path + "\nPossible reason: Invalid file name entered"};
}
}  // namespace

EffectFileResult WriteEffectFile(const EffectBlock& effect, const std::string& path) {
  const std::vector<uint8_t> bytes = SerialiseEffect(effect);
  if (!wg::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
    return SaveFailure(path);
  return {};
}

EffectFileResult ReadEffectFile(const std::string& path, EffectBlock& effect) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return {false, "File could not be opened: " + path};
  std::vector<uint8_t> bytes(kMaxEffectFile);
  const size_t n = std::fread(bytes.data(), 1, bytes.size(), f.get());
  // A short read alone is no error here; ParseEffect refuses the file by its length.
  if (std::ferror(f.get())) return {false, "File could not be opened: " + path};
  bytes.resize(n);
  return ParseEffect(bytes, effect);
}

EffectFileResult SaveEffectPreset(const EffectBlock& effect, const std::string& folder, const std::string& name) {
  const std::string path = folder + name + ".sme";
  // Tested before the write, so a refused name touches no file.
  if (!wg::IsAcceptableFileName(name)) return SaveFailure(path);
  return WriteEffectFile(effect, path);
}

}  // namespace barsmith
