#pragma once
#include <wx/string.h>

class wxWindow;

namespace wg {

// The one funnel for every message box of both programs. Returns the button pressed as
// wxOK, wxYES, wxNO or wxCANCEL.
//
// When the environment variable WG_MESSAGE_LOG names a file, the exact text is appended to it
// (one message per record, ended by a line "----") and no box is shown; the answer is then
// taken from WG_MESSAGE_ANSWER ("yes", "no", "ok" or "cancel"), by default OK or Yes.
int ShowMessage(const wxString& text, long style = wxOK, wxWindow* parent = nullptr);

// Number of messages that went through the funnel in this process (for tests).
int MessageCount();

}  // namespace wg
