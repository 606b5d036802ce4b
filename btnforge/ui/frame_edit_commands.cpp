// The frame's commands that act on the picture and the lights: Copy Image, the light nudges
// (keys only) and the colour dialog over the tool windows' colour buttons.
#include <wx/clipbrd.h>
#include <wx/log.h>
#include <wx/utils.h>

#include <array>
#include <memory>

#include "btnforge/app/button_engine.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/light_commands.h"
#include "btnforge/model/button_params.h"
#include "btnforge/model/composite.h"
#include "btnforge/ui/controls/color_buttons.h"
#include "btnforge/ui/main_frame.h"
#include "btnforge/ui/packed_image.h"
#include "btnforge/ui/png_picture_data.h"
#include "btnforge/ui/tool_color_buttons.h"
#include "common/ui/color_bar.h"

namespace btnforge {

wxImage CMainFrame::ComposeCopyImage() const {
  ComposedImage composed;
  if (!engine_->renderer.Front().Compose(composed, engine_->text, false)) return wxImage();
  return PackedPixelsToImage(composed.pixels, composed.width, composed.height);
}

void CMainFrame::OnCopyImage() {
  wxBusyCursor wait;  // ends on every way out
  wxLogNull quiet;    // a failure copies nothing and says nothing
  auto data = std::make_unique<PngPictureData>();
  if (!data->SetPicture(ComposeCopyImage())) return;
  if (!wxTheClipboard->Open()) return;
  wxTheClipboard->Clear();
  const bool placed = wxTheClipboard->SetData(data.release());
  wxTheClipboard->Close();
  // Hands the picture to a running clipboard manager, so it stays after the program ends.
  if (placed) wxTheClipboard->Flush();
}

void CMainFrame::OnNudgeLight(int command) {
  ButtonParams& params = doc_->Params();
  if (!NudgeLight(params, command, nudgeStep_)) return;
  polling_.tools().Push(ToolGroup::Lighting, params);
  doc_->MarkModified();
  RenderNow();
}

HslColorButton* CMainFrame::ColorButtonOf(int entry) const {
  return colorButtons_ ? colorButtons_->ColorButton(entry) : nullptr;
}

bool CMainFrame::CanEditObjectColor(int entry) {
  return ColorButtonOf(entry) && ColorEntryEnabled(doc_->Params(), entry);
}

void CMainFrame::EditObjectColor(int entry) {
  std::array<HslColorButton*, kColorEntryCount> buttons{};
  for (int k = 0; k < kColorEntryCount; ++k) {
    buttons[k] = ColorButtonOf(k);
    if (!buttons[k]) return;
  }
  // The dialog edits the buttons; the polling step carries them into the document, so the
  // view follows every change while the dialog is open.
  wg::ColorBar dialog(this);
  for (int k = 0; k < kColorEntryCount; ++k) dialog.AddColor(ColorEntryName(k), &buttons[k]->hsl(), buttons[k]);
  dialog.RunModal(entry);
}

}  // namespace btnforge
