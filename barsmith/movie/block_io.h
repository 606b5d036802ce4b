// The project records as little-endian bytes, field by field, for project and effect files.
// A record may be stored shorter than it is: reading a prefix replaces only the bytes stored
// and leaves the rest of the record as it was.
#pragma once

#include <cstddef>

#include "barsmith/movie/layer_record.h"
#include "barsmith/movie/project_blocks.h"
#include "common/le_archive.h"

namespace barsmith {

void WriteRecord(wg::ArchiveWriter& w, const LayerRecord& r);
void WriteRecord(wg::ArchiveWriter& w, const ButtonBlock& b);
void WriteRecord(wg::ArchiveWriter& w, const EffectBlock& e);
void WriteRecord(wg::ArchiveWriter& w, const BarBlock& b);
void WriteRecord(wg::ArchiveWriter& w, const TextBlock& t);

// Reads `size` bytes (at most the record's size) over the start of the record.
void ReadRecordPrefix(wg::ArchiveReader& r, LayerRecord& rec, size_t size);
void ReadRecordPrefix(wg::ArchiveReader& r, ButtonBlock& b, size_t size);
void ReadRecordPrefix(wg::ArchiveReader& r, EffectBlock& e, size_t size);
void ReadRecordPrefix(wg::ArchiveReader& r, BarBlock& b, size_t size);
void ReadRecordPrefix(wg::ArchiveReader& r, TextBlock& t, size_t size);

}  // namespace barsmith
