/*
 * Keeps the history as one index moving round a fixed ring of slots: undo and redo shift a step
 * between count_ and redo_, and a push writes the slot after the current one.
 */
#include "btnforge/model/undo_ring.h"

namespace btnforge {

namespace {
int Next(int i) { return i + 1 >= UndoRing::kSlots ? 0 : i + 1; }
int Prev(int i) { return i - 1 < 0 ? UndoRing::kSlots - 1 : i - 1; }
}  // namespace

UndoRing::UndoRing() : slots_(std::make_unique<ButtonParams[]>(kSlots)) {}

void UndoRing::Push(const ButtonParams& block) {
  if (count_ > 0) {
    // Returns before redo_ is cleared, so pushing an unchanged block after an undo keeps the redo
    // steps.
    if (slots_[static_cast<size_t>(index_)] == block) {
      return;
    }
    redo_ = 0;
    if (count_ < kSlots) {
      ++count_;
    }
  } else {
    count_ = 1;
  }
  // From the empty index -1 this gives slot 0; in a full ring it lands on the oldest snapshot.
  index_ = Next(index_);
  slots_[static_cast<size_t>(index_)] = block;
}

bool UndoRing::Undo(ButtonParams& out) {
  if (!CanUndo()) {
    return false;
  }
  index_ = Prev(index_);
  out = slots_[static_cast<size_t>(index_)];
  --count_;
  ++redo_;
  return true;
}

bool UndoRing::Redo(ButtonParams& out) {
  if (!CanRedo()) {
    return false;
  }
  index_ = Next(index_);
  out = slots_[static_cast<size_t>(index_)];
  ++count_;
  --redo_;
  return true;
}

void UndoRing::Reset() {
  index_ = -1;
  count_ = 0;
  redo_ = 0;
}

void UndoRing::Fill(const ButtonParams& block) {
  for (int i = 0; i < kSlots; ++i) {
    slots_[static_cast<size_t>(i)] = block;
  }
}

}  // namespace btnforge
