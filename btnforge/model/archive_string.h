#pragma once
// Reading the batch-export names of documents. They are archive strings as wg::ArchiveWriter
// writes them, with one more form that older documents may hold: 0xFF followed by the 16-bit
// value 0xFFFE marks 16-bit characters; a second length prefix follows, then the UTF-16
// units, which are converted to Windows-1252 ('?' for what it cannot hold).

#include <string>

#include "common/le_archive.h"

namespace btnforge {

// Throws wg::ArchiveEndOfFile when the prefix or the characters run past the data.
std::string ReadArchivedString(wg::ArchiveReader& r);

}  // namespace btnforge
