#include "btnforge/model/button_params.h"

#include <gtest/gtest.h>

namespace btnforge {
namespace {

TEST(ButtonParams, ZeroedAndComparedWordForWord) {
  ButtonParams a{};
  ButtonParams b{};
  EXPECT_TRUE(a == b);
  const auto* bytes = reinterpret_cast<const unsigned char*>(&a);
  for (size_t i = 0; i < sizeof a; ++i) {
    ASSERT_EQ(bytes[i], 0) << i;
  }
  b.textShadow.blur = -0.0f;  // equal as a float, different as a word
  EXPECT_FALSE(a == b);
  b = a;
  b.text.face[33] = 'x';
  EXPECT_TRUE(a != b);
}

}  // namespace
}  // namespace btnforge
