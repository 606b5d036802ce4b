// The folder browser: the system's folder chooser opened on an initial folder (else the
// current directory). Tests put a chooser of their own in its place.
#pragma once

#include <wx/string.h>

#include <functional>
#include <optional>
#include <string>

class wxWindow;

namespace btnforge {

class FolderDialog {
 public:
  static constexpr int kChosen = 1;
  static constexpr int kCancelled = 2;

  // What stands in for the system's chooser: given the initial folder and the title, the
  // chosen folder or nothing (cancelled).
  using Chooser = std::function<std::optional<std::string>(const std::string& initial, const wxString& title)>;
  // Replaces the system's chooser for every FolderDialog until reset with an empty one.
  static void SetChooser(Chooser chooser);

  FolderDialog(const std::string& initialFolder, const wxString& title, wxWindow* owner);
  virtual ~FolderDialog() = default;

  // kChosen when a folder was chosen, kCancelled otherwise.
  virtual int Browse();
  // The chosen folder, meaningful after Browse returned kChosen.
  const std::string& GetFolderPath() const { return result_; }
  const std::string& InitialFolder() const { return initial_; }

 private:
  std::string initial_;
  wxString title_;
  wxWindow* owner_;
  std::string result_;
};

}  // namespace btnforge
