/*
 * Asks the user through a message box or, when a log file is named in the environment, records the
 * text and works out the answer without a window.
 */
#include "common/ui/message_box.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace wg {
namespace {

int g_count = 0;

int LoggedAnswer(long style) {
  const char* answer = std::getenv("WG_MESSAGE_ANSWER");
  const bool yesNo = (style & wxYES_NO) != 0;
  if (answer) {
    // An answer counts when the style has that button: "no" for a plain OK box falls through to
    // wxOK.
    if (std::strcmp(answer, "no") == 0 && yesNo) return wxNO;
    if (std::strcmp(answer, "cancel") == 0 && (style & wxCANCEL)) return wxCANCEL;
    if (std::strcmp(answer, "yes") == 0 && yesNo) return wxYES;
  }
  return yesNo ? wxYES : wxOK;
}

}  // namespace

int ShowMessage(const wxString& text, long style, wxWindow* parent) {
  ++g_count;
  // An empty value counts as unset, and the box is shown.
  if (const char* log = std::getenv("WG_MESSAGE_LOG"); log && *log) {
    // If the file cannot be opened the text is lost, but still no box appears, so an unattended
    // run does not stall.
    if (FILE* f = std::fopen(log, "ab")) {
      const wxScopedCharBuffer utf8 = text.utf8_str();
      std::fwrite(utf8.data(), 1, utf8.length(), f);
      std::fputs("\n----\n", f);
      std::fclose(f);
    }
    return LoggedAnswer(style);
  }
  wxMessageDialog dialog(parent, text, wxTheApp ? wxTheApp->GetAppDisplayName() : wxString(), style);
  switch (dialog.ShowModal()) {
    case wxID_YES: return wxYES;
    case wxID_NO: return wxNO;
    case wxID_CANCEL: return wxCANCEL;
    default: return wxOK;
  }
}

int MessageCount() { return g_count; }

}  // namespace wg
