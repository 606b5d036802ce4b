#pragma once
// What single tool windows do beyond their tables.

#include <memory>
#include <string>
#include <vector>

#include "btnforge/app/controls/gradient_slider_paint.h"
#include "btnforge/app/tool_windows/tool_window_core.h"
#include "btnforge/app/tool_windows/tool_window_tables.h"

namespace btnforge {

// Image: the shown size is the stored size + 10; with auto size the size follows the text.
class ImageSizeHook : public ToolWindowHook {
 public:
  static constexpr int kShownOffset = 10;

  void Push(ToolWindowCore& w, const ButtonParams& p) override;
  bool Pull(ToolWindowCore& w, ButtonParams& p) override;
  // The largest text extent, given before each pull.
  void SetTextExtent(int width, int height) { textW_ = width, textH_ = height; }

 private:
  int textW_ = 0, textH_ = 0;
};

// Text: the caption, the navbar labels (the window's working list) and the font list.
class TextWindowHook : public ToolWindowHook {
 public:
  static constexpr const char* kLabelsFullMessage = "The navbar button list is full; this label does not fit.";
  // faces: the font families offered (UTF-8); names that do not fit a face field are left out.
  explicit TextWindowHook(std::vector<std::string> faces);

  void Init(ToolWindowCore& w) override;
  void Push(ToolWindowCore& w, const ButtonParams& p) override;
  bool Pull(ToolWindowCore& w, ButtonParams& p) override;
  void OnUser(ToolWindowCore& w, int id) override;
  const std::vector<std::string>& labels() const { return labels_; }

 private:
  void AddLabel(ToolWindowCore& w);
  void RemoveLabel(ToolWindowCore& w);
  void SelectFace(ToolWindowCore& w, const std::string& face);
  void ShowLabels(ToolWindowCore& w);

  std::vector<std::string> faces_;   // sorted, case ignored
  std::vector<std::string> labels_;  // Windows-1252, line breaks kept
};

// The caption edit's text as Windows-1252 with CR LF line breaks, at most `limit` bytes and
// never ending inside a CR LF; and back.
std::string EditTextToCp1252(const std::string& utf8, size_t limit);
std::string Cp1252ToEditText(const std::string& cp1252);
// The form a label is listed in: every CR and LF a blank.
std::string LabelDisplayForm(const std::string& cp1252);
// Whether a face name fits the 31-byte Windows-1252 face field.
bool FaceNameFits(const std::string& utf8);

// Deformation and Material: a preset fixes the controls' values for every type but custom.
class DeformationPresetHook : public ToolWindowHook {
 public:
  void AfterPush(ToolWindowCore& w) override { ApplyPreset(w); }
  void OnUser(ToolWindowCore& w, int id) override;
  static void ApplyPreset(ToolWindowCore& w);
};
class MaterialPresetHook : public ToolWindowHook {
 public:
  bool Pull(ToolWindowCore& w, ButtonParams& p) override;
  void AfterPush(ToolWindowCore& w) override { ApplyPreset(w); }
  void OnUser(ToolWindowCore& w, int id) override;
  static void ApplyPreset(ToolWindowCore& w);
};

// Shadow: two records, the controls showing the selected one.
class ShadowRecordsHook : public ToolWindowHook {
 public:
  void Init(ToolWindowCore& w) override;
  void Push(ToolWindowCore& w, const ButtonParams& p) override;
  // Reads the controls into the selected record; copies each record that differs into p.
  bool Pull(ToolWindowCore& w, ButtonParams& p) override;
  void OnUser(ToolWindowCore& w, int id) override;
  bool textChanged = false, buttonChanged = false, colourChanged = false;

 private:
  void ShowRecord(ToolWindowCore& w);
  ShadowParams records_[2]{};
};

// Texture: the tab chooses the group whose ten tiles the list shows.
class TextureTabsHook : public ToolWindowHook {
 public:
  void Init(ToolWindowCore& w) override;
  void Push(ToolWindowCore& w, const ButtonParams& p) override;
  bool Pull(ToolWindowCore& w, ButtonParams& p) override;
  void OnUser(ToolWindowCore& w, int id) override;
};

// Quick Colors: collects every colour component into the three sliders and applies their
// shifts from the collected start values.
class QuickColorsHook : public ToolWindowHook {
 public:
  void Push(ToolWindowCore& w, const ButtonParams& p) override { Collect(w, p); }
  bool Pull(ToolWindowCore& w, ButtonParams& p) override { return Apply(w, p); }
  void Collect(ToolWindowCore& w, const ButtonParams& p);
  bool Apply(ToolWindowCore& w, ButtonParams& p);
  const GradientEntries& entries(int slider) const { return entries_[slider]; }
  float averageHue() const { return average_; }

 private:
  GradientEntries entries_[3];  // hue, saturation, lightness
  float previous_[3] = {0, 0, 0};
  float average_ = 0;
};

std::unique_ptr<ToolWindowHook> MakeToolWindowHook(ToolWindowId id, std::vector<std::string> faces);

}  // namespace btnforge
