#pragma once
// The colour dialog of both programs: edits one or more named colour variables in place, with
// the pickers, the R, G, B edits polled every 100 ms, and Cancel putting every variable back.
// Runs modally: every other window is disabled while the callers' timers keep running.

#include <array>

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include "common/color_bar_model.h"
#include "common/ui/color_pickers.h"

namespace wg {

class ColorBar : public wxDialog, private ColorBarView {
 public:
  enum Id {
    kSelector = 1003, kField = 1004, kHueStrip = 1006, kSwatch = 1007, kRed = 1008,
    kGreen = 1010, kGrid = 1011, kBlue = 1012, kOk = 1036,
  };

  explicit ColorBar(wxWindow* parent);
  ~ColorBar() override;

  // A variable: its name, the caller's colour (kept alive while the dialog exists) and the
  // caller's window that shows it (redrawn whenever it changes), or null.
  void AddColor(const wxString& name, HslColor* color, wxWindow* window);
  // Runs the dialog on variable n (held to the variables there are). wxID_OK after "Ok" or
  // Enter, wxID_CANCEL after "Cancel", Escape or the close box, and without variables (the
  // dialog then does not open).
  int RunModal(int n);

  const ColorBarModel& Model() const { return model_; }
  wxChoice* Selector() const { return selector_; }
  ColorInd* Swatch() const { return swatch_; }
  HLPicker* Grid() const { return grid_; }
  SLSlider* Field() const { return field_; }
  HueSlider* Strip() const { return strip_; }
  wxTextCtrl* Edit(int channel) const { return edits_[channel]; }
  // One tick of the edits' poll (the dialog's own timer calls it every 100 ms).
  void Poll() { model_.Poll(); }

 private:
  void Build();
  void OnInit(wxInitDialogEvent&);
  void OnPicker(wxCommandEvent& e);
  void OnSelection(wxCommandEvent&);
  void OnOk(wxCommandEvent&);
  void OnCancel(wxCommandEvent&);
  void OnCharHook(wxKeyEvent& e);

  // ColorBarView
  void SetHuePos(float position) override { strip_->SetPos(position); }
  void SetFieldPoint(float x, float y) override { field_->SetPoint(x, y); }
  void SetFieldHue(float hue) override { field_->SetHue(hue); }
  void SetSwatch(const HslColor& c) override { swatch_->SetColor(c); }
  void SetEditText(int channel, const std::string& text) override;
  std::string EditText(int channel) const override;

  ColorBarModel model_;
  wxChoice* selector_ = nullptr;
  ColorInd* swatch_ = nullptr;
  HLPicker* grid_ = nullptr;
  SLSlider* field_ = nullptr;
  HueSlider* strip_ = nullptr;
  std::array<wxTextCtrl*, 3> edits_{};
  wxTimer timer_;
};

}  // namespace wg
