/*
 * Turns pixels read back from the screen into test results that explain themselves. ScreenShows
 * handles events and grabs the window until the caller's check passes or patience runs out.
 * PixelChecks and SamePicture each judge one picture and put the colours they found into the
 * message. Colours are 0xRRGGBB integers throughout.
 */
#include "common/ui/testing/screen_checks.h"

#include <wx/window.h>

#include <cstdio>
#include <cstdlib>

#include "common/ui/gui_test_events.h"
#include "common/ui/testing/wx_test_environment.h"

namespace wg::testing {

::testing::AssertionResult ScreenShows(wxWindow* w, const ScreenCheck& shows, wxImage* seen, const wxRect& r,
                                       std::chrono::milliseconds patience) {
  ::testing::AssertionResult last = ::testing::AssertionFailure() << "nothing read from the screen";
  wxImage picture;
  PumpUntil(
      [&] {
        // Both variables are overwritten on each try, so after the wait they hold the last
        // attempt, passed or failed.
        picture = r.IsEmpty() ? GrabClient(w) : GrabClient(w, r);
        last = shows(picture);
        return bool(last);
      },
      patience);
  if (seen) *seen = picture;
  if (last) return last;
  return ::testing::AssertionFailure() << "after " << std::chrono::duration<double>(patience).count()
                                       << " s the screen still shows: " << last.message();
}

bool NearColour(uint32_t a, uint32_t b, int tolerance) {
  // Compares blue, green and red in turn, as signed ints so that a negative difference cannot
  // wrap. With tolerance 2, 0x102030 matches 0x122030 but not 0x132030, whose red is 3 away.
  for (int shift : {0, 8, 16})
    if (std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)) > tolerance) return false;
  return true;
}

std::string HexColour(uint32_t c) {
  char text[8];
  std::snprintf(text, sizeof text, "%06X", c & 0xFFFFFFu);
  return text;
}

// Only the address is kept, so the image must outlive this object.
PixelChecks::PixelChecks(const wxImage& image, int tolerance) : image_(&image), tolerance_(tolerance) {}

PixelChecks& PixelChecks::Is(int x, int y, uint32_t colour, const std::string& what) {
  return Check(x, y, colour, true, what);
}

PixelChecks& PixelChecks::IsNot(int x, int y, uint32_t colour, const std::string& what) {
  return Check(x, y, colour, false, what);
}

// Each call adds its finding to said_, and one failure sticks in ok_: later points that hold
// cannot clear it.
PixelChecks& PixelChecks::Check(int x, int y, uint32_t colour, bool same, const std::string& what) {
  if (!said_.empty()) said_ += "; ";
  said_ += (what.empty() ? "" : what + " ") + "(" + std::to_string(x) + "," + std::to_string(y) + ") ";
  // A point outside the picture fails IsNot as well as Is, and returns before any pixel is read.
  if (x < 0 || y < 0 || x >= image_->GetWidth() || y >= image_->GetHeight()) {
    ok_ = false;
    said_ += "outside the " + std::to_string(image_->GetWidth()) + "x" + std::to_string(image_->GetHeight()) + " picture";
    return *this;
  }
  const uint32_t found = PixelAt(*image_, x, y);
  const bool held = NearColour(found, colour, tolerance_) == same;
  ok_ = ok_ && held;
  said_ += HexColour(found) + (same ? ", want " : ", want not ") + HexColour(colour) + (held ? "" : " (wrong)");
  return *this;
}

PixelChecks::operator ::testing::AssertionResult() const {
  return (ok_ ? ::testing::AssertionSuccess() : ::testing::AssertionFailure()) << said_;
}

::testing::AssertionResult SamePicture(const wxImage& shown, const wxImage& wanted) {
  // Sizes are compared first because the loops below use the same coordinates in both pictures.
  if (shown.GetSize() != wanted.GetSize())
    return ::testing::AssertionFailure() << shown.GetWidth() << "x" << shown.GetHeight() << ", want "
                                         << wanted.GetWidth() << "x" << wanted.GetHeight();
  if (SameImage(shown, wanted)) return ::testing::AssertionSuccess();
  int differing = 0, firstX = -1, firstY = -1;
  for (int y = 0; y < shown.GetHeight(); ++y) {
    for (int x = 0; x < shown.GetWidth(); ++x) {
      if (PixelAt(shown, x, y) == PixelAt(wanted, x, y)) continue;
      // True only at the first mismatch, which in this scan is the leftmost one of the topmost
      // differing row.
      if (differing++ == 0) firstX = x, firstY = y;
    }
  }
  return ::testing::AssertionFailure() << differing << " pixels differ, the first at (" << firstX << "," << firstY
                                       << ") " << HexColour(PixelAt(shown, firstX, firstY)) << ", want "
                                       << HexColour(PixelAt(wanted, firstX, firstY));
}

}  // namespace wg::testing
