#pragma once
#include <wx/app.h>
#include <wx/bitmap.h>

#include <memory>
#include <string>
#include <vector>

#include "btnforge/app/language_table.h"
#include "btnforge/app/profile.h"

namespace btnforge {

class CMainFrame;
class CommandRouter;

// The button program's application object: profile, language files, the main frame with
// its document, window placement, About, help and the product's web pages.
class ButtonApp : public wxApp {
 public:
  ButtonApp();
  bool OnInit() override;
  int OnExit() override;
  void OnInitCmdLine(wxCmdLineParser& parser) override;
  bool OnCmdLineParsed(wxCmdLineParser& parser) override;

  Profile& profile() { return *profile_; }
  LanguageTable& languages() { return languages_; }
  CMainFrame* frame() const { return frame_; }

  void OnAppAbout();
  void WinHelp();
  void OpenURL(const std::string& pageKey);
  // Starts the navbar program beside this one, without waiting; a failure is not reported.
  void StartNavbarProgram();

  // The commands the application owns: About, help, the web pages, the navbar program.
  void RegisterCommands(CommandRouter& router);

 private:
  std::unique_ptr<Profile> profile_;
  LanguageTable languages_;
  CMainFrame* frame_ = nullptr;
  std::string documentPath_;
};

// The document path among the command-line arguments (without the program name): the
// first argument that is not one of the framework's flags (p, pt with its three values, dde,
// Embedding, Automation, Unregister, Unregserver after "-" or "/"); empty when none.
std::string DocumentPathFromArguments(const std::vector<std::string>& args);

// The splash and About picture.
wxBitmap SplashPicture();

// The product web page for a key: base + "/get_vbutton.php?p=" + key + "&v=" + ref + "320",
// key and ref percent-encoded.
std::string BuildProductUrl(const std::string& base, const std::string& key, const std::string& ref);

}  // namespace btnforge
