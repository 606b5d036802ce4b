#pragma once
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace btnforge {

// The program's settings store: named sections holding integer and string values. The
// program keeps it in a file (FileProfile); tests use MemoryProfile.
class Profile {
 public:
  virtual ~Profile() = default;
  virtual int GetInt(const std::string& section, const std::string& key, int def) = 0;
  virtual std::string GetString(const std::string& section, const std::string& key, const std::string& def) = 0;
  virtual bool Has(const std::string& section, const std::string& key) = 0;
  virtual void WriteInt(const std::string& section, const std::string& key, int value) = 0;
  virtual void WriteString(const std::string& section, const std::string& key, const std::string& value) = 0;
  virtual void Flush() {}
};

class MemoryProfile : public Profile {
 public:
  int GetInt(const std::string& section, const std::string& key, int def) override;
  std::string GetString(const std::string& section, const std::string& key, const std::string& def) override;
  bool Has(const std::string& section, const std::string& key) override;
  void WriteInt(const std::string& section, const std::string& key, int value) override;
  void WriteString(const std::string& section, const std::string& key, const std::string& value) override;

 private:
  std::map<std::pair<std::string, std::string>, std::string> values_;
};

// Where the program keeps its profile: $WG_PROFILE when set, else
// $XDG_CONFIG_HOME (default ~/.config) + "/Vantor_Button_2/Vantor Button.ini".
std::string DefaultProfilePath();

// Takes the maker's addresses the profile's "Maker" section overrides (web, support, credit).
void ApplyMakerProfile(Profile& profile);

// A profile in an ini file through wxFileConfig, one group per section.
std::unique_ptr<Profile> OpenFileProfile(const std::string& path);

}  // namespace btnforge
