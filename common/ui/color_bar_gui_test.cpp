// The colour dialog under Xvfb, driven inside its own modal loop by synthetic keys and mouse
// events; the screen is compared with the painters' pictures.
#include "common/ui/color_bar.h"

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/frame.h>

#include <functional>

#include "common/ui/accessible.h"
#include "common/ui/gui_test_events.h"
#include "common/ui/testing/screen_checks.h"
#include "common/ui/testing/wx_test_environment.h"

namespace wg {
namespace {

const auto Mouse = testing::SendMouse;
using testing::PumpUntil;

// Replaces the text one character at a time. No events are pumped in between, so a poll tick
// cannot see a half-typed number. Works for ASCII only, as each char serves as both key code and
// Unicode character.
void Type(wxTextCtrl* edit, const char* text) {
  edit->Clear();
  for (const char* c = text; *c; ++c) {
    wxKeyEvent key(wxEVT_CHAR);
    key.m_keyCode = *c;
    key.m_uniChar = *c;
    edit->EmulateKeyPress(key);
  }
}

// The event goes up from the control to the dialog's handlers, which have run by the time this
// returns. The id must belong to an existing control, since the result of FindWindow is used
// unchecked.
void Click(wxWindow* dialog, int id) {
  wxCommandEvent e(wxEVT_BUTTON, id);
  e.SetEventObject(dialog->FindWindow(id));
  dialog->FindWindow(id)->ProcessWindowEvent(e);
}

// Runs `steps` inside the dialog's modal loop; the steps end the dialog.
int RunWith(ColorBar& bar, int n, std::function<void()> steps) {
  // Queued before RunModal blocks, so the modal loop itself runs the steps.
  bar.CallAfter([&bar, steps] {
    steps();
    // Ends a dialog that the steps left open; otherwise ShowModal would never return and the test
    // would hang.
    if (bar.IsModal()) Click(&bar, wxID_CANCEL);
  });
  return bar.RunModal(n);
}

struct Variables {
  HslColor c[3] = {{10, 200, 100}, {80, 120, 60}, {200, 30, 180}};
};

TEST(ColorBar, TypedRedAbove255AndGreyTripleTakeEffectWithinATick) {
  Variables v;
  ColorBar bar(nullptr);
  bar.AddColor("Light Source #1", &v.c[0], nullptr);
  const int result = RunWith(bar, 0, [&] {
    EXPECT_EQ(bar.GetTitle(), "Color Options...");
    EXPECT_FALSE(bar.Selector()->IsEnabled()) << "one variable: the name shows, disabled";
    EXPECT_EQ(bar.Selector()->GetStringSelection(), "Light Source #1");
    // The poll works from the whole numbers in the edits, so the expected colour is built from the
    // same texts rather than from the variable's floats.
    const wxString g = bar.Edit(1)->GetValue(), b = bar.Edit(2)->GetValue();
    Type(bar.Edit(0), "300");
    // 300 is above the channel's top, so the tick has to write 255 back into the edit.
    PumpUntil([&] { return bar.Edit(0)->GetValue() == "255"; });  // the dialog's next tick
    EXPECT_EQ(bar.Edit(0)->GetValue(), "255");
    Vector3 rgb(255, wxAtoi(g), wxAtoi(b));
    const HslColor want = RGB2HSL(rgb);
    EXPECT_EQ(v.c[0].h, want.h);
    EXPECT_EQ(v.c[0].l, want.l);
    EXPECT_EQ(bar.Swatch()->hsl().h, want.h);

    // Equal channels make a grey, which has no hue of its own; the dialog is expected to settle on
    // hue 160 with saturation 0.
    for (int i = 0; i < 3; ++i) Type(bar.Edit(i), "128");
    EXPECT_TRUE(PumpUntil([&] { return v.c[0].h == 160.0f && v.c[0].s == 0.0f; })) << v.c[0].h << " " << v.c[0].s;
    // The strip's full length stands for hue 239, so hue 160 lies at about 0.669 of it.
    EXPECT_FLOAT_EQ(bar.Strip()->position(), 160.0f / 239.0f);
    EXPECT_EQ(bar.Field()->x(), 0.0f);
    EXPECT_EQ(GetAccessibleInfo(bar.Swatch()).value, HslText(v.c[0]));
    Click(&bar, ColorBar::kOk);
  });
  EXPECT_EQ(result, wxID_OK);
  EXPECT_EQ(v.c[0].h, 160.0f) << "Ok keeps the edits";
}

TEST(ColorBar, CancelAfterEditingTwoOfThreeRestoresBothAndRedrawsEveryWindow) {
  Variables v;
  const HslColor before[3] = {v.c[0], v.c[1], v.c[2]};
  wxFrame frame(nullptr, wxID_ANY, "owner");
  frame.Show();
  ColorBar bar(&frame);
  const char* names[] = {"Foreground Color #1", "Foreground Color #2", "Background Window"};
  for (int i = 0; i < 3; ++i) bar.AddColor(names[i], &v.c[i], &frame);
  int ticks = 0;
  // This timer belongs to the frame that the dialog disables, and its ticks are counted to show
  // that it still fires during the modal loop.
  wxTimer poll(&frame);
  frame.Bind(wxEVT_TIMER, [&](wxTimerEvent&) { ++ticks; });
  poll.Start(25);
  const int result = RunWith(bar, 2, [&] {
    EXPECT_TRUE(bar.Selector()->IsEnabled());
    EXPECT_EQ(bar.Selector()->GetString(1), names[1]);
    EXPECT_EQ(bar.Selector()->GetSelection(), 2);
    EXPECT_FALSE(frame.IsEnabled()) << "every other window is disabled";
    // A hue drag: every move changes the variable.
    HueSlider* strip = bar.Strip();
    const int w = strip->GetClientSize().x;
    // The press alone sets the hue. The strip notifies the dialog synchronously, so the variable
    // can be checked on the next line.
    Mouse(strip, wxEVT_LEFT_DOWN, w / 4, 5);
    EXPECT_EQ(v.c[2].h, strip->position() * 239.0f);
    // Half the width gives the fraction 0.5, and so a hue of 119.5.
    Mouse(strip, wxEVT_MOTION, w / 2, 5);
    EXPECT_FLOAT_EQ(v.c[2].h, 0.5f * 239.0f);
    Mouse(strip, wxEVT_MOTION, -50, 5);
    EXPECT_EQ(v.c[2].h, 0.0f) << "held at the left end";
    Mouse(strip, wxEVT_LEFT_UP, -50, 5);
    EXPECT_FALSE(strip->Dragging());
    // The paint may reach the screen later than the events, so the comparison waits for it.
    EXPECT_TRUE(testing::PumpUntilDrawn(strip));
    EXPECT_TRUE(testing::ScreenShows(strip, [strip](const wxImage& shown) {
      return testing::SamePicture(shown, CanvasImage(strip->Picture()));
    })) << "the screen shows the painter's picture";

    bar.Selector()->SetSelection(0);
    // SetSelection sends no event, so one is sent by hand to make the dialog switch to variable 0.
    wxCommandEvent sel(wxEVT_CHOICE, ColorBar::kSelector);
    bar.Selector()->ProcessWindowEvent(sel);
    // A grid release before any cell was chosen changes nothing.
    Mouse(bar.Grid(), wxEVT_LEFT_DOWN, 0, 10);
    // This release is inside the grid, so the dialog is notified all the same, but chosen() is
    // still empty because the press at x 0 hit no cell.
    Mouse(bar.Grid(), wxEVT_LEFT_UP, 3, 10);
    EXPECT_EQ(v.c[0].h, before[0].h);
    const wxSize g = bar.Grid()->GetClientSize();
    Mouse(bar.Grid(), wxEVT_LEFT_DOWN, g.x / 2, g.y / 2);
    Mouse(bar.Grid(), wxEVT_LEFT_UP, g.x / 2, g.y / 2);
    EXPECT_NE(v.c[0].h, before[0].h);
    const int ticksBefore = ticks;
    PumpUntil([&] { return ticks > ticksBefore; });
    EXPECT_GT(ticks, ticksBefore) << "the owner's timers keep running";
  });
  // The steps do not close the dialog, so this result comes from the Cancel click in RunWith.
  EXPECT_EQ(result, wxID_CANCEL);
  // Variables 0 and 2 were edited and must be restored; variable 1 was not touched and must be
  // unchanged too.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(v.c[i].h, before[i].h) << i;
    EXPECT_EQ(v.c[i].s, before[i].s) << i;
    EXPECT_EQ(v.c[i].l, before[i].l) << i;
  }
  // The other windows are enabled again when the disabler in RunModal goes out of scope.
  EXPECT_TRUE(frame.IsEnabled());
}

// RunModal returns before it enters a modal loop, so no steps are needed to end it.
TEST(ColorBar, WithoutVariablesItDoesNotOpen) {
  ColorBar bar(nullptr);
  EXPECT_EQ(bar.RunModal(0), wxID_CANCEL);
  EXPECT_FALSE(bar.IsShown());
}

// The dialog is never shown here: the constructor alone must set these facts.
TEST(ColorBar, ControlsCarryStableAccessibleIdsNamesAndRoles) {
  ColorBar bar(nullptr);
  struct Case { wxWindow* w; const char* id; const char* name; AccRole role; } cases[] = {
      {bar.Strip(), "ColorBar/1006", "Hue", AccRole::Slider},
      {bar.Field(), "ColorBar/1004", "Saturation and lightness", AccRole::Slider},
      {bar.Grid(), "ColorBar/1011", "Preset colours", AccRole::PushButton},
      {bar.Swatch(), "ColorBar/1007", "Current colour", AccRole::PushButton},
      {bar.Edit(0), "ColorBar/1008", "Red", AccRole::Text},
      {bar.Edit(2), "ColorBar/1012", "Blue", AccRole::Text},
  };
  for (const auto& k : cases) {
    const AccessibleInfo info = GetAccessibleInfo(k.w);
    EXPECT_EQ(info.id, k.id);
    EXPECT_EQ(info.name, k.name);
    EXPECT_EQ(info.role, k.role) << k.id;
  }
}

}  // namespace
}  // namespace wg
