#pragma once
// One tool window without a display, made from its table: the control model, the exchange
// of its controls with the fields of ButtonParams, the enabling rules, the percentage
// captions and the language texts. What one window does beyond that is its hook.

#include <memory>
#include <string>
#include <vector>

#include "btnforge/app/tool_windows/tool_window_desc.h"
#include "btnforge/model/button_params.h"
#include "common/field_desc.h"

namespace btnforge {

class LanguageTable;
class ToolWindowCore;

// What is particular to one window. The defaults exchange the table's bindings.
class ToolWindowHook {
 public:
  virtual ~ToolWindowHook() = default;
  // After the language texts, before the window is ready.
  virtual void Init(ToolWindowCore&) {}
  virtual void Push(ToolWindowCore& w, const ButtonParams& p);
  virtual bool Pull(ToolWindowCore& w, ButtonParams& p);
  // After a push and after the user changed a control, before the enabling rules run.
  virtual void AfterPush(ToolWindowCore&) {}
  virtual void OnUser(ToolWindowCore&, int /*id*/) {}
  // A message for the user (empty when none) left by the last OnUser.
  std::string TakeMessage() { return std::move(message_); }

 protected:
  std::string message_;
};

class ToolWindowCore {
 public:
  ToolWindowCore(const ToolWindowDesc& desc, std::unique_ptr<ToolWindowHook> hook);

  // Spin ranges are in the table; language texts (null: none), the hook's set-up; then ready.
  void Init(LanguageTable* languages);
  bool ready() const { return ready_; }

  void Push(const ButtonParams& p);
  // Reads the controls into p; true when a field changed. Nothing before the window is ready.
  bool Pull(ButtonParams& p);
  // The user changed control `id` (its new state is in the model already).
  void UserChanged(int id);

  // The exchange of the table's bindings alone.
  void PushBindings(const ButtonParams& p);
  bool PullBindings(ButtonParams& p);
  // Runs the rules triggered by `id`, or every rule for 0.
  void RunRules(int id = 0);
  void UpdateCaptions();

  ControlModel& model() { return model_; }
  const ControlModel& model() const { return model_; }
  const ToolWindowDesc& desc() const { return desc_; }
  ToolWindowHook& hook() { return *hook_; }
  const std::string& title() const { return title_; }
  bool Checked(int id) const { return model_.At(id).checked; }
  int Index(int id) const { return model_.At(id).index; }
  // Sets a list's stored index and its selection.
  void Select(int id, int index);
  // The text of an up-down's edit after one step up (+1) or down (-1): the edit's number, read
  // as the exchange reads it, brought into the up-down's range, stepped and held at the ends.
  std::string SteppedText(int spinId, int delta) const;

 private:
  const ToolWindowDesc& desc_;
  std::unique_ptr<ToolWindowHook> hook_;
  ControlModel model_;
  std::vector<const wg::FieldDesc*> fields_;  // per binding
  std::vector<float> lastShown_;              // per caption
  std::string title_;
  bool ready_ = false;
};

// trunc(v x scale) of a value held to 0..1 (a NaN counts as 0).
int PercentOf(float v, float scale);

}  // namespace btnforge
