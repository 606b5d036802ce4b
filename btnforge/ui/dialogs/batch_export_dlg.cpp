#include "btnforge/ui/dialogs/batch_export_dlg.h"

#include <wx/button.h>
#include <wx/choice.h>
#include <wx/listctrl.h>
#include <wx/sizer.h>
#include <wx/statline.h>
#include <wx/stattext.h>
#include <wx/textctrl.h>

#include <algorithm>

#include "btnforge/app/batch_names.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/images/batch_export.h"
#include "btnforge/ui/dialogs/folder_dialog.h"
#include "common/ui/accessible.h"
#include "common/ui/message_box.h"

namespace btnforge {

namespace {

constexpr char kWindow[] = "BatchExportDlg";
std::string Id(int control) { return std::string(kWindow) + "/" + std::to_string(control); }

// A label shown on one line: line feeds and carriage returns become blanks.
wxString OneLine(const std::string& label) {
  std::string s = label;
  std::replace(s.begin(), s.end(), '\r', ' ');
  std::replace(s.begin(), s.end(), '\n', ' ');
  return wxString::FromUTF8(s);
}

}  // namespace

BatchExportDlg::BatchExportDlg(wxWindow* parent, DocumentController& doc, const std::vector<std::string>& labels,
                               const std::string& documentName, std::string& exportFolder)
    : wxDialog(parent, wxID_ANY, "Batch Export"),
      doc_(doc),
      exportFolder_(exportFolder),
      names_(bf::PaddedBatchNames(doc.BatchNames(), labels.size(), documentName)) {
  names_.resize(labels.size());
  wg::SetAccessible(this, kWindow, "Batch Export", wg::AccRole::Dialog);
  auto* box = new wxBoxSizer(wxVERTICAL);
  box->Add(new wxStaticText(this, wxID_ANY, "Navbar Buttons:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  list_ = new wxListCtrl(this, kList, wxDefaultPosition, wxSize(380, 180), wxLC_REPORT | wxLC_SINGLE_SEL);
  wg::SetAccessible(list_, Id(kList), "Navbar Buttons", wg::AccRole::List);
  list_->InsertColumn(0, "File Name", wxLIST_FORMAT_LEFT, 180);
  list_->InsertColumn(1, "Button", wxLIST_FORMAT_LEFT, 180);
  for (size_t i = 0; i < labels.size(); ++i) {
    const long row = list_->InsertItem(static_cast<long>(i), wxString::FromUTF8(names_[i]));
    list_->SetItem(row, 1, OneLine(labels[i]));
  }
  box->Add(list_, 1, wxEXPAND | wxLEFT | wxRIGHT, 10);
  box->Add(new wxStaticText(this, wxID_ANY, "File Name:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  edit_ = new wxTextCtrl(this, kNameEdit);
  wg::SetAccessible(edit_, Id(kNameEdit), "File Name", wg::AccRole::Text);
  box->Add(edit_, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  box->Add(new wxStaticText(this, wxID_ANY, "Export Images As:"), 0, wxLEFT | wxRIGHT | wxTOP, 10);
  const wxString formats[] = {"Gif Files (*.gif)", "Png Files (*.png)", "Bmp Files (*.bmp)"};
  format_ = new wxChoice(this, kFormatCombo, wxDefaultPosition, wxDefaultSize, 3, formats);
  format_->SetSelection(0);
  wg::SetAccessible(format_, Id(kFormatCombo), "Export Images As", wg::AccRole::ComboBox);
  box->Add(format_, 0, wxEXPAND | wxLEFT | wxRIGHT, 10);
  box->Add(new wxStaticLine(this, 1180), 0, wxEXPAND | wxALL, 10);
  auto* buttons = new wxBoxSizer(wxHORIZONTAL);
  auto* exportButton = new wxButton(this, kExportButton, "Export");
  exportButton->SetDefault();
  wg::SetAccessible(exportButton, Id(kExportButton), "Export", wg::AccRole::PushButton);
  auto* cancel = new wxButton(this, wxID_CANCEL, "Cancel");
  wg::SetAccessible(cancel, Id(2), "Cancel", wg::AccRole::PushButton);
  buttons->Add(exportButton, 0, wxRIGHT, 10);
  buttons->Add(cancel);
  box->Add(buttons, 0, wxALIGN_RIGHT | wxLEFT | wxRIGHT | wxBOTTOM, 10);
  SetSizerAndFit(box);

  edit_->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { OnFileNameChange(); });
  list_->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent& e) { SelectRow(static_cast<int>(e.GetIndex())); });
  exportButton->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnExport(); });
  if (!names_.empty()) {
    list_->SetItemState(0, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    SelectRow(0);
  }
}

void BatchExportDlg::SelectRow(int row) {
  if (row < 0 || row >= static_cast<int>(names_.size())) return;
  current_ = row;
  filling_ = true;
  edit_->ChangeValue(wxString::FromUTF8(names_[static_cast<size_t>(row)]));
  filling_ = false;
}

void BatchExportDlg::OnFileNameChange() {
  if (filling_ || current_ >= static_cast<int>(names_.size())) return;
  names_[static_cast<size_t>(current_)] = edit_->GetValue().utf8_string();
  list_->SetItem(current_, 0, edit_->GetValue());
}

// Every name is checked before the folder is asked for and before anything changes: the
// document's list is replaced whole or not at all.
void BatchExportDlg::OnExport() {
  if (!std::all_of(names_.begin(), names_.end(), bf::IsValidBatchName)) {
    wg::ShowMessage(bf::kInvalidFileNameMessage, wxOK, this);
    return;
  }
  FolderDialog browser(exportFolder_, "Export Files to:", this);
  if (browser.Browse() != FolderDialog::kChosen) return;
  exportFolder_ = browser.GetFolderPath();
  const int format = format_->GetSelection();
  imageType_ = bf::BatchImageType(format);
  const std::string extension = bf::BatchExtension(format);
  std::string folder = exportFolder_;
  if (!folder.empty() && folder.back() != '/') folder += '/';
  const std::string message = CommitBatchNames(doc_, names_);
  if (!message.empty()) {
    wg::ShowMessage(wxString::FromUTF8(message), wxOK, this);
    return;
  }
  paths_.clear();
  for (const std::string& name : names_) paths_.push_back(folder + name + extension);
  if (IsModal()) {
    EndModal(wxID_OK);
  } else {
    SetReturnCode(wxID_OK);
    Hide();
  }
}

}  // namespace btnforge
