#pragma once
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace btnforge {

// One language file found by the start-up scan, with the values of its "Info" section.
struct LanguageFileInfo {
  std::string path;
  std::string Language;
  std::string Version;
  std::string Translator;
};

// One line of the loaded language file: a section (name in key) or a key line.
struct LanguageLine {
  std::string key;
  std::string value;
  bool isSection = false;
};

// The language files beside the program ("lng/*.ini") and the lines of the one loaded.
// Windows ask it for their texts by section and key; a missing file, section or key is
// reported through the reporter (a message box in the program) and gives an empty text.
// Texts come back as UTF-8: the files are read as UTF-8, or as Windows-1252 when they are
// not valid UTF-8. Each distinct report is shown once per run.
class LanguageTable {
 public:
  static constexpr int kMaxLines = 1000;
  using Reporter = std::function<void(const std::string& message)>;

  explicit LanguageTable(Reporter reporter);

  bool LoadLanguageFile(const std::string& path);
  // The lines of a language file's bytes (the path of reports stays that of the last file).
  bool LoadLanguageText(std::string bytes);
  bool FindSection(const std::string& name);
  std::string GetString(const std::string& key);
  std::string GetString(const std::string& section, const std::string& key);
  void ReportLanguageError(const std::string& text, bool quoted);

  // Lists appDir + "/lng/*.ini" (sorted by name, case ignored), loads each, and loads the
  // one whose "Language" equals profileLanguage, else the last "English" one.
  void ScanLanguageFiles(const std::string& appDir, const std::string& profileLanguage);

  const std::vector<LanguageFileInfo>& files() const { return files_; }
  const std::vector<LanguageLine>& lines() const { return lines_; }
  const std::string& loadedPath() const { return loadedPath_; }
  bool loaded() const { return loaded_; }
  const std::string& currentLanguageName() const { return currentLanguage_; }

 private:
  // Index of the first section line of that name, or -1 (reported).
  int LocateSection(const std::string& name);
  std::string LookUp(int sectionIndex, const std::string& key);

  Reporter reporter_;
  std::vector<LanguageFileInfo> files_;
  std::vector<LanguageLine> lines_;
  int cursor_ = 0;
  std::string loadedPath_;
  bool loaded_ = false;
  std::string currentLanguage_;
  std::set<std::string> reported_;
};

}  // namespace btnforge
