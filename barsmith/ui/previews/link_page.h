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

// The page at `path` on a web view, which screen readers read as a document, under the same
// link rule; a LinkPage where no web view can be made (the player download page, which shows
// when the web view cannot play, always is one).
wxWindow* NewLocalPage(wxWindow* parent, int id, const wxPoint& pos, const wxSize& size, const wxString& path);

}  // namespace barsmith
