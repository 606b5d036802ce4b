#pragma once
// The tool windows' colour buttons: an RGB swatch that opens the system colour chooser, and an
// HSL swatch that opens the colour dialog on its one colour. Neither tells its window of a
// change; the polling loop reads their values.

#include <memory>
#include <optional>

#include "common/hsl_color.h"
#include "common/ui/painted_control.h"

namespace btnforge {

// The system colour chooser, behind an interface so that tests never drive a native dialog.
class ColourChooser {
 public:
  virtual ~ColourChooser() = default;
  // The chosen colour, or nothing when the user cancels.
  virtual std::optional<wg::ColorRef> Choose(wxWindow* parent, wg::ColorRef initial) = 0;
};
std::unique_ptr<ColourChooser> SystemColourChooser();

// A left-button press and its release over the control make a click.
class ClickableSwatch : public wg::PaintedControl {
 public:
  ClickableSwatch(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);

 protected:
  virtual void OnClick() = 0;

 private:
  bool pressed_ = false;
};

class ColorButton : public ClickableSwatch {
 public:
  ColorButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
              const std::string& accessibleId, const wxString& name);
  void SetColor(wg::ColorRef c);
  wg::ColorRef color() const { return color_; }
  void SetChooser(std::unique_ptr<ColourChooser> chooser) { chooser_ = std::move(chooser); }
  void Click() { OnClick(); }

 protected:
  void Paint(wg::PixelCanvas& canvas) const override;
  void OnClick() override;

 private:
  wg::ColorRef color_ = 0;
  std::unique_ptr<ColourChooser> chooser_;
};

class HslColorButton : public ClickableSwatch {
 public:
  HslColorButton(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const std::string& accessibleId, const wxString& name);
  void SetCaption(const wxString& name) { name_ = name; }
  void SetColor(float h, float s, float l);
  // The colour the dialog edits in place while it runs.
  wg::HslColor& hsl() { return hsl_; }
  const wg::HslColor& hsl() const { return hsl_; }
  // Opens the colour dialog on this one colour; the button is its variable's window.
  int Click();

 protected:
  void Paint(wg::PixelCanvas& canvas) const override;
  void OnClick() override { Click(); }

 private:
  wxString name_;
  wg::HslColor hsl_;
};

}  // namespace btnforge
