#pragma once
// The undo history: up to 1000 whole parameter blocks in a circular buffer.
// count: snapshots undo can reach, the current one included; redo: snapshots ahead of the
// current one that redo can reach; index: slot of the current snapshot, -1 when empty.
// count + redo never exceeds the number of slots.

#include <memory>

#include "btnforge/model/button_params.h"

namespace btnforge {

class UndoRing {
 public:
  static constexpr int kSlots = 1000;

  UndoRing();  // zeroed slots, index -1, counts 0
  UndoRing(UndoRing&&) noexcept = default;
  UndoRing& operator=(UndoRing&&) noexcept = default;

  // Stores the block as the new current snapshot unless it equals the current one. A new
  // snapshot cuts off the redo steps; past 1000 the oldest is overwritten.
  void Push(const ButtonParams& block);

  bool CanUndo() const { return count_ > 1; }
  bool CanRedo() const { return redo_ > 0; }
  // Step back or forward and copy the snapshot reached into `out`; false (nothing changed)
  // when the step is not allowed.
  bool Undo(ButtonParams& out);
  bool Redo(ButtonParams& out);

  // Index -1, counts 0; the slots stay as they are.
  void Reset();
  // Sets every slot to the block (a new document does this after Reset).
  void Fill(const ButtonParams& block);

  int Count() const { return count_; }
  int RedoCount() const { return redo_; }
  int Index() const { return index_; }
  const ButtonParams& Slot(int i) const { return slots_[static_cast<size_t>(i)]; }
  // The current snapshot; null when the ring is empty.
  const ButtonParams* Current() const { return count_ > 0 ? &slots_[static_cast<size_t>(index_)] : nullptr; }

 private:
  std::unique_ptr<ButtonParams[]> slots_;
  int count_ = 0;
  int redo_ = 0;
  int index_ = -1;
};

}  // namespace btnforge
