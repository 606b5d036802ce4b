// The template library's work without its window: the list of templates in the data folder,
// reading one into a fresh project, merging in the parts the user keeps from the current
// project, the colour shifts, and the apply that writes the current project.
#pragma once

#include <string>
#include <vector>

#include "barsmith/movie/project.h"

namespace barsmith {

// The template titles (file names without ".sbp") in `dataFolder`, sorted as the list shows
// them: letters compared without case, ties in byte order.
std::vector<std::string> ListTemplates(const std::string& dataFolder);
// The title loaded when the dialog opens: the last of the sorted list, "" when it is empty.
std::string StartTemplateTitle(const std::vector<std::string>& titles);

// Which parts come from the template (the check boxes); an unchecked part is the current
// project's.
struct TemplateParts {
  bool button = true;
  bool bar = true;
  bool effects = true;
};

// Shift values -100..100 as the sliders give them.
struct TemplateShifts {
  int hue = 0;
  int saturation = 0;
  int lightness = 0;
  friend bool operator==(const TemplateShifts&, const TemplateShifts&) = default;
};

// Shifts one colour: the hue by hue x 1.2 with the 239 wrap, saturation and lightness by
// x 2.4, each clamped to 0..240.
void ShiftColor(wg::HslColor& c, const TemplateShifts& shifts);

struct TemplateLoad {
  Project project;      // the mix to preview and apply
  std::string message;  // empty, or what the user is shown
};

// Reads `dataFolder` + title + ".sbp" into a fresh project (a failed read leaves its defaults),
// takes the unchecked parts from `current`, and shifts the colours of the button block.
TemplateLoad LoadTemplate(const std::string& dataFolder, const std::string& title,
                          const Project& current, const TemplateParts& parts,
                          const TemplateShifts& shifts);

// Writes the mix into `current`: button block and layers, bar block and layers, effect and text
// blocks; the captions and links only at start-up. A layer set the mix holds empty gets one
// fresh layer, as a new project has, so no layer set is left without a current layer.
void ApplyTemplate(Project& current, const Project& mix, bool startup);

}  // namespace barsmith
