// The local pages the dialogs show (the export summary, the player download page): they never
// navigate; http and https links open in the system browser, anything else is dropped. The
// pages are UTF-8 text: a local file is read as such, whatever its markup declares.
#pragma once

#include "barsmith/app/web_links.h"

#include <wx/html/htmlwin.h>

#include <string>

namespace barsmith {


class LinkPage : public wxHtmlWindow {
 public:
  using wxHtmlWindow::wxHtmlWindow;
  bool LoadPage(const wxString& location) override;
  // The size the loaded page takes laid out `width` pixels wide (wider where a word does not
  // fit): a box of that size shows it without scrolling.
  wxSize ContentSize(int width);
  void OnLinkClicked(const wxHtmlLinkInfo& link) override;
};

}  // namespace barsmith
