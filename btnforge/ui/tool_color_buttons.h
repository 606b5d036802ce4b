#pragma once
// The tool windows' colour buttons that the Edit menu's colour commands open the colour dialog
// over: the two lights and self illumination of Lighting Options (1014, 1015, 1016) and the
// text colour of Text Options (1103). The tool windows provide them; the frame asks here.
namespace btnforge {

class HslColorButton;

class ToolColorButtons {
 public:
  virtual ~ToolColorButtons() = default;
  // The button of a colour entry (0 light 1, 1 light 2, 2 self illumination, 3 text), or null
  // while it does not exist.
  virtual HslColorButton* ColorButton(int entry) = 0;
};

}  // namespace btnforge
