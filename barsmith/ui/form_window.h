#pragma once
// The window of a form: a scrolled panel that makes the form's controls on wx and reads and
// sets them by id for the form builder. Every control gets its accessible id
// "<form>/<key>" (labels and spin buttons "<form>/<id>"), its visible text as name, a role.

#include <wx/font.h>
#include <wx/scrolwin.h>

#include <unordered_map>
#include <vector>

#include "barsmith/app/form_port.h"
#include "barsmith/app/pro_form.h"

namespace barsmith {

class FormWindow : public wxScrolledWindow, public FormPort {
 public:
  FormWindow(wxWindow* parent, ProForm& form);

  ProForm& form() { return form_; }
  wxWindow* Control(int id) const;
  wxWindow* ControlByKey(const char* key) const;

  // FormPort
  void CreateWindow(const WindowPlan& plan) override;
  void MoveWindow(int id, const FormRect& rect) override;
  void ResizeForm(int height) override;
  int ClientWidth() const override;
  FormSize MeasureText(const std::string& text) const override;
  FormSize MinSize(WindowRole role, const std::string& text) const override;
  bool Exists(int id) const override { return Control(id) != nullptr; }
  int ItemCount(int id) const override;
  std::string ItemText(int id, int index) const override;
  int Selection(int id) const override;
  void Select(int id, int index) override;
  void InsertItem(int id, int index, const std::string& text) override;
  std::string Text(int id) const override;
  void SetText(int id, const std::string& text) override;
  bool Checked(int id) const override;
  void SetChecked(int id, bool on) override;
  int SliderValue(int id) const override;
  void SetSliderValue(int id, int value) override;
  void Enable(int id, bool on) override;

 private:
  void OnSize(wxSizeEvent& e);
  void OnControlWheel(wxMouseEvent& e);
  void OnSpin(int spinId, int delta);

  ProForm& form_;
  wxPanel* inner_;
  wxFont fctrl_;
  wxFont fhdr_;
  std::unordered_map<int, wxWindow*> windows_;
  struct Stretch {
    wxWindow* window;
    int left;
    int rightMargin;
  };
  std::vector<Stretch> stretch_;
  std::unordered_map<int, int> spinBuddy_;  // spin id -> edit id
  std::unordered_map<int, std::pair<int, int>> spinRange_;
  wxString lastLabel_;
  int height_ = 10;
};

}  // namespace barsmith
