/*
 * Finds out whether the previews can play and, where they cannot, shows a modal dialog with a
 * download page. ProbePlayer gathers the facts, RunIfNeeded decides from them, and the same check
 * then goes into the page and the button's address.
 */
#include "barsmith/ui/install_flash.h"

#include <wx/button.h>
#include <wx/sizer.h>
#include <wx/filename.h>
#include <wx/webview.h>

#include <algorithm>

#include "barsmith/ui/previews/player_manifest.h"
#include "barsmith/ui/previews/player_scheme.h"
#include "barsmith/app/pro_form.h"
#include "barsmith/ui/previews/link_page.h"
#include "common/ui/closing_keys.h"
#include "common/ui/accessible.h"
#include "common/web_browser.h"

namespace barsmith {

PlayerCheck ProbePlayer() {
  return CheckPlayer(wxWebView::IsBackendAvailable(wxWebViewBackendDefault),
                     PlayerFilesIntact(PlayerFolder(), BundledPlayerManifest()));
}

InstallFlash::InstallFlash(wxWindow* parent, const PlayerCheck& check)
    : wxDialog(parent, wxID_ANY, "Download Abobe Flash Player"), check_(check) {
  wg::SetAccessible(this, "InstallFlash", GetTitle(), wg::AccRole::Dialog);
  auto* page = new LinkPage(this, 1112, wxDefaultPosition, wxSize(DluX(213), DluY(91)));
  wg::SetAccessible(page, "InstallFlash/1112", "Download Abobe Flash Player", wg::AccRole::Window);
  page->LoadFile(wxFileName(wxString::FromUTF8(WritePlayerPage(check_))));
  // The box of the dialog's units, taller where the page needs it: its text never scrolls.
  const wxSize content = page->ContentSize(DluX(213));
  // The page has to be loaded before it is measured, and this minimum set before SetSizerAndFit
  // sizes the dialog from it. With a box 150 pixels high and content of 180, the height becomes
  // 180.
  page->SetMinSize({content.x, std::max(DluY(91), content.y)});
  auto* download = new wxButton(this, 1118, "Download Now !");
  download->SetDefault();
  wg::SetAccessible(download, "InstallFlash/1118", download->GetLabel(), wg::AccRole::PushButton);
  // Opening the address does not end the dialog, which stays up until the user closes it.
  download->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
    wg::OpenWebAddress(PlayerDownloadAddress(check_, "BTN"));
  });
  auto* sizer = new wxBoxSizer(wxVERTICAL);
  sizer->Add(page, 1, wxEXPAND | wxALL, DluX(7));
  sizer->Add(download, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, DluX(7));
  SetSizerAndFit(sizer);
  // Neither control has the OK or Cancel id that wxDialog's own Escape handling looks for.
  wg::CloseOnEscape(*this);
}

bool InstallFlash::RunIfNeeded(wxWindow* parent, const PlayerCheck& check) {
  if (!check.NeedsDialog()) return false;
  InstallFlash dialog(parent, check);
  // The modal result is dropped, so true tells nothing about a click on the download button.
  dialog.ShowModal();
  return true;
}

}  // namespace barsmith
