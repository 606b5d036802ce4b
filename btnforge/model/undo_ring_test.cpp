/*
 * Checks the undo ring's counters, slot positions and returned blocks through its public calls.
 * Each test pushes blocks numbered by their width, so the width read back tells which push a slot
 * or an undo came from. Until the ring is reset, push n lands in slot (n - 1) % 1000 if no undo
 * came before it.
 */
#include "btnforge/model/undo_ring.h"

#include <gtest/gtest.h>

namespace btnforge {
namespace {

ButtonParams Block(int n) {
  ButtonParams p{};
  p.width = n;
  return p;
}

TEST(UndoRing, FirstPushAfterResetTakesSlotZero) {
  UndoRing ring;
  EXPECT_EQ(ring.Index(), -1);
  EXPECT_EQ(ring.Current(), nullptr);
  ring.Push(Block(1));
  EXPECT_EQ(ring.Index(), 0);
  EXPECT_EQ(ring.Count(), 1);
  EXPECT_FALSE(ring.CanUndo());
  // A width that was never pushed shows that the refused undo leaves the output untouched.
  ButtonParams out = Block(9);
  EXPECT_FALSE(ring.Undo(out));
  EXPECT_EQ(out.width, 9);
}

TEST(UndoRing, EqualBlockChangesNothing) {
  UndoRing ring;
  for (int i = 1; i <= 5; ++i) ring.Push(Block(i));
  ButtonParams out{};
  ASSERT_TRUE(ring.Undo(out));
  EXPECT_EQ(out.width, 4);
  ring.Push(Block(4));  // equals the current snapshot
  EXPECT_EQ(ring.Count(), 4);
  EXPECT_EQ(ring.RedoCount(), 1);
  // Block 5 went into slot 4, and the undo moved back to slot 3, where the equal push stays.
  EXPECT_EQ(ring.Index(), 3);
}

TEST(UndoRing, WrapsAfterThousandAndAllowsNineHundredNinetyNineUndos) {
  UndoRing ring;
  for (int i = 1; i <= 1001; ++i) ring.Push(Block(i));
  EXPECT_EQ(ring.Count(), 1000);
  EXPECT_EQ(ring.Index(), 0);
  EXPECT_EQ(ring.Slot(0).width, 1001);
  ButtonParams out{};
  int undos = 0;
  while (ring.Undo(out)) ++undos;
  // One less than the count, because the last snapshot left is the current one and has nothing
  // before it.
  EXPECT_EQ(undos, 999);
  EXPECT_EQ(out.width, 2);  // the first block was overwritten
  EXPECT_EQ(ring.RedoCount(), 999);
  int redos = 0;
  while (ring.Redo(out)) ++redos;
  EXPECT_EQ(redos, 999);
  EXPECT_EQ(out.width, 1001);
}

TEST(UndoRing, PushAfterUndosCutsRedo) {
  UndoRing ring;
  for (int i = 1; i <= 10; ++i) ring.Push(Block(i));
  ButtonParams out{};
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(ring.Undo(out));
  EXPECT_EQ(out.width, 7);
  EXPECT_TRUE(ring.CanRedo());
  const int slotAfter = ring.Index() + 1;
  ring.Push(Block(77));
  EXPECT_EQ(ring.RedoCount(), 0);
  // Three undos leave 7 reachable snapshots, and the push adds one: 8.
  EXPECT_EQ(ring.Count(), 10 - 2);
  EXPECT_EQ(ring.Index(), slotAfter);
  EXPECT_EQ(ring.Slot(slotAfter).width, 77);
  EXPECT_FALSE(ring.Redo(out));
}

TEST(UndoRing, UndoWrapsBelowSlotZero) {
  UndoRing ring;
  for (int i = 1; i <= 1002; ++i) ring.Push(Block(i));  // current at slot 1
  ButtonParams out{};
  ASSERT_TRUE(ring.Undo(out));
  ASSERT_TRUE(ring.Undo(out));
  ASSERT_TRUE(ring.Undo(out));
  // The index goes from 1 to 0, then wraps to 999 and ends at 998, which still holds block 999.
  EXPECT_EQ(ring.Index(), 998);
  EXPECT_EQ(out.width, 999);
}

TEST(UndoRing, ResetKeepsSlotsAndFillSetsThemAll) {
  UndoRing ring;
  ring.Push(Block(3));
  ring.Push(Block(4));
  ring.Reset();
  EXPECT_EQ(ring.Count(), 0);
  EXPECT_EQ(ring.RedoCount(), 0);
  EXPECT_EQ(ring.Index(), -1);
  // The second push used slot 1, and its content outlives the reset because only the counters are
  // cleared.
  EXPECT_EQ(ring.Slot(1).width, 4);
  ring.Fill(Block(8));
  EXPECT_EQ(ring.Slot(0).width, 8);
  EXPECT_EQ(ring.Slot(999).width, 8);
}

}  // namespace
}  // namespace btnforge
