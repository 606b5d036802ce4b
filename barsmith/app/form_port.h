// What a form needs from its window: making its control windows, measuring, and reading and
// setting each control by id. The window layer implements it on wx; tests use a fake.
#pragma once

#include <string>
#include <vector>

namespace barsmith {

struct FormRect {
  int x = 0, y = 0, w = 0, h = 0;
  int Right() const { return x + w; }
  int Bottom() const { return y + h; }
};

struct FormSize {
  int w = 0, h = 0;
};

// The windows a form's adders make.
enum class WindowRole { Label, Header, Choice, Button, ReadOnlyEdit, Edit, SpinButton, CheckBox, Slider, MultiLineEdit };

// One window to make: its id, role, place and text, and what its role needs.
struct WindowPlan {
  int id = 0;
  WindowRole role = WindowRole::Label;
  FormRect rect;
  std::string text;                // label, caption, header or button text
  std::string key;                 // the key of the control it belongs to ("" for none)
  std::vector<std::string> items;  // a choice's items
  bool sorted = false;             // a choice that sorts its items
  int min = 0, max = 0;            // a spin button's or slider's range
  int display = 0;                 // a slider's display type
  bool stretch = false;            // follows the form's width, keeping rightMargin
  int rightMargin = 0;
  int minWidth = 0;                // the narrowest width that shows the content whole
};

class FormPort {
 public:
  virtual ~FormPort() = default;

  // Making and placing.
  virtual void CreateWindow(const WindowPlan& plan) = 0;
  virtual void MoveWindow(int id, const FormRect& rect) = 0;
  // The form's height after a row was added.
  virtual void ResizeForm(int height) = 0;
  virtual int ClientWidth() const = 0;
  // The size of `text` in the label font.
  virtual FormSize MeasureText(const std::string& text) const = 0;
  // The smallest size the toolkit draws a window of `role` with `text` at.
  virtual FormSize MinSize(WindowRole role, const std::string& text) const = 0;

  // Values. Calls on an id without a window do nothing and read as empty or 0.
  virtual bool Exists(int id) const = 0;
  virtual int ItemCount(int id) const = 0;
  virtual std::string ItemText(int id, int index) const = 0;
  virtual int Selection(int id) const = 0;  // -1 for none
  virtual void Select(int id, int index) = 0;
  // Puts `text` into a list at `index` (0..count).
  virtual void InsertItem(int id, int index, const std::string& text) = 0;
  virtual std::string Text(int id) const = 0;
  virtual void SetText(int id, const std::string& text) = 0;  // sends no change event
  virtual bool Checked(int id) const = 0;
  virtual void SetChecked(int id, bool on) = 0;
  virtual int SliderValue(int id) const = 0;
  virtual void SetSliderValue(int id, int value) = 0;
  virtual void Enable(int id, bool on) = 0;
};

}  // namespace barsmith
