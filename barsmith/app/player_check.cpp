/*
 * Compares files with a manifest by size and hash, turns two yes/no findings into a version
 * number, and writes a web page that carries them. CheckPlayer's result supplies the tag,
 * PlayerDownloadAddress adds a suffix to it and builds the address, and WritePlayerPage places
 * that address in the template. Nothing is remembered between calls.
 */
#include "barsmith/app/player_check.h"

#include <glib.h>

#include <cstdio>
#include <fstream>
#include <system_error>
#include <filesystem>

#include "barsmith/movie/call_trace.h"
#include "barsmith/movie/htt_template.h"
#include "barsmith/movie/st_base.h"

namespace barsmith {

std::string FileSha256(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  GChecksum* sum = g_checksum_new(G_CHECKSUM_SHA256);
  std::vector<char> buffer(1 << 16);
  // The last read usually comes up short and sets the stream's fail state while still delivering
  // bytes, so gcount decides what is hashed.
  while (in) {
    in.read(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (in.gcount() > 0) g_checksum_update(sum, reinterpret_cast<const guchar*>(buffer.data()), in.gcount());
  }
  // Reaching the end of the file is normal, so bad() alone marks a read error. The digest text
  // belongs to `sum` and has to be copied before g_checksum_free.
  std::string hex = in.bad() ? std::string() : std::string(g_checksum_get_string(sum));
  g_checksum_free(sum);
  return hex;
}

bool PlayerFilesIntact(const std::string& folder, const std::vector<ManifestEntry>& manifest) {
  if (manifest.empty()) return false;
  for (const ManifestEntry& e : manifest) {
    const std::string path = folder + "/" + e.name;
    std::error_code ec;
    const auto size = std::filesystem::file_size(path, ec);
    // The size is compared first, which spares hashing a file that already differs.
    if (ec || size != e.size) return false;
    if (FileSha256(path) != e.sha256) return false;
  }
  return true;
}

std::string PlayerCheck::SourceTag() const {
  char text[48];
  std::snprintf(text, sizeof text, "FLASH-RES%dVN%d", created, major);
  return text;
}

PlayerCheck CheckPlayer(bool backendWorks, bool filesIntact) {
  PlayerCheck check;
  check.created = backendWorks ? 1 : 0;
  check.major = backendWorks && filesIntact ? 8 : 0;
  return check;
}

std::string PlayerDownloadAddress(const PlayerCheck& check, const char* suffix) {
  return StBase::GetURL("flash_update", check.SourceTag() + suffix);
}

std::string WritePlayerPage(const PlayerCheck& check) {
  const std::string page = StBase::GetDtaFolder("fupage.html");
  HttTemplate tmp;
  CHECKED("tmp.Load(StBase::GetDtaFolder(\"fupage.htt\"))", tmp.Load(StBase::GetDtaFolder("fupage.htt")));
  // Place has to report at least one replacement, so a template without the placeholder counts as
  // a failed call too.
  CHECKED("tmp.Place(\"HTT_URL1\",url)", tmp.Place("HTT_URL1", PlayerDownloadAddress(check, "IE")) > 0);
  CHECKED("tmp.Place(\"HTT_FILE\",\"html\")", tmp.Place("HTT_FILE", "html") > 0);
  CHECKED("tmp.Save(thtm)", tmp.Save(page));
  return page;
}

}  // namespace barsmith
