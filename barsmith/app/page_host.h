// What the editing pages ask of the main window: the colour dialog, the effect name dialog,
// message boxes, and the data folder of the effect presets.
#pragma once

#include <optional>
#include <string>

namespace barsmith {

class PageHost {
 public:
  virtual ~PageHost() = default;
  // Runs the colour dialog with colour `n` selected.
  virtual void DefineColors(int n) = 0;
  // The "Save Mouse Over Effect" dialog; nothing for Cancel.
  virtual std::optional<std::string> EffectName() = 0;
  virtual void Message(const std::string& text) = 0;
};

}  // namespace barsmith
