#pragma once
// The colour dialog's four pickers as windows. The strip and the field tell their parent of
// every new position (a button event with their id, on the press and on each drag step); the
// grid keeps the colour of the last cell pressed and sends the button event when the mouse is
// released over it.

#include <optional>

#include "common/hsl_color.h"
#include "common/ui/painted_control.h"

namespace wg {

class ColorInd : public PaintedControl {
 public:
  ColorInd(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
  void SetColor(const HslColor& c);
  const HslColor& hsl() const { return hsl_; }
  PackedPixel colour() const { return colour_; }

 protected:
  void Paint(PixelCanvas& canvas) const override;

 private:
  HslColor hsl_;
  PackedPixel colour_ = 0;
};

class HLPicker : public PaintedControl {
 public:
  HLPicker(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
  // Nothing before the first press on a cell.
  std::optional<HslColor> chosen() const { return chosen_; }

 protected:
  void Paint(PixelCanvas& canvas) const override;

 private:
  void OnLeftDown(wxMouseEvent& e);
  void OnLeftUp(wxMouseEvent& e);
  std::optional<HslColor> chosen_;
  bool pressed_ = false;
};

class HueSlider : public PaintedControl {
 public:
  HueSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
  void SetPos(float position);
  float position() const { return position_; }

 protected:
  void Paint(PixelCanvas& canvas) const override;

 private:
  void OnMouse(wxMouseEvent& e);
  float position_ = 0.0f;
};

class SLSlider : public PaintedControl {
 public:
  SLSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size);
  void SetPoint(float x, float y);
  void SetHue(float hue);
  float x() const { return x_; }
  float y() const { return y_; }
  float hue() const { return hue_; }

 protected:
  void Paint(PixelCanvas& canvas) const override;

 private:
  void OnMouse(wxMouseEvent& e);
  float x_ = 0.0f, y_ = 0.0f, hue_ = 0.0f;
};

// "H 160 S 0 L 120.5"
wxString HslText(const HslColor& c);

}  // namespace wg
