// Checks of what the screen shows, made as a wait: a window's pixels are read back again and
// again until they show what the test asserts, and a check that runs out of patience tells what
// the screen showed last.
#pragma once

#include <gtest/gtest.h>
#include <wx/gdicmn.h>
#include <wx/image.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <string>

#include "common/testing/patience.h"

class wxWindow;

namespace wg::testing {

// Handles events and reads the rectangle `r` of `w`'s client area (all of it when `r` is empty)
// back from the screen until `shows` passes for what was read, or `patience` passes: the last
// result of `shows`, whose message on failure tells what the screen showed. `seen`, when given,
// receives the last picture read.
using ScreenCheck = std::function<::testing::AssertionResult(const wxImage&)>;
::testing::AssertionResult ScreenShows(wxWindow* w, const ScreenCheck& shows, wxImage* seen = nullptr,
                                       const wxRect& r = wxRect(), std::chrono::milliseconds patience = kPatience);

// Checks of single pixels of a picture for ScreenShows: a failure names every checked point
// with the colour found there and the colour wanted, so it tells what the screen showed.
class PixelChecks {
 public:
  // tolerance: how far each of red, green and blue may lie from the colour checked against.
  explicit PixelChecks(const wxImage& image, int tolerance = 0);
  // The pixel at (x, y) is `colour`; `what` names the point in the message.
  PixelChecks& Is(int x, int y, uint32_t colour, const std::string& what = "");
  // The pixel at (x, y) is something other than `colour`.
  PixelChecks& IsNot(int x, int y, uint32_t colour, const std::string& what = "");
  operator ::testing::AssertionResult() const;

 private:
  PixelChecks& Check(int x, int y, uint32_t colour, bool same, const std::string& what);

  const wxImage* image_;
  int tolerance_;
  bool ok_ = true;
  std::string said_;
};

// Whether the two colours (0xRRGGBB) differ by at most `tolerance` in each of red, green, blue.
bool NearColour(uint32_t a, uint32_t b, int tolerance);

// A colour as six hex digits, RRGGBB.
std::string HexColour(uint32_t c);

// `shown` is `wanted` pixel for pixel; else where they differ and how.
::testing::AssertionResult SamePicture(const wxImage& shown, const wxImage& wanted);

}  // namespace wg::testing
