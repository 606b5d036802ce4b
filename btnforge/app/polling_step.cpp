/*
 * Carries one timer tick between the document and the tool windows. With sync flag 1 the
 * parameters are first pushed into the windows; unless the flag is -1, the windows are then read
 * back and the results decide whether the text layer, the button or both are drawn again. Pulls
 * come before drawing, so a tick draws the values it has just read.
 */
#include "btnforge/app/polling_step.h"

#include <initializer_list>

namespace btnforge {

void PollingStep::Run(int timerId, PollDocument* doc) {
  if (suspended_ > 0 || !doc) return;
  {
    if (frame_->TakeUnshownPicture()) frame_->UpdateViews();
    ButtonParams& p = doc->Params();
    const int sync = doc->SyncFlag();
    if (sync == 1) {
      for (ToolGroup g : {ToolGroup::Image, ToolGroup::Lighting, ToolGroup::Text, ToolGroup::Deformation,
                          ToolGroup::Material, ToolGroup::Shape, ToolGroup::Borders, ToolGroup::Shadow,
                          ToolGroup::Texture}) {
        tools_->Push(g, p);
      }
      tools_->QuickColorsCollect(p);
    }
    if (sync != -1) {
      bool colourChanged = false;
      bool textChanged = false;
      const bool lighting = tools_->Pull(ToolGroup::Lighting, p, colourChanged);
      // Any lighting change counts as a colour change, so Quick Colors takes new start values.
      colourChanged = colourChanged || lighting;
      bool textShadow = false, shadow = false;
      tools_->PullShadow(p, textShadow, shadow, colourChanged);
      textChanged = textShadow;
      // Pull stands on the left of || so that the Text window is read even when the text shadow
      // has already changed.
      textChanged = tools_->Pull(ToolGroup::Text, p, colourChanged) || textChanged;
      const bool deformation = tools_->Pull(ToolGroup::Deformation, p, colourChanged);
      const bool material = tools_->Pull(ToolGroup::Material, p, colourChanged);
      const bool borders = tools_->Pull(ToolGroup::Borders, p, colourChanged);
      const bool shape = tools_->Pull(ToolGroup::Shape, p, colourChanged);
      const bool texture = tools_->Pull(ToolGroup::Texture, p, colourChanged);
      // Start values are renewed before the shifts are applied to them.
      if (colourChanged) tools_->QuickColorsCollect(p);
      const bool quick = tools_->QuickColorsApply(p);
      if (quick) {
        // The shift recoloured the text and its shadow: the text layer is drawn again.
        textChanged = true;
        tools_->Push(ToolGroup::Material, p);
        tools_->Push(ToolGroup::Lighting, p);
        tools_->Push(ToolGroup::Text, p);
        tools_->Push(ToolGroup::Shadow, p);
      }
      if (textChanged || sync == 1) {
        // With sync 1 the drawing only shows pushed parameters, which is no edit.
        if (sync == 0) doc->MarkModified();
        frame_->RenderText(p);
        frame_->UpdateViews();
      }
      int width = 0, height = 0;
      frame_->MeasureLabels(p, width, height);
      const bool image = tools_->PullImage(p, width, height);
      if (shadow || deformation || lighting || material || borders || shape || texture || quick || image ||
          sync == 1) {
        if (sync == 0) doc->MarkModified();
        frame_->RenderButton(p);
      }
      if (timerId == kSlowTimer) doc->PushUndoSnapshot();
      // Cleared last, after the redraws that a push asks for; -1 never gets here and stays.
      doc->SetSyncFlag(0);
    }
  }
  if (timerId == kSlowTimer) {
    // The counter starts at 1, so the first slow tick that gets this far shows the splash and
    // later ones do not.
    if (splashCounter_++ == 1) frame_->ShowStartSplash();
  }
}

}  // namespace btnforge
