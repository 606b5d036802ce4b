#pragma once
// The state of a tool window's controls without a display: what each control shows, whether
// it is enabled, and which controls the window's own code changed since the screen last took
// them. The window's tables and hooks work on this model; the on-screen window copies the
// changed controls to its widgets and gives the model what the user does.

#include <cstdint>
#include <string>
#include <vector>

#include "common/hsl_color.h"
#include "common/pixel.h"

namespace btnforge {

struct ControlState {
  int id = 0;
  bool enabled = true;
  bool checked = false;  // check box, radio button
  int sel = -1;          // selection of a list, drop-down or tab; -1 none
  int index = -1;        // the window's stored index of a list (pulls read it, not sel)
  std::string text;      // label, edit text, colour button name (UTF-8)
  float value = 0;       // slider value, pad x, gradient position
  float value2 = 0;      // pad y, gradient base hue
  wg::HslColor hsl{};
  wg::ColorRef colorRef = 0;
  std::vector<std::string> items;  // list entries (UTF-8)
};

class ControlModel {
 public:
  // Adds a control; ids are unique within a window.
  ControlState& Add(int id);
  bool Has(int id) const { return Find(id) != nullptr; }
  const ControlState& At(int id) const;

  // Changes made by the window's code: each marks the control changed when its state differs.
  void SetEnabled(int id, bool on);
  void SetChecked(int id, bool on);
  void SetSel(int id, int sel);
  void SetIndex(int id, int index) { Mut(id).index = index; }
  void SetText(int id, const std::string& text);
  void SetValue(int id, float v);
  void SetValue2(int id, float v);
  void SetHsl(int id, const wg::HslColor& c);
  void SetColorRef(int id, wg::ColorRef c);
  void SetItems(int id, std::vector<std::string> items);
  // Marks a control for the screen to take again although the code changed nothing in it: a
  // control that the user moves without being redrawn is redrawn when the code takes the move.
  void Redraw(int id) { Mark(At(id)); }

  // What the user did: the state changes without being marked, since the screen shows it.
  ControlState& User(int id) { return Mut(id); }

  // The controls changed by code since the last call, each once, in order of change.
  std::vector<int> TakeChanged();
  const std::vector<ControlState>& Controls() const { return controls_; }

 private:
  const ControlState* Find(int id) const;
  ControlState& Mut(int id);
  void Mark(const ControlState& c);

  std::vector<ControlState> controls_;
  std::vector<uint8_t> marked_;
  std::vector<int> changed_;
};

}  // namespace btnforge
