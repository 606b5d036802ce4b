// The mouse-over page: the effect block's frame rate, frame counts and animated properties,
// the times they take, and the effect presets of the data folder (saved and reloaded here).
#pragma once

#include <span>
#include <string>
#include <vector>

#include "barsmith/app/effect_list.h"
#include "barsmith/app/form_rules.h"
#include "barsmith/app/page_host.h"
#include "barsmith/app/pro_form.h"

namespace barsmith {

std::span<const EnableRule> MoFormEnableRules();

namespace detail {
// The preset list and the rows, made before the form that reads them.
struct MoFormRows {
  explicit MoFormRows(const std::string& folder);
  std::string folder;
  std::vector<EffectPreset> presets;
  std::vector<const char*> items;
  std::vector<FormRow> rows;
};
}  // namespace detail

class MoForm : private detail::MoFormRows, public ProForm {
 public:
  // `folder` ends with '/'; its presets are read here, once.
  MoForm(PageHost& host, const std::string& folder);

  const std::vector<EffectPreset>& effectList() const { return presets; }
  const std::string& effectName() const { return name_; }
  bool loaded() const { return loaded_; }
  int32_t tover() const { return times_.tover; }
  int32_t tout() const { return times_.tout; }

 protected:
  void OnChange(const ControlDescriptor& d, int fromRefresh) override;

 private:
  void Save();
  void Load(const ControlDescriptor& selector);

  struct Times {
    int32_t tover = 0;
    int32_t tout = 0;
  };
  PageHost& host_;
  std::string name_;
  Times times_;
  bool loaded_ = false;
};

}  // namespace barsmith
