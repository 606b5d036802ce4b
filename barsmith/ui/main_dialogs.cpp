/*
 * Answers the main window's requests by running modal dialogs over parent_. Paths and names come
 * back as UTF-8 strings, or as an empty optional when the user cancels. SetPreviews has to come
 * before RunTemplates and RunExport, because it stores the data folder and version that both pass
 * on. It may also start a web player, which RunTemplates lends to its dialog and takes back.
 */
#include "barsmith/ui/main_dialogs.h"

#include <wx/filedlg.h>
#include <wx/utils.h>

#include "barsmith/movie/st_base.h"
#include "barsmith/ui/effect_name_dlg.h"
#include "barsmith/ui/export_dlg.h"
#include "barsmith/ui/install_flash.h"
#include "barsmith/ui/layer_name_dlg.h"
#include "barsmith/ui/previews/player_scheme.h"
#include "barsmith/ui/splash_picture.h"
#include "barsmith/ui/tmp_dlg.h"
#include "barsmith/ui/template_name_dlg.h"
#include "common/ui/color_bar.h"
#include "common/ui/message_box.h"
#include "common/ui/splash_wnd.h"

namespace barsmith {

namespace {
// Both spellings of the extension are listed because file patterns can be case sensitive.
constexpr char kProjectFilter[] = "Tarnwick Button Project (*.sbp)|*.sbp;*.SBP";
// Text arrives here as UTF-8, which a plain wxString conversion would read in the locale's
// encoding. Invalid UTF-8 gives an empty string.
wxString W(const std::string& s) { return wxString::FromUTF8(s); }
}  // namespace

// Any result other than wxYES counts as no.
bool WxMainDialogs::AskYesNo(const std::string& text) { return wg::ShowMessage(W(text), wxYES_NO, parent_) == wxYES; }

void WxMainDialogs::Message(const std::string& text) { wg::ShowMessage(W(text), wxOK, parent_); }

std::optional<std::string> WxMainDialogs::OpenProjectPath() {
  wxFileDialog dialog(parent_, "Load Button Project File", W(StBase::GetDocFolder()), "", kProjectFilter,
                      wxFD_OPEN | wxFD_FILE_MUST_EXIST);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.GetPath().utf8_string();
}

std::optional<std::string> WxMainDialogs::SaveProjectPath() {
  // The overwrite prompt runs inside the dialog, so the path of an existing file is returned only
  // after the user agreed to replace it.
  wxFileDialog dialog(parent_, "Save Button Project File", W(StBase::GetDocFolder()), "", kProjectFilter,
                      wxFD_SAVE | wxFD_OVERWRITE_PROMPT);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.GetPath().utf8_string();
}

std::optional<std::string> WxMainDialogs::LayerName(const std::string& proposed, bool moverAllowed, const LayerSet& set) {
  LayerNameDlg dialog(parent_, set, moverAllowed, W(proposed));
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.name().utf8_string();
}

std::optional<std::string> WxMainDialogs::EffectName() {
  EffectNameDlg dialog(parent_);
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.name().utf8_string();
}

std::optional<std::string> WxMainDialogs::TemplateName(const std::string& title) {
  TemplateNameDlg dialog(parent_, W(title));
  if (dialog.ShowModal() != wxID_OK) return std::nullopt;
  return dialog.name().utf8_string();
}

void WxMainDialogs::DefineColors(Project& project, int n) {
  wg::ColorBar dialog(parent_);
  // The dialog gets the addresses of the project's own colour fields, not copies, so the project
  // must stay alive while it runs.
  dialog.AddColor("Foreground Color #1", &project.button.fclr1, nullptr);
  dialog.AddColor("Foreground Color #2", &project.button.fclr2, nullptr);
  dialog.AddColor("Background Window", &project.button.bclr, nullptr);
  dialog.RunModal(n);
}

void WxMainDialogs::OpenUrl(const std::string& pageKey) { StBase::OpenURL(pageKey, "0"); }

void WxMainDialogs::SetPreviews(const std::string& dataFolder, int32_t version) {
  dataFolder_ = dataFolder;
  version_ = version;
  // The old player is destroyed before a new one is built, so the two never exist side by side.
  warmPlayer_.reset();
  // The high 16 bits are compared with 8: 8 << 16 gives 8 and starts a player, 7 << 16 gives 7 and
  // leaves warmPlayer_ null.
  if ((version >> 16) >= 8) {
    warmPlayer_ = std::make_unique<WebPlayer>(PlayerAnchor(), 1002, wxRect(0, 0, 10, 10), "Template Preview",
                                              "TmpDlg/1002", version);
    warmPlayer_->SetFirstDrawnHandler(&WebPlayer::ReleasePageLoads);
  }
}

bool WxMainDialogs::RunTemplates(Project& project, bool startup) {
  // The move leaves warmPlayer_ null while the dialog runs. The player has to be taken back before
  // the dialog goes out of scope, or it would be lost with it.
  TmpDlg dialog(parent_, dataFolder_, version_, std::move(warmPlayer_));
  const bool applied = dialog.Run(project, startup) == wxID_OK;
  // Kept warm for the next opening, which then shows its first frame as fast as at start-up.
  warmPlayer_ = dialog.TakePlayer();
  return applied;
}

void WxMainDialogs::RunExport(Project& project, const std::string& name) {
  ExportDlg dialog(parent_, dataFolder_, version_, project, name);
  dialog.ShowModal();
}

void WxMainDialogs::CheckPlayer(const PlayerCheck& check) { InstallFlash::RunIfNeeded(parent_, check); }

void WxMainDialogs::Splash() {
  // With a null pointer wxGetEnv only tests that the variable exists, so even an empty value or
  // "0" turns the splash off.
  if (wxGetEnv("WG_NO_SPLASH", nullptr)) return;
  wg::SplashWnd splash(wg::SplashLook::ForNavbarProgram(SplashPicture()), true, parent_);
  splash.ShowModal();
}

void WxMainDialogs::About() {
  // WG_NO_SPLASH is not asked here, so the picture still opens on request when the start-up splash
  // is turned off.
  wg::SplashWnd splash(wg::SplashLook::ForNavbarProgram(SplashPicture()), false, parent_);
  splash.ShowModal();
}

}  // namespace barsmith
