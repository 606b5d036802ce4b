#include "barsmith/ui/export_dlg.h"

#include <wx/dirdlg.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "barsmith/app/pro_form.h"
#include "barsmith/movie/st_base.h"
#include "barsmith/movie/web_export.h"
#include "barsmith/ui/previews/link_page.h"
#include "barsmith/ui/escape_closes.h"
#include "common/ui/accessible.h"
#include "common/ui/message_box.h"
#include "common/web_browser.h"

namespace barsmith {

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s); }
wxPoint P(int x, int y) { return {DluX(x), DluY(y)}; }
wxSize S(int w, int h) { return {DluX(w), DluY(h)}; }

// An empty or unreadable edit reads as 0, as a signed integer otherwise.
int ReadInt(const wxTextCtrl* edit) {
  long value = 0;
  if (!edit->GetValue().ToLong(&value)) return 0;
  return static_cast<int>(std::clamp(value, -1000000L, 1000000L));
}

}  // namespace

ExportDlg::ExportDlg(wxWindow* parent, const std::string& dataFolder, int32_t version, Project& project,
                     const std::string& exportName)
    : wxDialog(parent, wxID_ANY, "Export Button/Navbar to the Web"), project_(project), exportName_(exportName) {
  SetClientSize(S(523, 329));
  wg::SetAccessible(this, "ExportDlg", GetTitle(), wg::AccRole::Dialog);
  auto box = [this](int id, const wxString& text, const wxPoint& at, const wxSize& size) {
    auto* b = new wxStaticBox(this, id, text, at, size);
    wg::SetAccessible(b, "ExportDlg/" + std::to_string(id), text, wg::AccRole::Panel);
  };
  auto label = [this](int id, const wxString& text, const wxPoint& at) {
    auto* t = new wxStaticText(this, id, text, at);
    wg::SetAccessible(t, "ExportDlg/" + std::to_string(id), text, wg::AccRole::Label);
  };
  box(1103, "Directory to export files", P(7, 7), S(509, 34));
  folder_ = new wxTextCtrl(this, 1104, "", P(14, 20), S(420, 14), wxTE_READONLY);
  wg::SetAccessible(folder_, "ExportDlg/1104", "Directory to export files", wg::AccRole::Text);
  browse_ = new wxButton(this, 1056, "Browse Folders...", P(440, 19), S(70, 16));
  wg::SetAccessible(browse_, "ExportDlg/1056", browse_->GetLabel(), wg::AccRole::PushButton);

  box(1114, "Adjust Bar Canvas Size", P(7, 46), S(509, 30));
  label(1115, "Width, (px):", P(14, 60));
  width_ = new wxTextCtrl(this, 1105, "", P(60, 58), S(50, 14));
  spins_[0] = new wxSpinButton(this, 1081, P(110, 58), S(10, 14), wxSP_VERTICAL | wxSP_ARROW_KEYS);
  label(1116, "Height, (px):", P(140, 60));
  height_ = new wxTextCtrl(this, 1106, "", P(190, 58), S(50, 14));
  spins_[1] = new wxSpinButton(this, 1082, P(240, 58), S(10, 14), wxSP_VERTICAL | wxSP_ARROW_KEYS);
  wg::SetAccessible(width_, "ExportDlg/1105", "Width, (px):", wg::AccRole::Text);
  wg::SetAccessible(height_, "ExportDlg/1106", "Height, (px):", wg::AccRole::Text);
  wg::SetAccessible(spins_[0], "ExportDlg/1081", "Width, (px):", wg::AccRole::SpinButton);
  wg::SetAccessible(spins_[1], "ExportDlg/1082", "Height, (px):", wg::AccRole::SpinButton);
  save_ = new wxButton(this, 1108, "Save NavBar Files...", P(420, 57), S(90, 16));
  wg::SetAccessible(save_, "ExportDlg/1108", save_->GetLabel(), wg::AccRole::PushButton);

  preview_ = new FlashWnd(this, wxRect(P(7, 82), S(509, 240)), true, "ExportDlg", dataFolder, version);

  // The spin buttons set their edit's integer; typed text is taken as it stands.
  wxTextCtrl* edits[2] = {width_, height_};
  for (int i = 0; i < 2; ++i) {
    wxTextCtrl* edit = edits[i];
    spins_[i]->SetRange(10, 10000);
    spins_[i]->Bind(wxEVT_SPIN, [edit](wxSpinEvent& e) { edit->SetValue(wxString::Format("%d", e.GetPosition())); });
    edit->Bind(wxEVT_TEXT, [this, i](wxCommandEvent&) {
      spins_[i]->SetValue(std::clamp(ReadInt(i == 0 ? width_ : height_), 10, 10000));
      UpdatePreview();
    });
  }
  browse_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
  save_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunExport(); });
  SetEscapeId(wxID_CANCEL);
  CloseOnEscape(*this);

  width_->ChangeValue(wxString::Format("%d", project_.nbsx));
  height_->ChangeValue(wxString::Format("%d", project_.nbsy));
  spins_[0]->SetValue(std::clamp(ReadInt(width_), 10, 10000));
  spins_[1]->SetValue(std::clamp(ReadInt(height_), 10, 10000));
  folder_->ChangeValue(W(StBase::GetDocFolder(exportName_)));
  initDone_ = true;
  UpdatePreview();
}

wxSize ExportDlg::PreviewSize() const { return {ClampExportSize(ReadInt(width_)), ClampExportSize(ReadInt(height_))}; }

void ExportDlg::UpdatePreview() {
  if (!initDone_ || exported_) return;
  const wxSize size = PreviewSize();
  preview_->Update(project_, size.x, size.y);
}

void ExportDlg::Browse() {
  wxDirDialog dialog(this, "Folder to Export Navbar/Button Files", folder_->GetValue(), wxDD_DEFAULT_STYLE);
  if (dialog.ShowModal() == wxID_OK && !dialog.GetPath().empty()) folder_->ChangeValue(dialog.GetPath());
}

void ExportDlg::RunExport() {
  if (exported_) {
    EndModal(wxID_CANCEL);
    return;
  }
  const wxSize size = PreviewSize();
  const ExportResult result =
      ExportNavbar(project_, folder_->GetValue().utf8_string(), exportName_, size.x, size.y);
  if (!result.message.empty()) wg::ShowMessage(W(result.message), wxOK, this);
  if (!result.message.empty() || result.summary.empty()) {
    // Stopped early (a folder that cannot be made was reported by its check): there is no
    // summary to show, and the user may pick another folder.
    return;
  }
  const wxRect place = preview_->GetRect();
  preview_->Hide();
  summary_ = NewLocalPage(this, 1113, place.GetPosition(), place.GetSize(), W(result.summary));
  wg::SetAccessible(summary_, "ExportDlg/1113", "Export Summary", wg::AccRole::Window);
  for (int id : {1103, 1104, 1056, 1114, 1115, 1116, 1105, 1106, 1081, 1082}) FindWindow(id)->Disable();
  save_->SetLabel("Close Window...");
  wg::SetAccessibleName(save_, save_->GetLabel());
  exported_ = true;
}

}  // namespace barsmith
