/*
 * Starts the button program and serves the commands that belong to the application. OnInit reads
 * the arguments, then opens the profile, then scans the languages, then builds the frame, because
 * each of these steps uses results of the earlier ones. The window is sized and shown only once a
 * document is in it. RegisterCommands later gives the router closures that call back into this
 * object. The profile is read again for web addresses and written out in OnExit.
 */
#include "btnforge/ui/button_app.h"

#include <wx/display.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/mstream.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cctype>
#include <cstdio>

#include "btnforge/app/command_router.h"
#include "btnforge/app/command_table.h"
#include "btnforge/model/app_directory.h"
#include "btnforge/model/button_document.h"
#include "btnforge/ui/main_frame.h"
#include "btnforge/app/window_placement.h"
#include "common/maker_settings.h"
#include "common/percent_encoding.h"
#include "common/web_browser.h"
#include "common/program_folders.h"
#include "common/ui/first_show.h"
#include "common/ui/message_box.h"
#include "common/ui/splash_wnd.h"

extern const unsigned char bf_res_splash_png[];
extern const unsigned long bf_res_splash_png_size;

namespace btnforge {

namespace {

// The framework's command-line flags, without their "-" or "/", lower case; "" for others.
std::string FrameworkFlag(const std::string& arg) {
  // A path such as "/tmp/a.vnb" also starts with a slash; it counts as a path because "tmp/a.vnb"
  // matches no flag below. A lone "-" is too short to be a flag.
  if (arg.size() < 2 || (arg[0] != '-' && arg[0] != '/')) return {};
  std::string name = arg.substr(1);
  // The cast to unsigned char is needed because tolower is undefined for negative values, which
  // UTF-8 bytes can be in a signed char.
  for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  for (const char* flag : {"p", "pt", "dde", "embedding", "automation", "unregister", "unregserver"}) {
    if (name == flag) return name;
  }
  return {};
}

}  // namespace

std::string DocumentPathFromArguments(const std::vector<std::string>& args) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string flag = FrameworkFlag(args[i]);
    // With "/pt" at index 0, i becomes 3 and the loop's own step makes it 4, so index 4 is looked
    // at next. Too few values just end the loop.
    if (flag == "pt") i += 3;  // printer, driver and port follow
    if (flag.empty()) return args[i];
  }
  return {};
}

std::string BuildProductUrl(const std::string& base, const std::string& key, const std::string& ref) {
  // "320" joins ref before the encoding, so the two form a single query value.
  return base + "/get_vbutton.php?p=" + wg::PercentEncode(key) + "&v=" + wg::PercentEncode(ref + "320");
}

wxBitmap SplashPicture() {
  // The stream reads the embedded array in place, without a copy. Decoding needs the PNG handler
  // that OnInit installs.
  wxMemoryInputStream stream(bf_res_splash_png, bf_res_splash_png_size);
  wxImage image(stream, wxBITMAP_TYPE_PNG);
  // A picture that fails to decode gives an empty bitmap, so callers must accept one.
  return image.IsOk() ? wxBitmap(image, 24) : wxBitmap();
}

ButtonApp::ButtonApp()
    : languages_([](const std::string& message) { wg::ShowMessage(wxString::FromUTF8(message)); }) {}

// OnInit does not call wxApp::OnInit, which is what runs wx's own parser; the arguments are read
// straight from argv.
void ButtonApp::OnInitCmdLine(wxCmdLineParser&) {}
bool ButtonApp::OnCmdLineParsed(wxCmdLineParser&) { return true; }

bool ButtonApp::OnInit() {
  SetAppName("Vantor Button");
  SetVendorName("Vantor_Button_2");
  wxInitAllImageHandlers();

  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(argv[i].utf8_string());
  documentPath_ = DocumentPathFromArguments(args);

  profile_ = OpenFileProfile(DefaultProfilePath());
  ApplyMakerProfile(*profile_);
  languages_.ScanLanguageFiles(GetAppDirectory(), profile_->GetString("Language", "str", "English"));

  frame_ = new CMainFrame(*profile_, languages_, GetAppDirectory());
  SetTopWindow(frame_);
  if (!documentPath_.empty()) {
    // Returning false makes wx end the program without entering its event loop, so the frame is
    // destroyed here first.
    if (!frame_->OpenDocument(documentPath_)) {
      frame_->Destroy();
      frame_ = nullptr;
      return false;
    }
  } else {
    frame_->NewDocument();
  }

  const wxRect screen = wxDisplay(0u).GetGeometry();
  const StartPlacement place = ComputeStartPlacement(*profile_, screen.width, screen.height);
  // The normal size is set before maximising, so that restoring the window has a size to go back
  // to.
  frame_->SetSize(place.x, place.y, place.width, place.height);
  if (place.maximised) frame_->Maximize(true);
  wg::ShowFirstTime(*frame_);
  return true;
}

int ButtonApp::OnExit() {
  // The profile is still null if OnInit never got as far as opening it.
  if (profile_) profile_->Flush();
  return wxApp::OnExit();
}

void ButtonApp::OnAppAbout() {
  wg::SplashWnd about(wg::SplashLook::ForButtonProgram(SplashPicture()), false);
  about.ShowModal();
}

void ButtonApp::WinHelp() {
  // The help topic beside the program; a missing help page does nothing, and is not
  // looked for again.
  static bool unavailable = false;
  if (unavailable) return;
  const wxString page = wxString::FromUTF8(GetAppDirectory()) + "/help/about2.htm";
  if (!wxFileName::FileExists(page)) {
    unavailable = true;
    return;
  }
  wg::OpenWebAddress(wxFileName::FileNameToURL(wxFileName(page)).utf8_string());
}

void ButtonApp::OpenURL(const std::string& pageKey) {
  const std::string ref = profile_->GetString("Ref", "str", "unref_prog");
  wg::OpenWebAddress(BuildProductUrl(wg::Maker().webAddress, pageKey, ref));
}

void ButtonApp::StartNavbarProgram() {
  // Silences wx's own error log for the rest of this function, so a failed start shows nothing.
  wxLogNull quiet;
  const wxString program = wxString::FromUTF8(wg::ProgramDirectory()) + "/barsmith";
  // The array form passes the path as one argument, so spaces in it do not split it. It must end
  // with a null pointer.
  const wxChar* args[] = {program.wc_str(), nullptr};
  wxExecute(args, wxEXEC_ASYNC);
}

void ButtonApp::RegisterCommands(CommandRouter& router) {
  router.Register(cmd::AppAbout, [this] { OnAppAbout(); });
  router.Register(cmd::HelpTopic, [this] { WinHelp(); });
  router.Register(cmd::StartNavbarProgram, [this] { StartNavbarProgram(); });
  router.Register(cmd::HelpNavbars, [this] { StartNavbarProgram(); });
  for (const CommandInfo& row : Commands()) {
    // The page key is copied into the closure, so it does not depend on the table row. The
    // closures hold this object's address, so it must outlive their use.
    if (row.webPage) router.Register(row.id, [this, page = std::string(row.webPage)] { OpenURL(page); });
  }
}

}  // namespace btnforge
