// The value slider's logic: the range and step, the marker position, the arrow keys, typed
// digits and drags. The slider shows the nearest step but hands back the value it was given
// until the user moves it, so showing a stored value never changes it.
#pragma once

#include <cstdint>
#include <string>

namespace barsmith {

// Reports one failed condition (its text); the program's failure report in the window.
using SliderFailure = void (*)(const char* expression);

class ValueSlider {
 public:
  // Display types of the caption.
  enum Display { kCaptionOnly = 0, kPercent = 1, kDegrees = 2 };

  explicit ValueSlider(SliderFailure fail = nullptr) : fail_(fail) {}

  // The range, the display type and the step; a step of 0 is chosen from the slider's pixel
  // width. A range whose top is not above its bottom is reported ("v2>v1") and becomes
  // vmin .. vmin + 1.
  void SetRange(int vmin, int vmax, int display, int step, int widthPx);
  // Shows `value` at the nearest step and keeps it as the value until the user moves the
  // marker. A value outside the range is reported ("v>=vmin&&v<=vmax") and the marker is
  // held to the range.
  void SetPos(int value);

  // The value: the one given to SetPos until the user moved the marker, then the step's value.
  int Value() const { return moved_ ? vmin_ + pos_ * stp_ : value_; }
  int Position() const { return pos_; }
  int LastPosition() const { return (vmax_ - vmin_) / stp_; }
  int Step() const { return stp_; }
  int Min() const { return vmin_; }
  int Max() const { return vmax_; }
  int DisplayType() const { return display_; }

  // Left (-1) or Right (+1) arrow; true when the marker moved.
  bool Arrow(int direction);
  // A typed digit at `ms` milliseconds: digits within 2000 ms of the previous one build a
  // number while it stays at most vmax; otherwise a new number starts. A typed number below
  // vmin moves nothing; otherwise the marker goes to its step (the step at or below it). True
  // when the marker was set.
  bool Digit(int digit, int64_t ms);
  // A drag to client x in a slider `widthPx` wide; true when the marker moved.
  bool DragTo(int x, int widthPx);

  // The caption with the value as the display type asks ("Angle: 90'", "Opacity: 50%").
  std::string Caption(const std::string& text) const;
  // Left edge of the marker in a picture `widthPx` wide.
  int MarkerX(int widthPx) const;

 private:
  bool Check(bool ok, const char* expression) const {
    if (!ok && fail_) fail_(expression);
    return ok;
  }
  void SetUserPosition(int pos);

  SliderFailure fail_;
  int vmin_ = 0;
  int vmax_ = 100;
  int stp_ = 1;
  int pos_ = 0;
  int value_ = 0;
  int display_ = kCaptionOnly;
  bool moved_ = false;
  int64_t lastDigitMs_ = INT64_MIN / 2;
  int64_t typed_ = 0;
};

// The step for a range over a slider `widthPx` wide: 1 when its track (width - 10) holds the
// range, else 2, 5 or 10 as the range per track pixel is at most 2, at most 5 or more.
int SliderStep(int range, int widthPx);

}  // namespace barsmith
