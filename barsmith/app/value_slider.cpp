/*
 * Holds the state of a slider apart from its window: a range, a step and a position counted in
 * steps from the minimum. SetRange comes first, since the other calls divide by its step or range.
 * SetPos stores a value from the program, while arrows, digits and dragging all go through
 * SetUserPosition, which marks the slider as moved. A failed Check does not end a call; the code
 * goes on with a clamped position or a fallback.
 */
#include "barsmith/app/value_slider.h"

#include <algorithm>
#include <cstdio>

namespace barsmith {

namespace {
constexpr int kTrackMargin = 5;  // pixels left and right of the track
constexpr int64_t kDigitWindowMs = 2000;
}  // namespace

// Picks the step from the values per pixel: a range of 360 on 100 px has a 90 px track, a ratio of
// 4 and so step 5.
int SliderStep(int range, int widthPx) {
  const int track = widthPx - 2 * kTrackMargin;
  if (track >= range) return 1;
  if (track <= 0) return 10;
  const double ratio = static_cast<double>(range) / track;
  if (ratio <= 2) return 2;
  if (ratio <= 5) return 5;
  return 10;
}

void ValueSlider::SetRange(int vmin, int vmax, int display, int step, int widthPx) {
  // Keeps the range at least 1 wide, so MarkerX does not divide by zero.
  if (!Check(vmax > vmin, "v2>v1")) vmax = vmin + 1;
  display_ = display;
  vmin_ = vmin;
  vmax_ = vmax;
  stp_ = step > 0 ? step : SliderStep(vmax - vmin, widthPx);
  pos_ = std::clamp(pos_, 0, LastPosition());
  value_ = std::clamp(value_, vmin_, vmax_);
}

void ValueSlider::SetPos(int value) {
  Check(value >= vmin_ && value <= vmax_, "v>=vmin&&v<=vmax");
  const int64_t offset = static_cast<int64_t>(value) - vmin_;
  // Rounds to the nearest step, while value_ keeps the exact number: from minimum 0 with step 5,
  // 12 gives position 2 and 13 gives position 3.
  const int64_t nearest = (offset >= 0 ? offset + stp_ / 2 : offset - stp_ / 2) / stp_;
  pos_ = static_cast<int>(std::clamp<int64_t>(nearest, 0, LastPosition()));
  value_ = value;
  moved_ = false;
}

void ValueSlider::SetUserPosition(int pos) {
  pos_ = std::clamp(pos, 0, LastPosition());
  moved_ = true;
}

// A move past either end returns false and leaves the slider unmarked.
bool ValueSlider::Arrow(int direction) {
  const int next = pos_ + (direction < 0 ? -1 : 1);
  if (next < 0 || next > LastPosition()) return false;
  SetUserPosition(next);
  return true;
}

// Digits less than two seconds apart build one number. With a maximum of 100, 4 and 5 make 45; a
// further 0 would make 450, so it starts a new number instead.
bool ValueSlider::Digit(int digit, int64_t ms) {
  if (ms - lastDigitMs_ < kDigitWindowMs) {
    const int64_t longer = typed_ * 10 + digit;
    if (longer <= vmax_) {
      typed_ = longer;
      lastDigitMs_ = ms;
      // Too small as yet, but the digits are kept so that the next one can bring the number into
      // range.
      if (longer < vmin_) return false;
      SetUserPosition(static_cast<int>((longer - vmin_) / stp_));
      return true;
    }
  }
  lastDigitMs_ = ms;
  typed_ = digit;
  if (digit < vmin_) return false;
  Check(digit <= vmax_, "v>=vmin&&v<=vmax");
  SetUserPosition((digit - vmin_) / stp_);
  return true;
}

bool ValueSlider::DragTo(int x, int widthPx) {
  const int track = std::max(1, widthPx - 2 * kTrackMargin);
  // The inner max keeps the bounds in order when the slider is narrower than both margins.
  x = std::clamp(x, kTrackMargin, std::max(kTrackMargin, widthPx - kTrackMargin));
  // Multiplies before dividing, in 64 bits: x 50 on 100 px with range 360 and step 5 gives 45 *
  // 360 / 450 = 36.
  const int64_t pos = static_cast<int64_t>(x - kTrackMargin) * (vmax_ - vmin_) / (static_cast<int64_t>(track) * stp_);
  Check(pos >= 0 && pos <= LastPosition(), "pos>=0&&pos<=(vmax-vmin)/stp");
  const int before = pos_;
  const bool wasMoved = moved_;
  SetUserPosition(static_cast<int>(std::clamp<int64_t>(pos, 0, LastPosition())));
  // The first drag after SetPos counts as a change even at the same position, because the exact
  // value may lie between steps.
  return before != pos_ || !wasMoved;
}

std::string ValueSlider::Caption(const std::string& text) const {
  char value[32];
  switch (display_) {
    case kCaptionOnly: return text;
    case kPercent: std::snprintf(value, sizeof value, "%d%%", Value()); return text + value;
    case kDegrees: std::snprintf(value, sizeof value, "%d'", Value()); return text + value;
    default: Check(false, "type==0"); return text;
  }
}

// Scales the offset from the minimum to the travel: 111 px, range 360, step 5 and position 36 give
// 100 * 180 / 360 = 50.
int ValueSlider::MarkerX(int widthPx) const {
  const int64_t span = std::max(0, widthPx - 11);
  return static_cast<int>(span * pos_ * stp_ / (vmax_ - vmin_));
}

}  // namespace barsmith
