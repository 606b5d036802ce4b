#include "barsmith/movie/block_io.h"

#include <cstring>
#include <vector>

#include "barsmith/movie/record_fields.h"

namespace barsmith {

namespace {

// Every field of the record in file order, as its table lists it: texts as their bytes, every
// number (an HslColor's three floats included) as a little-endian 32-bit word.
void WriteFields(wg::ArchiveWriter& w, const void* rec, std::span<const wg::FieldDesc> fields) {
  for (const wg::FieldDesc& f : fields) {
    if (f.kind == wg::FieldKind::Text) {
      w.Bytes(static_cast<const unsigned char*>(rec) + f.offset, f.size);
      continue;
    }
    for (uint32_t at = f.offset; at < f.offset + f.size; at += 4) w.U32(wg::GetWord(rec, at));
  }
}

void ReadFields(wg::ArchiveReader& r, void* rec, std::span<const wg::FieldDesc> fields) {
  for (const wg::FieldDesc& f : fields) {
    if (f.kind == wg::FieldKind::Text) {
      r.Bytes(static_cast<unsigned char*>(rec) + f.offset, f.size);
      continue;
    }
    for (uint32_t at = f.offset; at < f.offset + f.size; at += 4) wg::SetWord(rec, at, r.U32());
  }
}

template <class R>
void Write(wg::ArchiveWriter& w, const R& rec) {
  WriteFields(w, &rec, FieldsOf(rec));
}

// The stored prefix goes over the record's own bytes, which are then read back field by field.
template <class R>
void ReadPrefix(wg::ArchiveReader& r, R& rec, size_t size) {
  if (size > sizeof(R)) size = sizeof(R);
  wg::ArchiveWriter image;
  Write(image, rec);
  std::vector<uint8_t> bytes = image.Take();
  r.Bytes(bytes.data(), size);
  wg::ArchiveReader back(bytes);
  ReadFields(back, &rec, FieldsOf(rec));
}

}  // namespace

void WriteRecord(wg::ArchiveWriter& w, const LayerRecord& r) { Write(w, r); }
void WriteRecord(wg::ArchiveWriter& w, const ButtonBlock& b) { Write(w, b); }
void WriteRecord(wg::ArchiveWriter& w, const EffectBlock& e) { Write(w, e); }
void WriteRecord(wg::ArchiveWriter& w, const BarBlock& b) { Write(w, b); }
void WriteRecord(wg::ArchiveWriter& w, const TextBlock& t) { Write(w, t); }

void ReadRecordPrefix(wg::ArchiveReader& r, LayerRecord& rec, size_t size) { ReadPrefix(r, rec, size); }
void ReadRecordPrefix(wg::ArchiveReader& r, ButtonBlock& b, size_t size) { ReadPrefix(r, b, size); }
void ReadRecordPrefix(wg::ArchiveReader& r, EffectBlock& e, size_t size) { ReadPrefix(r, e, size); }
void ReadRecordPrefix(wg::ArchiveReader& r, BarBlock& b, size_t size) { ReadPrefix(r, b, size); }
void ReadRecordPrefix(wg::ArchiveReader& r, TextBlock& t, size_t size) { ReadPrefix(r, t, size); }

}  // namespace barsmith
