// Checksums of a set of renders, taken from the straightforward implementation: the fast paths
// must give the same pixels.
#include <gtest/gtest.h>

#include <cstdio>

#include "btnforge/model/button_renderer.h"
#include "btnforge/model/parallel_rows.h"
#include "common/random15.h"
#include "btnforge/model/test_blocks.h"

using namespace btnforge;
using btnforge::testing::PlainBlock;
using btnforge::testing::ReliefBlock;

namespace {

// FNV-1a: each byte is mixed in before the multiplication, so the order of bytes matters. Passing
// an earlier result as h continues the same checksum over another buffer.
uint64_t Fnv(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 0x100000001B3ull;
  return h;
}

// Covers the three planes, the size and the button's place. The order of the calls is part of the
// value, so changing it would invalidate each expected sum.
uint64_t Checksum(const RenderImage& img) {
  uint64_t h = 0xCBF29CE484222325ull;
  h = Fnv(h, img.colour.data(), img.colour.size() * sizeof(uint32_t));
  h = Fnv(h, img.coverage.data(), img.coverage.size());
  h = Fnv(h, img.shadowMask.data(), img.shadowMask.size());
  const int place[4] = {img.w, img.h, img.buttonX, img.buttonY};
  return Fnv(h, place, sizeof place);
}

struct Golden {
  const char* name;
  ButtonParams block;
  bool draft;
  bool lowColour;
  uint64_t sum;
};

// Opacity and offsets are fixed here, so the textured cases vary by block, mode, group, tile and
// render flags.
ButtonParams Textured(ButtonParams p, int mode, int group, int tile) {
  p.textureBlend = mode;
  p.textureGroup = group;
  p.textureTile = tile;
  p.textureOpacity = 0.4f;
  p.textureColumn = 13;
  p.textureRow = 50;
  return p;
}

// The two directions get different split positions, and only one is given a profile method and a
// mirror here, so mixing up the axes would change the checksum.
ButtonParams Split(ButtonParams p) {
  p.splitH = p.splitV = 1;
  p.splitPosH = 0.3f;
  p.splitPosV = 0.6f;
  p.profileMethodH = 1;
  p.borderShape = 4;
  p.mirrorH = 1;
  return p;
}

std::vector<Golden> Cases() {
  return {
      {"plain ellipse", PlainBlock(0, 150, 40), false, false, 0},
      {"relief rounded", ReliefBlock(2, 150, 40), false, false, 0},
      {"relief point", ReliefBlock(4, 97, 31), false, true, 0},
      {"relief tab draft", ReliefBlock(7, 60, 20), true, false, 0},
      {"split mirrored", Split(ReliefBlock(10, 120, 45)), false, false, 0},
      {"split draft dither", Split(ReliefBlock(5, 40, 16)), true, true, 0},
      {"texture multiply", Textured(ReliefBlock(3, 80, 30), 1, 0, 3), false, false, 0},
      {"texture mix", Textured(ReliefBlock(8, 80, 30), 2, 1, 7), false, false, 0},
      {"texture add draft", Textured(ReliefBlock(9, 30, 12), 3, 2, 1), true, false, 0},
      {"texture subtract", Textured(ReliefBlock(6, 80, 30), 4, 3, 9), false, true, 0},
      {"sharp diamond", [] { auto p = ReliefBlock(0, 200, 30); p.sharpness = 100; return p; }(), false, false, 0},
  };
}

}  // namespace

TEST(RenderGolden, ChecksumsHold) {
  // Matched to Cases() by position alone: a case inserted there needs its sum at the same index
  // here.
  const uint64_t expected[] = {
      0x511500DA7AB3FB62ull,  // plain ellipse
      0x5BF740075635BFC7ull,  // relief rounded
      0x7E1F360747A26125ull,  // relief point
      0xDD35C13FF44C3148ull,  // relief tab draft
      0x93F79A6105D0AB6Bull,  // split mirrored
      0x90DE4CB880108843ull,  // split draft dither
      0x3F7C211E6690AB9Full,  // texture multiply
      0xE858E80E86D2548Full,  // texture mix
      0xA7247296CFBA44E2ull,  // texture add draft
      0xA0906D6EEAE46C33ull,  // texture subtract
      0x52AABFF29E650D2Dull,  // sharp diamond
  };
  const std::vector<Golden> cases = Cases();
  // Stops before the loop, which indexes the expected sums by case number.
  ASSERT_EQ(cases.size(), std::size(expected));
  // One renderer across all cases, as in the program: buffers carry over between renders.
  ButtonRenderer r;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Low colour rendering draws from this shared generator. Without the reset, the sum of a
    // dithered case would depend on the cases that ran before it.
    wg::ProcessRandom().Reset();
    ASSERT_TRUE(r.Render(cases[i].block, {.draft = cases[i].draft, .lowColour = cases[i].lowColour}));
    const uint64_t sum = Checksum(r.Front());
    char hex[24];
    // The actual sum is printed in the same form as the table, so a failure message can be
    // compared with it directly.
    std::snprintf(hex, sizeof hex, "0x%016llX", static_cast<unsigned long long>(sum));
    EXPECT_EQ(sum, expected[i]) << cases[i].name << ": " << hex;
  }
}

TEST(RenderGolden, ThreadsDoNotChangeThePixelsOrTheDraws) {
  ButtonParams p = Textured(Split(ReliefBlock(2, 300, 80)), 3, 1, 4);
  p.bevelTop = p.bevelBottom = 1;
  std::vector<uint64_t> sums;
  std::vector<uint32_t> states;
  const int saved = ParallelWorkers();
  for (int workers : {1, 3, 8}) {
    SetParallelWorkers(workers);
    wg::ProcessRandom().Reset();
    // A new renderer for each worker count, so no buffers from the previous run can hide a
    // difference.
    ButtonRenderer r;
    // Low colour is on so that the render draws random numbers, which gives the state comparison
    // something to compare.
    ASSERT_TRUE(r.Render(p, {.lowColour = true}));
    sums.push_back(Checksum(r.Front()));
    // The state left behind shows how far the generator moved. A split that drew a different
    // number of values would show here even if the pixels agreed.
    states.push_back(wg::ProcessRandom().State());
  }
  SetParallelWorkers(saved);
  // The run with one worker is the reference for the other two.
  EXPECT_EQ(sums[0], sums[1]);
  EXPECT_EQ(sums[0], sums[2]);
  EXPECT_EQ(states[0], states[1]);
  EXPECT_EQ(states[0], states[2]);
}
