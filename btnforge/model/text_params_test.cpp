#include "btnforge/model/text_params.h"

#include <gtest/gtest.h>

#include <cstring>

namespace btnforge {
namespace {

TEST(TextParams, CaptionAndFaceAreCutAndZeroFilled) {
  TextParams t;
  std::memset(t.text, 'z', sizeof t.text);
  SetCaption(t, "your text");
  EXPECT_EQ(Caption(t), "your text");
  for (size_t i = 9; i < sizeof t.text; ++i) ASSERT_EQ(t.text[i], 0) << i;
  SetCaption(t, std::string(200, 'c'));
  EXPECT_EQ(Caption(t), std::string(98, 'c'));
  SetFaceName(t, std::string(40, 'f'));
  EXPECT_EQ(FaceName(t), std::string(31, 'f'));
  // An unterminated array is read up to its end and no further.
  std::memset(t.face, 'F', sizeof t.face);
  EXPECT_EQ(FaceName(t), std::string(34, 'F'));
}

TEST(TextParams, LabelsWriteAndRead) {
  TextParams t{};
  SetNavbarLabels(t, {"ab", "c"});
  EXPECT_EQ(std::string(t.labels, 6), std::string("ab\0c\0\0", 6));
  EXPECT_EQ(NavbarLabels(t), (std::vector<std::string>{"ab", "c"}));

  // A label reaching byte 492 is cut there; its terminator is byte 493; later ones dropped.
  SetNavbarLabels(t, {std::string(490, 'x'), "abcdef", "gone"});
  EXPECT_EQ(t.labels[489], 'x');
  EXPECT_EQ(t.labels[490], 0);
  EXPECT_EQ(std::string(t.labels + 491, 2), "ab");
  EXPECT_EQ(t.labels[493], 0);
  EXPECT_EQ(NavbarLabels(t), (std::vector<std::string>{std::string(490, 'x'), "ab"}));

  SetNavbarLabels(t, {std::string(600, 'y')});
  EXPECT_EQ(NavbarLabels(t), (std::vector<std::string>{std::string(493, 'y')}));
}

TEST(TextParams, LabelReadingStopsAtEmptyStringOrAreaEnd) {
  TextParams t{};
  std::memcpy(t.labels, "a\0\0b\0", 5);
  EXPECT_EQ(NavbarLabels(t), (std::vector<std::string>{"a"}));
  std::memset(t.labels, 0, sizeof t.labels);
  EXPECT_TRUE(NavbarLabels(t).empty());
  // A string that runs past the area is dropped and ends the list.
  std::memset(t.labels, 'q', sizeof t.labels);
  std::memcpy(t.labels, "one\0", 4);
  EXPECT_EQ(NavbarLabels(t), (std::vector<std::string>{"one"}));
}

}  // namespace
}  // namespace btnforge
