// The tool windows' owner-drawn controls under Xvfb: synthetic drags, the colour buttons'
// dialogs, and the screen against the painters' pictures.
#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/frame.h>


#include "btnforge/app/controls/list_items_paint.h"
#include "btnforge/model/texture_maps.h"
#include "btnforge/ui/controls/color_buttons.h"
#include "btnforge/ui/controls/preview_lists.h"
#include "btnforge/ui/controls/tool_sliders.h"
#include "common/ui/accessible.h"
#include "common/ui/color_bar.h"
#include "common/ui/gui_test_events.h"
#include "common/ui/testing/screen_checks.h"
#include "common/ui/testing/wx_test_environment.h"

namespace btnforge {
namespace {

using wg::testing::SamePicture;
using wg::testing::ScreenShows;
const auto Mouse = wg::testing::SendMouse;
using wg::testing::PumpUntilDrawn;

// A shown top-level frame for one test. Controls created with new become its children, and wx
// deletes them with it.
struct Window {
  wxFrame frame{nullptr, wxID_ANY, "tool", wxDefaultPosition, wxSize(400, 300)};
  Window() { frame.Show(); }
};

TEST(ToolControls, SlidersFollowDragsHeldAtTheEndsAndShowThePaintersPicture) {
  Window win;
  auto* marker = new MarkerSlider(&win.frame, 1101, {10, 10}, {110, 14}, "Borders/1101", "Border width");
  auto* gradient = new GradientSlider(&win.frame, 1190, {10, 40}, {200, 21}, "QuickColors/1190", "Hue");
  auto* pad = new OffsetPad(&win.frame, 1105, {10, 70}, {60, 60}, "Shadow/1105", "Offset");
  // On the screen, where a press can take the pointer.
  EXPECT_TRUE(PumpUntilDrawn(&win.frame));
  // Starts a drag on all three controls at a point away from their origin, so a control that moved
  // on the press would show a non-zero value.
  for (wg::PaintedControl* c : std::initializer_list<wg::PaintedControl*>{marker, gradient, pad}) {
    Mouse(c, wxEVT_LEFT_DOWN, 30, 5);
  }
  EXPECT_EQ(marker->value(), 0.0f) << "a press alone leaves the value";
  EXPECT_EQ(gradient->position(), 0.0f);
  // The widths are 110 and 200, so x = 55 gives 55 / 110 = 0.5 and 55 / 200 = 0.275. The points
  // -40 and 900 lie outside and must be held at 0 and 1.
  struct Step { int x; float marker, gradient; } steps[] = {{55, 0.5f, 0.275f}, {-40, 0.0f, 0.0f}, {900, 1.0f, 1.0f}};
  for (const auto& s : steps) {
    Mouse(marker, wxEVT_MOTION, s.x, 5);
    Mouse(gradient, wxEVT_MOTION, s.x, 5);
    EXPECT_FLOAT_EQ(marker->value(), s.marker) << s.x;
    EXPECT_FLOAT_EQ(gradient->position(), s.gradient) << s.x;
  }
  Mouse(pad, wxEVT_MOTION, 60, 60);
  EXPECT_EQ(pad->x(), 1.0f);
  for (wg::PaintedControl* c : std::initializer_list<wg::PaintedControl*>{marker, gradient, pad}) {
    Mouse(c, wxEVT_LEFT_UP, 900, 900);
    EXPECT_FALSE(c->Dragging()) << "a release outside ends the drag";
  }
  // If the drag were still on, x = 55 would bring the marker back to 0.5; it must stay at the 1
  // left by the last step.
  Mouse(marker, wxEVT_MOTION, 55, 5);
  EXPECT_EQ(marker->value(), 1.0f) << "no drag after the release";
  EXPECT_EQ(wg::GetAccessibleInfo(marker).value, "1");
  // Makes the screen comparison below cover the disabled look as well.
  marker->Disable();
  // GradientSlider stores a dragged position without redrawing, so the screen would still show the
  // old one without this.
  gradient->Refresh();
  EXPECT_TRUE(PumpUntilDrawn(&win.frame));
  for (wg::PaintedControl* c : std::initializer_list<wg::PaintedControl*>{marker, gradient, pad}) {
    EXPECT_TRUE(ScreenShows(c, [c](const wxImage& shown) { return SamePicture(shown, wg::CanvasImage(c->Picture())); }))
        << c->GetId();
  }
}

// Answers at once with a fixed colour, or with nothing to play a cancel, so no native dialog
// opens.
class StubChooser : public ColourChooser {
 public:
  explicit StubChooser(std::optional<wg::ColorRef> answer) : answer_(answer) {}
  std::optional<wg::ColorRef> Choose(wxWindow*, wg::ColorRef) override { return answer_; }

