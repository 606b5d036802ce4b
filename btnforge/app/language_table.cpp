/*
 * Parses an INI-like text into one flat list, where section heads and key lines stand in file
 * order, and answers a lookup by finding a head and scanning forward to the next one.
 * LoadLanguageFile reads the bytes and passes them to LoadLanguageText; ScanLanguageFiles runs
 * both over a folder and then loads the chosen file again. The lines, the path named in reports
 * and the section cursor therefore belong to the latest load.
 */
#include "btnforge/app/language_table.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <utility>

#include "common/text_encoding.h"

namespace btnforge {
namespace {

std::string Trim(const std::string& s) {
  const char* ws = " \t\r\n\v\f";
  const size_t b = s.find_first_not_of(ws);
  if (b == std::string::npos) return {};
  const size_t e = s.find_last_not_of(ws);
  return s.substr(b, e - b + 1);
}

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values, which a plain char above 127 may be.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

}  // namespace

LanguageTable::LanguageTable(Reporter reporter) : reporter_(std::move(reporter)) {}

// Unquoted text is appended as it is, so callers begin it with "; ". The path is part of the
// message, so the same missing key is reported once for each file.
void LanguageTable::ReportLanguageError(const std::string& text, bool quoted) {
  const std::string message =
      "Error while processing language file: " + loadedPath_ + (quoted ? "; In line: " + text : text);
  // One message per distinct problem: a window reading ten keys of a missing section must
  // not open a storm of identical boxes.
  if (!reported_.insert(message).second) return;
  if (reporter_) reporter_(message);
}

bool LanguageTable::LoadLanguageFile(const std::string& path) {
  // Set before parsing, because reports take the file's name from here. If the file can't be
  // opened, the lines of the previous load stay.
  loadedPath_ = path;
  loaded_ = false;
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    const std::string message = "Can't open language file " + path;
    if (reported_.insert(message).second && reporter_) reporter_(message);
    return false;
  }
  return LoadLanguageText(std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()));
}

bool LanguageTable::LoadLanguageText(std::string bytes) {
  loaded_ = false;
  // The byte order mark has to go first, or a leading "[Info]" would not be seen to start with a
  // bracket.
  if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) bytes.erase(0, 3);
  bytes = wg::Utf8OrCp1252(bytes);

  lines_.clear();
  cursor_ = 0;
  std::istringstream stream(bytes);
  std::string raw;
  while (std::getline(stream, raw)) {
    // Trimming also takes off the "\r" that getline leaves on CRLF lines.
    const std::string line = Trim(raw);
    if (line.empty() || line[0] == ';') continue;
    // Blank lines and comments were skipped above and don't count. The 1001st entry fails the
    // load, and the first 1000 stay in the list.
    if (static_cast<int>(lines_.size()) >= kMaxLines) {
      ReportLanguageError("; Too many lines", false);
      return false;
    }
    LanguageLine entry;
    if (line[0] == '[') {
      // "[]" passes and makes a section with an empty name.
      if (line.back() != ']' || line.size() < 2) {
        ReportLanguageError(line, true);
        return false;
      }
      entry.key = line.substr(1, line.size() - 2);
      entry.isSection = true;
    } else {
      // The first "=" splits the line and blanks around it are kept: "key = a=b" gives "key " and
      // " a=b".
      const size_t eq = line.find('=');
      if (eq == std::string::npos) {
        ReportLanguageError(line, true);
        return false;
      }
      entry.key = line.substr(0, eq);
      entry.value = line.substr(eq + 1);
    }
    lines_.push_back(std::move(entry));
  }
  loaded_ = true;
  return true;
}

int LanguageTable::LocateSection(const std::string& name) {
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (lines_[i].isSection && lines_[i].key == name) return static_cast<int>(i);
  }
  ReportLanguageError("; Can't find section " + name, false);
  return -1;
}

std::string LanguageTable::LookUp(int sectionIndex, const std::string& key) {
  if (sectionIndex >= 0) {
    // Stops at the next head, so keys in a second section of the same name are not found. An index
    // of -1 goes straight to the report.
    for (size_t i = sectionIndex + 1; i < lines_.size() && !lines_[i].isSection; ++i) {
      if (lines_[i].key == key) return lines_[i].value;
    }
  }
  ReportLanguageError("; Can't find id " + key, false);
  return {};
}

bool LanguageTable::FindSection(const std::string& name) {
  const int at = LocateSection(name);
  // One past the last line stands for no section, so later lookups by key alone report instead of
  // reading from the section found before.
  cursor_ = at >= 0 ? at : static_cast<int>(lines_.size());
  return at >= 0;
}

std::string LanguageTable::GetString(const std::string& key) {
  const bool onSection = cursor_ < static_cast<int>(lines_.size()) && lines_[cursor_].isSection;
  return LookUp(onSection ? cursor_ : -1, key);
}

std::string LanguageTable::GetString(const std::string& section, const std::string& key) {
  // Works on its own section index rather than the shared cursor, so a report box (and the
  // lookups its nested event loop may run) cannot redirect this lookup to another section.
  const int at = LocateSection(section);
  cursor_ = at >= 0 ? at : static_cast<int>(lines_.size());
  return LookUp(at, key);
}

void LanguageTable::ScanLanguageFiles(const std::string& appDir, const std::string& profileLanguage) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  std::error_code ec;
  // With an error code a missing folder ends the loop instead of throwing.
  for (fs::directory_iterator it(fs::path(appDir) / "lng", ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    if (Lower(p.extension().string()) == ".ini" && it->is_regular_file(ec)) paths.push_back(p.string());
  }
  std::sort(paths.begin(), paths.end(), [](const std::string& a, const std::string& b) {
    const std::string la = Lower(a), lb = Lower(b);
    // Names that differ only in case are ordered by their bytes, so the order, which decides
    // between equal languages, does not depend on the directory listing.
    return la != lb ? la < lb : a < b;
  });

  files_.clear();
  for (const std::string& path : paths) {
    // A file that fails to load ends the scan; those sorted after it are not listed.
    if (!LoadLanguageFile(path)) break;
    LanguageFileInfo info;
    info.path = path;
    FindSection("Info");
    info.Language = GetString("Language");
    info.Version = GetString("Version");
    info.Translator = GetString("Translator");
    files_.push_back(std::move(info));
  }

  const LanguageFileInfo* english = nullptr;
  const LanguageFileInfo* wanted = nullptr;
  // Runs to the end without a break, so the last match wins.
  for (const LanguageFileInfo& f : files_) {
    if (f.Language == "English") english = &f;
    if (f.Language == profileLanguage) wanted = &f;
  }
  const LanguageFileInfo* chosen = wanted ? wanted : english;
  // The scan left the last file's lines loaded, hence the second load. Without a choice those
  // lines and the current language name stay as they are.
  if (chosen) {
    currentLanguage_ = chosen->Language;
    LoadLanguageFile(chosen->path);
  }
}

}  // namespace btnforge
