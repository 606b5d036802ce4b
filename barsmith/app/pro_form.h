// The form builder: one generic Build reads a form's table of rows. The first Build makes the
// windows through the form's port and lays them out in rows; every later Build only rebinds
// each control to the field of the current bound record, checking that the field's kind fits
// the row (a mismatch is reported and the control is left unbound). Refresh copies the bound
// fields into the controls, Poll copies the controls back and reports a change.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "barsmith/app/form_port.h"
#include "barsmith/app/form_rows.h"
#include "common/field_desc.h"

namespace barsmith {

// The control id the next created window receives; 2000 at start, shared by every form so
// ids are unique in the program (and stay below the toolkit's own ids).
int& cur_id();
inline constexpr int kFirstControlId = 2000;

// Dialog units to pixels on the fixed base of the forms (4 horizontal units are 6 pixels,
// 8 vertical units 13), rounded half away from zero.
int DluX(int dlu);
int DluY(int dlu);

// A number as an edit shows it: blanks, an optional '-', digits and nothing after; anything
// else (or a number beyond 32 bits) reads 0.
int32_t ParseDlgInt(std::string_view text);
// Line breaks between the project (CR LF) and the toolkit's edits (LF).
std::string ToToolkitLines(std::string_view text);
std::string ToProjectLines(std::string_view text);

struct ControlDescriptor {
  const char* kind = "";  // "sstat", "combo", ...
  const char* key = "";
  int id = 0;
  int labelid = 0;
  int extraid = 0;
  int min = 0;  // nbedit and slider: the range; sedit: the buffer size
  int max = 0;
  int32_t* ivar = nullptr;
  char* cvar = nullptr;
  std::string* svar = nullptr;
  const FormRow* row = nullptr;
  const wg::FieldDesc* field = nullptr;  // the bound field's description, found at the first Build
};

// A record the form edits: its address and its field descriptions.
struct BoundRecord {
  void* record = nullptr;
  std::span<const wg::FieldDesc> fields;
};

class ProForm {
 public:
  static constexpr int kSources = 4;

  ProForm(std::string name, std::span<const FormRow> rows);
  virtual ~ProForm() = default;
  ProForm(const ProForm&) = delete;
  ProForm& operator=(const ProForm&) = delete;

  // The form's name ("TextForm"), the first part of its controls' accessible ids.
  const std::string& Name() const { return name_; }

  // Sets the record of `source` (the owner does so before Create and before every sweep).
  void SetObject(int source, void* record, std::span<const wg::FieldDesc> fields);
  void SetObject(void* record, std::span<const wg::FieldDesc> fields) { SetObject(0, record, fields); }
  void* Object(int source = 0) const { return source >= 0 && source < kSources ? obj_[static_cast<size_t>(source)].record : nullptr; }

  // Makes the windows through `port` and refreshes them from the bound records.
  void Create(FormPort& port);
  bool Built() const { return built_; }

  // The table's walk: makes everything on the first call, rebinds on later ones.
  void Build();
  // Fields into controls; returns the number of descriptors (0 before Create).
  int Refresh(int fromRefresh);
  // Controls into fields; 1 when a value changed or a refresh happened since the last poll.
  int Poll();
  // A list's selection changed (by the user) or a button was clicked. True when handled.
  bool OnSelection(int id);
  bool OnClick(int id);

  // Lookups.
  const ControlDescriptor* FindControl(std::string_view key) const;
  static bool NameInList(const ControlDescriptor& d, std::string_view keys);
  static std::vector<std::string_view> SplitNames(std::string_view keys);
  void EnableByNames(std::string_view keys, bool enable);

  std::span<const ControlDescriptor> Descriptors() const { return desc_; }
  std::span<const WindowPlan> Windows() const { return windows_; }
  FormPort* Port() const { return port_; }
  int Height() const { return height_; }

  // Layout metrics in pixels.
  int mgap() const { return mgap_; }
  int mrow() const { return mrow_; }

 protected:
  // A control's value was set by a refresh (fromRefresh 1) or changed by the user (0).
  virtual void OnChange(const ControlDescriptor&, int /*fromRefresh*/) {}
  // Reports a failed condition (the program's failure report).
  void Fail(const char* expression) const;

 private:
  void Declare(const FormRow& row);
  void Bind(ControlDescriptor& d);
  void NextRow(int n);
  int AddLabel(const std::string& text, int placement, FormSize* size);
  int AddWindow(WindowPlan plan);
  void AlignGroup(std::string_view keys);
  // Moves window `index` to `rect`, and the windows made after it in its row by as much as
  // its right edge moved.
  void Widen(size_t index, const FormRect& rect);
  void RefreshOne(ControlDescriptor& d, int fromRefresh);
  bool PollOne(ControlDescriptor& d);
  void StoreSelection(ControlDescriptor& d, int sel);

  std::string name_;
  std::span<const FormRow> rows_;
  std::array<BoundRecord, kSources> obj_{};
  FormPort* port_ = nullptr;
  std::vector<ControlDescriptor> desc_;
  std::vector<WindowPlan> windows_;
  std::vector<int> windowRow_;  // the row each window was made in, parallel to windows_
  bool built_ = false;
  bool pending_ = false;
  int curx_ = 0, cury_ = 0, rowh_ = 0, height_ = 0, row_ = 0;
  int mgap_ = 0, mrow_ = 0, mlabel_ = 0, mhdr_ = 0, mcheck_ = 0;
};

}  // namespace barsmith
