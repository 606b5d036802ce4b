// A single preview under one header: the template library's ("Template Preview", the movie
// fills the area) and the export dialog's ("Export Preview", the movie at its own size, cut to
// the area and centred on a checkerboard).
#pragma once

#include <wx/panel.h>

#include <memory>
#include <string>

#include "barsmith/app/preview_layout.h"
#include "barsmith/app/preview_update.h"
#include "barsmith/ui/grad_hdr.h"
#include "barsmith/ui/previews/web_player.h"

namespace barsmith {

class FlashWnd : public wxPanel {
 public:
  // `window` names the dialog for the accessible ids; `player` may be a view made earlier
  // (it is moved into this window), else one is made here.
  FlashWnd(wxWindow* parent, const wxRect& rect, bool exportMode, const std::string& window,
           const std::string& dataFolder, int32_t version, std::unique_ptr<WebPlayer> player = nullptr);
  ~FlashWnd() override;

  using wxPanel::Update;
  // Shows the project's bar at w x h pixels (the template preview: the whole area).
  void Update(Project& project, int w, int h);

  WebPlayer* player() const { return flash1_.get(); }
  const PxRect& area() const { return area_; }
  // Hands the player back, its view hidden out of this window (for another dialog to use while
  // it is warm).
  std::unique_ptr<WebPlayer> TakePlayer();

 private:
  void OnPaint(wxPaintEvent& e);

  GradHdr* hd1_ = nullptr;
  std::unique_ptr<WebPlayer> flash1_;
  std::unique_ptr<SinglePreview> preview_;
  bool exportMode_;
  PxRect area_;
};

}  // namespace barsmith
