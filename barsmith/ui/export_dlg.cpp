#include "barsmith/ui/export_dlg.h"

#include <wx/filename.h>
#include <wx/spinbutt.h>
#include <wx/sizer.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include <algorithm>

#include "barsmith/app/pro_form.h"
#include "barsmith/movie/st_base.h"
#include "barsmith/movie/web_export.h"
#include "barsmith/ui/previews/link_page.h"
#include "common/ui/closing_keys.h"
#include "common/ui/up_down.h"
#include "common/ui/accessible.h"
#include "common/ui/folder_chooser.h"
#include "common/ui/message_box.h"
#include "common/stepped_number.h"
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
  wg::SetAccessible(this, "ExportDlg", GetTitle(), wg::AccRole::Dialog);
  // Every control at the toolkit's natural size at least, in rows of the two group boxes; the
  // preview takes the rest of the dialog's size (523 x 329 dialog units).
  const int gap = DluX(4);
  auto box = [this](int id, const wxString& text) {
    auto* sizer = new wxStaticBoxSizer(wxHORIZONTAL, this, text);
    sizer->GetStaticBox()->SetId(id);
    wg::SetAccessible(sizer->GetStaticBox(), "ExportDlg/" + std::to_string(id), text, wg::AccRole::Panel);
    return sizer;
  };
  auto* folderRow = box(1103, "Directory to export files");
  wxWindow* folderBox = folderRow->GetStaticBox();
  folder_ = new wxTextCtrl(folderBox, 1104, "", wxDefaultPosition, wxSize(DluX(200), -1), wxTE_READONLY);
  wg::SetAccessible(folder_, "ExportDlg/1104", "Directory to export files", wg::AccRole::Text);
  browse_ = new wxButton(folderBox, 1056, "Browse Folders...");
  wg::SetAccessible(browse_, "ExportDlg/1056", browse_->GetLabel(), wg::AccRole::PushButton);
  folderRow->Add(folder_, 1, wxALIGN_CENTER_VERTICAL | wxALL, gap);
  folderRow->Add(browse_, 0, wxALIGN_CENTER_VERTICAL | wxTOP | wxBOTTOM | wxRIGHT, gap);

  auto* sizeRow = box(1114, "Adjust Bar Canvas Size");
  wxWindow* sizeBox = sizeRow->GetStaticBox();
  const struct {
    int label, edit, spin;
    const char* text;
  } sizes[2] = {{1115, 1105, 1081, "Width, (px):"}, {1116, 1106, 1082, "Height, (px):"}};
  wxTextCtrl* edits[2] = {};
  for (int i = 0; i < 2; ++i) {
    const auto& d = sizes[i];
    auto* label = new wxStaticText(sizeBox, d.label, d.text);
    wg::SetAccessible(label, "ExportDlg/" + std::to_string(d.label), d.text, wg::AccRole::Label);
    auto* edit = new wxTextCtrl(sizeBox, d.edit, "");
    // Room for the largest size, 10000, and the caret; no narrower than its dialog units.
    edit->SetMinSize({std::max(DluX(50), edit->GetSizeFromTextSize(edit->GetTextExtent("100000").x).x), -1});
    wg::SetAccessible(edit, "ExportDlg/" + std::to_string(d.edit), d.text, wg::AccRole::Text);
    auto* spin = new wg::UpDown(sizeBox, d.spin, wxDefaultPosition, {DluX(10), edit->GetBestSize().y});
    spin->SetMinSize(spin->GetSize());
    wg::SetAccessible(spin, "ExportDlg/" + std::to_string(d.spin), d.text, wg::AccRole::SpinButton);
    sizeRow->Add(label, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, i == 0 ? gap : 3 * gap);
    sizeRow->Add(edit, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxTOP | wxBOTTOM, gap);
    sizeRow->Add(spin, 0, wxALIGN_CENTER_VERTICAL);
    edits[i] = edit;
  }
  width_ = edits[0];
  height_ = edits[1];
  // Beside the size group, not in it: the export disables the group, and the button stays
  // enabled to close the dialog.
  save_ = new wxButton(this, 1108, "Save NavBar Files...");
  wg::SetAccessible(save_, "ExportDlg/1108", save_->GetLabel(), wg::AccRole::PushButton);
  auto* sizeLine = new wxBoxSizer(wxHORIZONTAL);
  sizeLine->Add(sizeRow, 1, wxEXPAND);
  sizeLine->Add(save_, 0, wxALIGN_BOTTOM | wxLEFT, DluX(7));

  preview_ = new FlashWnd(this, wxRect(P(7, 82), S(509, 240)), true, "ExportDlg", dataFolder, version);
  auto* rows = new wxBoxSizer(wxVERTICAL);
  rows->Add(folderRow, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, DluX(7));
  rows->Add(sizeLine, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, DluX(7));
  rows->Add(preview_, 1, wxEXPAND | wxALL, DluX(7));
  SetSizer(rows);
  const wxSize least = rows->ComputeFittingClientSize(this);
  SetClientSize(std::max(least.x, DluX(523)), std::max(least.y, DluY(329)));
  Layout();

  // The up-down buttons step their edit's integer within 10..10000; typed text is taken as it
  // stands.
  for (int i = 0; i < 2; ++i) {
    wxTextCtrl* edit = edits[i];
    for (const bool up : {true, false}) {
      FindWindow(sizes[i].spin)->Bind(up ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, [edit, up](wxSpinEvent&) {
        edit->SetValue(std::to_string(wg::SteppedNumber(ReadInt(edit), up ? 1 : -1, 10, 10000)));
      });
    }
    edit->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { UpdatePreview(); });
  }
  browse_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { Browse(); });
  save_->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { RunExport(); });
  wg::CloseOnEscape(*this);

  width_->ChangeValue(wxString::Format("%d", project_.nbsx));
  height_->ChangeValue(wxString::Format("%d", project_.nbsy));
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
  // The export makes the folder when it writes: the chooser takes it, or any other, as it stands.
  const wxString chosen = wg::ChooseFolder(this, "Folder to Export Navbar/Button Files", folder_->GetValue(),
                                           wg::FolderKind::ToMake, "ExportDlg/Folders");
  if (!chosen.empty()) folder_->ChangeValue(chosen);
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
