/*
 * Lets the user pick a template and previews it mixed with the current project. A change of
 * template, part or colour shift ends in LoadTemplate, which builds mix_ anew from title_, the
 * check boxes and shifts_ and gives it to the preview. Run has to set main_ before Init makes the
 * first mix, and applies mix_ to the project once the dialog has closed with wxID_OK.
 */
#include "barsmith/ui/tmp_dlg.h"

#include <wx/button.h>
#include <wx/statbox.h>
#include <wx/stattext.h>

#include "barsmith/app/pro_form.h"
#include "common/ui/closing_keys.h"
#include "common/ui/accessible.h"
#include "common/ui/message_box.h"

namespace barsmith {

namespace {

wxString W(const std::string& s) { return wxString::FromUTF8(s); }
wxPoint P(int x, int y) { return {DluX(x), DluY(y)}; }
wxSize S(int w, int h) { return {DluX(w), DluY(h)}; }

}  // namespace

TmpDlg::TmpDlg(wxWindow* parent, const std::string& dataFolder, int32_t version,
               std::unique_ptr<WebPlayer> warmPlayer)
    : wxDialog(parent, wxID_ANY, "Template Library: Open Template", wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE),
      dataFolder_(dataFolder),
      timer_(this) {
  SetClientSize(S(523, 329));
  wg::SetAccessible(this, "TmpDlg", GetTitle(), wg::AccRole::Dialog);
  auto label = [this](const char* id, const wxString& text, const wxPoint& at) {
    auto* t = new wxStaticText(this, wxID_ANY, text, at);
    wg::SetAccessible(t, std::string("TmpDlg/") + id, text, wg::AccRole::Label);
  };
  label("choose", "Please choose a template:", P(7, 7));
  list_ = new wxListBox(this, 1101, P(7, 18), S(150, 282), 0, nullptr, wxLB_SINGLE);
  wg::SetAccessible(list_, "TmpDlg/1101", "Please choose a template:", wg::AccRole::List);
  label("escape", "...or ESC to start from scratch", P(7, 306));

  preview_ = new FlashWnd(this, wxRect(P(165, 7), S(351, 228)), false, "TmpDlg", dataFolder, version,
                          std::move(warmPlayer));

  auto* colours = new wxStaticBox(this, wxID_ANY, "Alter Template Colors", P(165, 240), S(200, 82));
  wg::SetAccessible(colours, "TmpDlg/colors", colours->GetLabel(), wg::AccRole::Panel);
  const struct {
    int id;
    const char* caption;
  } sliders[] = {{1060, "Hue Shift: "}, {1064, "Saturation Shift: "}, {1065, "Lightness Shift: "}};
  // The rows start at 252, 275 and 298 units; the last ends at 318, inside the group box that ends
  // at 322.
  for (int i = 0; i < 3; ++i) {
    sliders_[i] = new Slider2(this, sliders[i].id, sliders[i].caption, -100, 100, 1, P(172, 252 + 23 * i), S(186, 20));
    sliders_[i]->SetFont(wxFont(wxFontInfo(8).Family(wxFONTFAMILY_SWISS)));
    wg::SetAccessible(sliders_[i], "TmpDlg/" + std::to_string(sliders[i].id), sliders[i].caption, wg::AccRole::Slider);
  }

  // Init finds this box again by its id to disable it at startup.
  auto* group = new wxStaticBox(this, 1103, "Apply to Current  Project", P(372, 240), S(144, 56));
  wg::SetAccessible(group, "TmpDlg/1103", group->GetLabel(), wg::AccRole::Panel);
  const struct {
    int id;
    const char* text;
  } boxes[] = {{1067, "Button Template"}, {1068, "NavBar Template"}, {1069, "MouseOver Effects"}};
  for (int i = 0; i < 3; ++i) {
    parts_[i] = new wxCheckBox(this, boxes[i].id, boxes[i].text, P(380, 251 + 14 * i));
    wg::SetAccessible(parts_[i], "TmpDlg/" + std::to_string(boxes[i].id), boxes[i].text, wg::AccRole::CheckBox);
    parts_[i]->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { LoadTemplate(); });
  }
  auto* apply = new wxButton(this, 1059, "Cusomize Template,,,", P(372, 302), S(144, 20));
  apply->SetDefault();
  wg::SetAccessible(apply, "TmpDlg/1059", apply->GetLabel(), wg::AccRole::PushButton);
  apply->Bind(wxEVT_BUTTON, &TmpDlg::OnApply, this);
  list_->Bind(wxEVT_LISTBOX, &TmpDlg::OnSelect, this);
  // The selection is handled first, so that mix_ holds the clicked template before the dialog
  // closes.
  list_->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent& e) {
    OnSelect(e);
    OnApply(e);
  });
  Bind(wxEVT_TIMER, &TmpDlg::OnTimer, this);
  wg::CloseOnEscape(*this);
  SetAffirmativeId(1059);
}