 private:
  std::optional<wg::ColorRef> answer_;
};

TEST(ToolControls, ColourButtonsTakeTheChoiceAndCancelRestores) {
  Window win;
  auto* rgb = new ColorButton(&win.frame, 1003, {10, 10}, {40, 20}, "Image/1003", "Background");
  rgb->SetColor(0x112233);
  rgb->SetChooser(std::make_unique<StubChooser>(std::nullopt));
  rgb->Click();
  EXPECT_EQ(rgb->color(), 0x112233u);
  rgb->SetChooser(std::make_unique<StubChooser>(0x445566));
  // The cancel above went through Click(); this one goes through the mouse handlers, so both ways
  // into OnClick are covered.
  Mouse(rgb, wxEVT_LEFT_DOWN, 5, 5);
  Mouse(rgb, wxEVT_LEFT_UP, 5, 5);
  EXPECT_EQ(rgb->color(), 0x445566u);

  auto* hsl = new HslColorButton(&win.frame, 1014, {10, 40}, {40, 20}, "Lighting/1014", "Light Source #1");
  hsl->SetCaption("Light Source #1");
  hsl->SetColor(20, 200, 100);
  // Queued before Click() blocks in the modal loop, so the steps run inside that loop while the
  // dialog is open.
  hsl->CallAfter([hsl] {
    // The dialog is local to Click(), so the test reaches it through its hue strip's window id and
    // takes the top-level parent.
    auto* bar = dynamic_cast<wg::ColorBar*>(wxGetTopLevelParent(wxWindow::FindWindowById(wg::ColorBar::kHueStrip)));
    ASSERT_NE(bar, nullptr);
    Mouse(bar->Strip(), wxEVT_LEFT_DOWN, 30, 5);
    Mouse(bar->Strip(), wxEVT_LEFT_UP, 30, 5);
    // Checked before the cancel: the edit must already be in the button's own colour, otherwise
    // the restore check after Click() would prove nothing.
    EXPECT_NE(hsl->hsl().h, 20.0f) << "the button's colour follows the dialog";
    // Ends the modal loop, which lets Click() return on the test's main path.
    wxCommandEvent cancel(wxEVT_BUTTON, wxID_CANCEL);
    bar->FindWindow(wxID_CANCEL)->ProcessWindowEvent(cancel);
  });
  EXPECT_EQ(hsl->Click(), wxID_CANCEL);
  EXPECT_EQ(hsl->hsl().h, 20.0f) << "Cancel restores the colour the button had";

  hsl->Disable();
  EXPECT_TRUE(PumpUntilDrawn(hsl));
  EXPECT_TRUE(ScreenShows(hsl, [hsl](const wxImage& shown) { return SamePicture(shown, wg::CanvasImage(hsl->Picture())); }));
}

TEST(ToolControls, PreviewListsDrawTheirSourcesAndReportSelection) {
  Window win;
  const ShapeStrips strips = BuildShapeStrips();
  auto* shapes = new ShapeListBox(&win.frame, 1030, {10, 10}, {170, 200}, "Shape/1030", "Shape");
  for (int n = 1; n <= 11; ++n) shapes->AddItem(n);
  // Index 10 is shape 11. The point lies inside the preview, so it stays white just because no
  // strips are set yet.
  EXPECT_EQ(shapes->ItemPicture(10, 160).At(30, 20), 0xFFFFFFu) << "nothing without the strips";
  shapes->SetStrips(&strips.normal, &strips.selected);
  const wg::PixelCanvas last = shapes->ItemPicture(10, 160);
  // The preview starts at (25, 15) in the item. Shape 11 begins at x = 1000 in the strip, so item
  // point (75, 27) shows strip point (1050, 12).
  EXPECT_EQ(last.At(25 + 50, 15 + 12), strips.normal.At(1050, 12));
  int events = 0;
  shapes->Bind(wxEVT_LISTBOX, [&](wxCommandEvent& e) { ++events; e.Skip(); });
  // Must send no event, so the single event counted below is the one the test sends by hand.
  shapes->SetSelection(0);
  wxCommandEvent sel(wxEVT_LISTBOX, 1030);
  sel.SetInt(0);
  shapes->ProcessWindowEvent(sel);
  EXPECT_EQ(events, 1);
  // Index 0 holds shape number 1, and the number is what is reported.
  EXPECT_EQ(wg::GetAccessibleInfo(shapes).value, "1");
  EXPECT_TRUE(PumpUntilDrawn(shapes));
  // The client width leaves out the border and scrollbar, and is the width the cell paints at.
  const int width = shapes->GetClientSize().x;
  // Limited to the first item's rectangle, as the expected picture is of that item alone.
  EXPECT_TRUE(ScreenShows(
      shapes, [&](const wxImage& shown) { return SamePicture(shown, wg::CanvasImage(shapes->ItemPicture(0, width))); },
      nullptr, wxRect(0, 0, width, kShapeItemHeight)));

  auto* textures = new TextureListBox(&win.frame, 1040, {200, 10}, {120, 200}, "Texture/1040", "Texture");
  const auto maps = BuiltInTextureMaps();
  for (int n = 1; n <= 10; ++n) textures->AddItem(n);
  // One group's map takes 64 x 640 = 40960 bytes; this picks the group at index 3.
  textures->SetTextureMap({maps.data() + 3 * 40960, 40960});
  // Index 2 is the third 64-pixel tile, so its point (3, 3) is at row 2 * 64 + 3 = 131, column 3.
  // The item draws the tile from (20, 5), and the byte appears as grey.
  const uint32_t g = maps[3 * 40960 + (2 * 64 + 3) * 64 + 3];
  EXPECT_EQ(textures->ItemPicture(2, 100).At(20 + 3, 5 + 3), wg::PackRgbBytes(g, g, g));
}

}  // namespace
}  // namespace btnforge
