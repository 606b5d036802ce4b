/*
 * Stores profile settings in a local configuration file, reached by callers only through
 * OpenFileProfile and the Profile interface. Reads and writes go to the in-memory config_, and
 * Flush puts them on disk, at the latest when the object is destroyed.
 */
#include <wx/fileconf.h>
#include <wx/filename.h>

#include "btnforge/app/profile.h"

namespace btnforge {
namespace {

class FileProfile : public Profile {
 public:
  explicit FileProfile(const std::string& path)
      : config_(wxEmptyString, wxEmptyString, wxString::FromUTF8(path), wxEmptyString,
                wxCONFIG_USE_LOCAL_FILE) {
    // Without this, stored text that looks like an environment variable would be expanded when
    // read.
    config_.SetExpandEnvVars(false);
    path_ = wxString::FromUTF8(path);
  }
  ~FileProfile() override { Flush(); }

  int GetInt(const std::string& section, const std::string& key, int def) override {
    // The config stores integers as long, so values pass through one on the way in and out.
    long v = def;
    config_.Read(Key(section, key), &v, def);
    return static_cast<int>(v);
  }
  std::string GetString(const std::string& section, const std::string& key, const std::string& def) override {
    wxString v;
    if (!config_.Read(Key(section, key), &v)) return def;
    return v.utf8_string();
  }
  bool Has(const std::string& section, const std::string& key) override {
    return config_.HasEntry(Key(section, key));
  }
  void WriteInt(const std::string& section, const std::string& key, int value) override {
    config_.Write(Key(section, key), static_cast<long>(value));
  }
  void WriteString(const std::string& section, const std::string& key, const std::string& value) override {
    config_.Write(Key(section, key), wxString::FromUTF8(value));
  }
  void Flush() override {
    // The directory must exist before the file can be written; missing parents are created too.
    wxFileName::Mkdir(wxFileName(path_).GetPath(), 0755, wxPATH_MKDIR_FULL);
    config_.Flush();
  }

 private:
  static wxString Key(const std::string& section, const std::string& key) {
    // The leading slash makes the path absolute: section Main and key Zoom give /Main/Zoom. A
    // slash inside either name would add a group level.
    return "/" + wxString::FromUTF8(section) + "/" + wxString::FromUTF8(key);
  }
  wxFileConfig config_;
  wxString path_;
};

}  // namespace

std::unique_ptr<Profile> OpenFileProfile(const std::string& path) {
  return std::make_unique<FileProfile>(path);
}

}  // namespace btnforge
