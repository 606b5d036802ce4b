#pragma once
// What the colour dialog does, without its windows: the named colour variables it edits in
// place, the current one, showing it in every picker, the pickers' notifications, the 100 ms
// poll of the R, G, B edits, and Cancel putting every variable back.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/hsl_color.h"

namespace wg {

// The dialog's controls as the logic sees them.
class ColorBarView {
 public:
  virtual ~ColorBarView() = default;
  virtual void SetHuePos(float position) = 0;           // 0..1 of 239
  virtual void SetFieldPoint(float x, float y) = 0;     // 0..1 of 240 each
  virtual void SetFieldHue(float hue) = 0;              // 0..1 of 239
  virtual void SetSwatch(const HslColor& colour) = 0;
  virtual void SetEditText(int channel, const std::string& text) = 0;  // 0 red, 1 green, 2 blue
  virtual std::string EditText(int channel) const = 0;
};

struct ColorVariable {
  std::string name;
  HslColor* color = nullptr;         // the caller's colour, edited in place
  HslColor saved;                    // its value when it was added
  std::function<void()> redraw;      // the caller's window showing it, or empty
};

// An edit's digits as a byte value: empty or unreadable text reads 0, anything above 255
// (however many digits) reads 255.
int ReadChannelDigits(const std::string& text);

class ColorBarModel {
 public:
  enum class Source { All, HueStrip, Field, Edits };

  void AddColor(std::string name, HslColor* color, std::function<void()> redraw = {});
  const std::vector<ColorVariable>& Variables() const { return vars_; }
  // A dialog without variables does not open.
  bool CanOpen() const { return !vars_.empty(); }

  // The variable to edit; held to the variables there are.
  void SetCurrent(int index);
  int Current() const { return cur_; }
  HslColor* CurrentColor() const { return vars_.empty() ? nullptr : vars_[cur_].color; }

  // The dialog's initialisation: from now on changes are shown in `view`.
  void Start(ColorBarView* view);
  bool Started() const { return view_ != nullptr; }

  void SelectionChanged(int index);
  void UpdatePickers(Source source);

  // Picker notifications: the field's point (0..1 each), the strip's position (0..1), the
  // grid's chosen colour (nothing before a cell was chosen: then nothing changes).
  void FieldClicked(float x, float y);
  void HueClicked(float position);
  void GridClicked(std::optional<HslColor> chosen);

  // One tick of the edits' poll.
  void Poll();
  // Every variable back to its saved value, every variable's window redrawn.
  void Cancel();

  std::array<int, 3> LastRgb() const { return last_; }

 private:
  std::vector<ColorVariable> vars_;
  int cur_ = 0;
  ColorBarView* view_ = nullptr;
  std::array<int, 3> last_{-1, -1, -1};
};

}  // namespace wg