TmpDlg::~TmpDlg() { timer_.Stop(); }

int TmpDlg::Run(Project& project, bool startup) {
  main_ = &project;
  startup_ = startup;
  Init();
  CentreOnScreen();
  const int result = ShowModal();
  // Escape closes the dialog without passing through OnApply, so the timer is stopped here as
  // well.
  timer_.Stop();
  // The main window polls its forms while this dialog runs: a project changed before the loop
  // has ended would meet forms that still show the old values, and the poll would write them
  // back over the template's. The caller shows the applied project right after this returns.
  if (result == wxID_OK) ApplyTemplate(project, mix_, startup);
  return result;
}

void TmpDlg::Init() {
  for (Slider2* s : sliders_) s->SetPos(0);
  for (wxCheckBox* c : parts_) {
    // SetValue sends no wxEVT_CHECKBOX, so nothing is loaded before title_ is set below. At
    // startup the boxes stay ticked and disabled, and LoadTemplate therefore asks for all three
    // parts.
    c->SetValue(true);
    c->Enable(!startup_);
  }
  FindWindow(1103)->Enable(!startup_);
  const std::vector<std::string> titles = ListTemplates(dataFolder_);
  for (const std::string& t : titles) list_->Append(W(t));
  title_ = StartTemplateTitle(titles);
  // No item is selected: the focus starts on the apply button, so the list does not select
  // its first item when it takes the focus.
  FindWindow(1059)->SetFocus();
  LoadTemplate();
  timer_.Start(30);
}

// Works from title_ and not from the list, which has no selection when Init calls this.
void TmpDlg::LoadTemplate() {
  const TemplateParts parts{parts_[0]->GetValue(), parts_[1]->GetValue(), parts_[2]->GetValue()};
  // The barsmith:: prefix is needed because this method hides the free function of the same name.
  TemplateLoad load = barsmith::LoadTemplate(dataFolder_, title_, *main_, parts, shifts_);
  mix_ = std::move(load.project);
  // The message box holds up the preview until it is closed; mix_ has already been replaced by
  // then.
  if (!load.message.empty()) wg::ShowMessage(W(load.message), wxOK, this);
  preview_->Update(mix_, 0, 0);
}

void TmpDlg::OnSelect(wxCommandEvent&) {
  const int n = list_->GetSelection();
  if (n == wxNOT_FOUND) return;
  for (Slider2* s : sliders_) s->SetPos(0);
  title_ = list_->GetString(static_cast<unsigned>(n)).utf8_string();
  LoadTemplate();
}

// The sliders report drags by event but keys not at all, so their values are compared with the
// last ones used at each 30 ms tick. Several steps between two ticks cost one load: a hue dragged
// from 0 through 3 to 5 is loaded once, at 5.
void TmpDlg::OnTimer(wxTimerEvent&) {
  const TemplateShifts now{sliders_[0]->Value(), sliders_[1]->Value(), sliders_[2]->Value()};
  if (now == shifts_) return;
  // Stored before loading because LoadTemplate can open a message box, whose event loop lets the
  // timer fire again. That inner tick then finds no difference and returns instead of loading and
  // showing the message once more.
  shifts_ = now;
  LoadTemplate();
}

void TmpDlg::OnApply(wxCommandEvent&) {
  timer_.Stop();
  // Run tests for wxID_OK, so the dialog ends with that and not with the button's own id, 1059.
  EndModal(wxID_OK);
}

}  // namespace barsmith
