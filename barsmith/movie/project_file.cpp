#include "barsmith/movie/project_file.h"

#include <cmath>
#include <cstdio>
#include <memory>

#include "barsmith/movie/block_io.h"
#include "barsmith/movie/call_trace.h"
#include "common/atomic_file.h"
#include "common/le_archive.h"
#include "common/text_encoding.h"

namespace barsmith {

namespace {

constexpr uint16_t kOldestVersion = 0x0100;
constexpr size_t kMaxStringBytes = size_t{1} << 20;
// Two strings at their cap and every block and layer fit well below this.
constexpr size_t kMaxFileBytes = 3 * kMaxStringBytes;

// A file this version cannot read.
struct Refused {};

void WriteLayers(wg::ArchiveWriter& w, const LayerSet& set) {
  w.U32(sizeof(LayerRecord));
  for (int i = 0; i < set.lnum && i < kMaxLayers; ++i) WriteRecord(w, set.records[i]);
}

// Reads a block size, refusing one above the block's own.
size_t BlockSize(wg::ArchiveReader& r, size_t max) {
  const uint32_t size = r.U32();
  if (size > max) throw Refused{};
  return size;
}

// Count and current index of a layer set, refusing a count outside the table.
void ReadCounts(wg::ArchiveReader& r, LayerSet& set) {
  const int32_t n = r.I32();
  const int32_t cur = r.I32();
  if (n < 0 || n > kMaxLayers) throw Refused{};
  set.lnum = n;
  set.lcur = cur;
}

void ReadLayers(wg::ArchiveReader& r, LayerSet& set) {
  const size_t size = BlockSize(r, sizeof(LayerRecord));
  for (int i = 0; i < set.lnum; ++i) ReadRecordPrefix(r, set.records[i], size);
}

// 0x100 kept transparencies on 0..255, the filter intensity on 0..240 and allowed gradient
// scales below 10.
void ConvertVersion100(LayerRecord& rec) {
  for (int32_t* v : {&rec.ac1, &rec.ac2, &rec.asc}) *v = static_cast<int32_t>(int64_t{*v} * 100 / 255);
  rec.fci = static_cast<int32_t>(int64_t{rec.fci} * 100 / 240);
  if (rec.gscl < 10) rec.gscl = 10;
}

// 0x100 and 0x101 kept layer sizes in pixels: the largest layer becomes the button size and
// every layer a percentage of it.
void ConvertPixelSizes(Project& p) {
  LayerSet& set = p.buttonLayers;
  int32_t msx = 0;
  int32_t msy = 0;
  for (int i = 0; i < set.lnum; ++i) {
    msx = std::max(msx, set.records[i].sx);
    msy = std::max(msy, set.records[i].sy);
  }
  // After Retry of a file without a sized layer the sizes stay as stored.
  if (!CHECKED("msx>0&&msy>0", msx > 0 && msy > 0)) return;
  p.button.iw = msx;
  p.button.ih = msy;
  for (int i = 0; i < set.lnum; ++i) {
    set.records[i].sx = static_cast<int32_t>(int64_t{set.records[i].sx} * 100 / msx);
    set.records[i].sy = static_cast<int32_t>(int64_t{set.records[i].sy} * 100 / msy);
  }
}

void FiniteColor(HslColor& c) {
  for (float* v : {&c.h, &c.s, &c.l})
    if (!std::isfinite(*v)) *v = 0;
}

// What every loaded project holds whatever the file said: terminated texts, finite colours and
// a current index inside the set (or -1).
void Normalise(Project& p) {
  for (LayerSet* set : {&p.buttonLayers, &p.barLayers}) {
    for (auto& rec : set->records) rec.name[sizeof rec.name - 1] = '\0';
    if (set->lcur < -1 || set->lcur >= set->lnum) set->lcur = set->lnum > 0 ? 0 : -1;
  }
  FiniteColor(p.button.fclr1);
  FiniteColor(p.button.fclr2);
  FiniteColor(p.button.bclr);
  p.text.fnt[sizeof p.text.fnt - 1] = '\0';
  p.effect.btrv[sizeof p.effect.btrv - 1] = '\0';
  p.effect.sclv[sizeof p.effect.sclv - 1] = '\0';
  p.effect.posv[sizeof p.effect.posv - 1] = '\0';
}

void Parse(wg::ArchiveReader& r, Project& p) {
  p.SetDefaults();
  const uint16_t magic = r.U16();
  const uint16_t version = r.U16();
  if (magic != kProjectMagic || version < kOldestVersion || version > kProjectVersion) throw Refused{};

  ReadCounts(r, p.buttonLayers);
  ReadRecordPrefix(r, p.button, BlockSize(r, sizeof(ButtonBlock)));
  if (version <= 0x101) p.button.bclr = HslColor(120, 240, 240);
  ReadLayers(r, p.buttonLayers);
  if (version == 0x100) {
    for (int i = 0; i < p.buttonLayers.lnum; ++i) ConvertVersion100(p.buttonLayers.records[i]);
  }
  if (version <= 0x101) ConvertPixelSizes(p);
  if (version < 0x103) return;  // the rest keeps what the defaults or the project before left

  ReadCounts(r, p.barLayers);
  ReadRecordPrefix(r, p.bar, BlockSize(r, sizeof(BarBlock)));
  ReadLayers(r, p.barLayers);
  ReadRecordPrefix(r, p.text, BlockSize(r, sizeof(TextBlock)));
  p.captions = wg::Utf8OrCp1252(r.String(kMaxStringBytes));
  p.links = wg::Utf8OrCp1252(r.String(kMaxStringBytes));
  ReadRecordPrefix(r, p.effect, BlockSize(r, sizeof(EffectBlock)));
}

ProjectFileResult Failure(std::string message) { return {false, std::move(message)}; }

enum class Parsed { Read, Refused, CutShort };

Parsed ParseInto(std::span<const uint8_t> bytes, Project& project) {
  // Parsed into a copy, taken over only when the whole file was read.
  auto p = std::make_unique<Project>(project);
  wg::ArchiveReader r(bytes);
  try {
    Parse(r, *p);
  } catch (const Refused&) {
    return Parsed::Refused;
  } catch (const wg::ArchiveRefused&) {
    return Parsed::Refused;
  } catch (const wg::ArchiveEndOfFile&) {
    return Parsed::CutShort;
  }
  Normalise(*p);
  project = std::move(*p);
  return Parsed::Read;
}

// The result of a parse; `path`, when known, names a file that ends early.
ProjectFileResult ParseResult(Parsed parsed, const std::string& path) {
  switch (parsed) {
    case Parsed::Read: break;
    case Parsed::Refused: return Failure(kMsgCannotOpenVersion);
    case Parsed::CutShort: return Failure(path.empty() ? std::string(kMsgCommandFailed) : CutShortMessage(path));
  }
  return {};
}

}  // namespace

std::string CutShortMessage(const std::string& path) {
  return std::string(kMsgCommandFailed) + "\nFile could not be read, it is damaged or cut short:\n" + path;
}

std::vector<uint8_t> SerialiseProject(const Project& p) {
  wg::ArchiveWriter w;
  w.U16(kProjectMagic);
  w.U16(kProjectVersion);
  w.I32(p.buttonLayers.lnum);
  w.I32(p.buttonLayers.lcur);
  w.U32(sizeof(ButtonBlock));
  WriteRecord(w, p.button);
  WriteLayers(w, p.buttonLayers);
  w.I32(p.barLayers.lnum);
  w.I32(p.barLayers.lcur);
  w.U32(sizeof(BarBlock));
  WriteRecord(w, p.bar);
  WriteLayers(w, p.barLayers);
  w.U32(sizeof(TextBlock));
  WriteRecord(w, p.text);
  w.String(p.captions);
  w.String(p.links);
  w.U32(sizeof(EffectBlock));
  WriteRecord(w, p.effect);
  return w.Take();
}

ProjectFileResult ParseProject(std::span<const uint8_t> bytes, Project& project) {
  return ParseResult(ParseInto(bytes, project), {});
}

ProjectFileResult WriteProject(const Project& project, const std::string& path, const std::string& title,
                               int& changes) {
  const std::vector<uint8_t> bytes = SerialiseProject(project);
  if (!wg::WriteFileAtomically(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size())))
    return Failure(kMsgCannotSave + title);
  changes = 0;
  return {};
}

ProjectFileResult ReadProject(const std::string& path, Project& project, int& changes) {
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!f) return Failure(kMsgCannotOpen + path);
  std::vector<uint8_t> bytes;
  uint8_t chunk[65536];
  for (;;) {
    const size_t got = std::fread(chunk, 1, sizeof chunk, f.get());
    bytes.insert(bytes.end(), chunk, chunk + got);
    if (bytes.size() > kMaxFileBytes) return Failure(kMsgCannotOpenVersion);
    if (got < sizeof chunk) break;
  }
  if (std::ferror(f.get())) return Failure(kMsgCannotOpen + path);
  ProjectFileResult result = ParseResult(ParseInto(bytes, project), path);
  if (result.ok) changes = 0;
  return result;
}

}  // namespace barsmith
