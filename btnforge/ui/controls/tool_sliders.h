#pragma once
// The tool windows' value controls: the marker slider, the shadow offset pad and the Quick
// Colors gradient slider. They send no notification; owners set values (redrawn at once) and
// the polling loop reads them.

#include "btnforge/app/controls/gradient_slider_paint.h"
#include "common/ui/painted_control.h"

namespace btnforge {

class MarkerSlider : public wg::PaintedControl {
 public:
  MarkerSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
               const std::string& accessibleId, const wxString& name);
  void SetValue(float v);
  float value() const { return value_; }

 protected:
  void Paint(wg::PixelCanvas& canvas) const override;

 private:
  void OnMouse(wxMouseEvent& e);
  float value_ = 0.0f;
};

class OffsetPad : public wg::PaintedControl {
 public:
  OffsetPad(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
            const std::string& accessibleId, const wxString& name);
  void SetOffset(float x, float y);
  float x() const { return x_; }
  float y() const { return y_; }

 protected:
  void Paint(wg::PixelCanvas& canvas) const override;

 private:
  void OnMouse(wxMouseEvent& e);
  float x_ = 0.0f, y_ = 0.0f;
};

class GradientSlider : public wg::PaintedControl {
 public:
  GradientSlider(wxWindow* parent, wxWindowID id, const wxPoint& pos, const wxSize& size,
                 const std::string& accessibleId, const wxString& name);
  // The owner sets these and redraws the slider itself.
  void SetMode(GradientMode mode) { mode_ = mode; }
  void SetPosition(float position);
  void SetReferenceHue(float hue) { referenceHue_ = hue; }
  GradientMode mode() const { return mode_; }
  float position() const { return position_; }
  float referenceHue() const { return referenceHue_; }
  GradientEntries& Entries() { return entries_; }

 protected:
  void Paint(wg::PixelCanvas& canvas) const override;

 private:
  void OnMouse(wxMouseEvent& e);
  GradientMode mode_ = GradientMode::Hue;
  float position_ = 0.0f;
  float referenceHue_ = 0.0f;
  GradientEntries entries_;
};

}  // namespace btnforge
