// The player check at start-up: the previews play when the web view backend works and every
// bundled player file is the one the build copied. Otherwise the check dialog shows a page that
// leads to the maker's download address, tagged with what was found.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace barsmith {

// One bundled file: its path inside the player folder, its size and its SHA-256 (lower-case hex).
struct ManifestEntry {
  const char* name;
  uint64_t size;
  const char* sha256;
};

// True when the manifest is not empty and every file in it is present in `folder` with its
// size and checksum.
bool PlayerFilesIntact(const std::string& folder, const std::vector<ManifestEntry>& manifest);

// SHA-256 of a file's bytes as lower-case hex; empty when it cannot be read.
std::string FileSha256(const std::string& path);

struct PlayerCheck {
  int created = 0;  // 1 when a player could be made (the web view backend works)
  int major = 0;    // the player's major version: 8 when it can play, else 0
  // The dialog shows (and the previews stay empty) below version 8.
  bool NeedsDialog() const { return major < 8; }
  // "FLASH-RES<created>VN<major>".
  std::string SourceTag() const;
};
PlayerCheck CheckPlayer(bool backendWorks, bool filesIntact);

// The download address for the page ("IE") or the button ("BTN").
std::string PlayerDownloadAddress(const PlayerCheck& check, const char* suffix);

// Fills "fupage.htt" of the data folder (every HTT_URL1 by the page's download address, every
// HTT_FILE by "html") and saves it as "fupage.html" there. Returns the page's path; failures
// are reported by the text template as failed checked calls, and the path is returned anyway.
std::string WritePlayerPage(const PlayerCheck& check);

}  // namespace barsmith
