// A form port without windows for the form tests: every window is a record of its plan and
// its current value; labels measure 6 pixels per character and 13 per line.
#pragma once

#include <algorithm>
#include <map>
#include <string>

#include "barsmith/app/form_port.h"

namespace barsmith {

// Setters only store their value and call nothing back, so a test that plays the user must tell
// the form about the change itself. Getters return a neutral value for an unknown id (no
// selection, empty text, 0), whereas setters add a record for it, after which Exists is true.
class FakeFormPort : public FormPort {
 public:
  struct Window {
    WindowPlan plan;
    std::string text;
    int selection = -1;
    bool checked = false;
    int slider = 0;
    bool enabled = true;
  };
  // Public, so that tests can read and change any window by its id.
  std::map<int, Window> windows;
  int height = 0;
  int clientWidth = 432;
  // When set, lists and edits need this much besides their text, as a toolkit's do.
  int contentPad = -1;

  // Creating an id again replaces the whole record: selection, check mark and slider go back to
  // their defaults.
  void CreateWindow(const WindowPlan& plan) override { windows[plan.id] = {plan, plan.text}; }
  void MoveWindow(int id, const FormRect& rect) override { windows[id].plan.rect = rect; }
  void ResizeForm(int h) override { height = h; }
  int ClientWidth() const override { return clientWidth; }
  // Counts bytes, so "Width,(%):" with its 10 characters measures 60 by 13.
  FormSize MeasureText(const std::string& text) const override { return {6 * static_cast<int>(text.size()), 13}; }
  FormSize MinSize(WindowRole role, const std::string& text) const override {
    const bool content = role == WindowRole::Choice || role == WindowRole::Edit || role == WindowRole::ReadOnlyEdit;
    // With the default contentPad of -1, every window reports a minimum of 0 by 0. With 20, an
    // edit holding that 60 pixel text needs a width of 80.
    return contentPad >= 0 && content ? FormSize{contentPad + MeasureText(text).w, 0} : FormSize{0, 0};
  }
  bool Exists(int id) const override { return windows.count(id) != 0; }
  int ItemCount(int id) const override { return Exists(id) ? static_cast<int>(windows.at(id).plan.items.size()) : 0; }
  std::string ItemText(int id, int i) const override {
    return i >= 0 && i < ItemCount(id) ? windows.at(id).plan.items[static_cast<size_t>(i)] : std::string();
  }
  int Selection(int id) const override { return Exists(id) ? windows.at(id).selection : -1; }
  // The index is stored unchecked, and InsertItem does not move it when an item goes in before it.
  void Select(int id, int i) override { windows[id].selection = i; }
  void InsertItem(int id, int i, const std::string& t) override {
    auto& items = windows[id].plan.items;
    // A position outside the list is moved to its nearest end: with 3 items, 9 appends and -1 puts
    // the item first.
    items.insert(items.begin() + std::clamp<int>(i, 0, static_cast<int>(items.size())), t);
  }
  std::string Text(int id) const override { return Exists(id) ? windows.at(id).text : std::string(); }
  void SetText(int id, const std::string& t) override { windows[id].text = t; }
  bool Checked(int id) const override { return Exists(id) && windows.at(id).checked; }
  void SetChecked(int id, bool on) override { windows[id].checked = on; }
  int SliderValue(int id) const override { return Exists(id) ? windows.at(id).slider : 0; }
  void SetSliderValue(int id, int v) override { windows[id].slider = v; }
  void Enable(int id, bool on) override { windows[id].enabled = on; }
};

}  // namespace barsmith
