// The main window's preview panel: "Button/NavBar View" over a player of the whole bar on the
// project's background, "Current Layer View" over a 100-pixel player of the current layer on
// the button face. The players are made with the panel, so the player compiles while the
// splash shows; without a usable player the panel shows its headers only.
#pragma once

#include <wx/panel.h>

#include <memory>
#include <string>

#include "barsmith/app/preview_update.h"
#include "barsmith/ui/grad_hdr.h"
#include "barsmith/ui/previews/web_player.h"

namespace barsmith {

class FlashOut : public wxPanel {
 public:
  // `version` is the player check's (the players are made only when it is 8 or more).
  FlashOut(wxWindow* parent, const wxRect& rect, const std::string& dataFolder, int32_t version);
  ~FlashOut() override;

  using wxPanel::Update;
  // Shows the project after a counted change; `page` is the main window's page.
  void Update(Project& project, int page);

  WebPlayer* upper() const { return flash1_.get(); }
  WebPlayer* lower() const { return flash2_.get(); }
  GradHdr* header(int n) const { return n == 0 ? hd1_ : hd2_; }

 private:
  void Layout(int cx, int cy);
  void OnSize(wxSizeEvent& e);
  void OnPaint(wxPaintEvent& e);

  GradHdr* hd1_ = nullptr;
  GradHdr* hd2_ = nullptr;
  std::unique_ptr<WebPlayer> flash1_, flash2_;
  std::unique_ptr<PanelPreviews> previews_;
  bool initDone_ = false;
};

// The system's button face as 0xRRGGBB.
uint32_t ButtonFaceRgb();
// The 12-point header font of the previews.
wxFont PreviewHeaderFont();

}  // namespace barsmith
