/*
 * Serves the player's files to web views through a private scheme. A hidden frame, g_anchor, owns
 * the view on which the handler is registered, and both are made on first need. For each request
 * the handler has PlayerSchemeFile turn the address into a path, or refuse it, and then opens that
 * file.
 */
#include "barsmith/ui/previews/player_scheme.h"

#include <wx/filename.h>
#include <wx/filesys.h>
#include <wx/frame.h>
#include <wx/stdpaths.h>
#include <wx/wfstream.h>
#include <wx/webview.h>

#include <cstdlib>

namespace barsmith {

namespace {

class PlayerSchemeHandler : public wxWebViewHandler {
 public:
  PlayerSchemeHandler() : wxWebViewHandler(kPlayerScheme) {}

  wxFSFile* GetFile(const wxString& uri) override {
    const std::string path = PlayerSchemeFile(uri);
    if (path.empty()) return nullptr;
    auto* stream = new wxFFileInputStream(wxString::FromUTF8(path));
    if (!stream->IsOk()) {
      delete stream;
      return nullptr;
    }
    return new wxFSFile(stream, uri, MimeType(path), wxEmptyString, wxDateTime::Now());
  }

 private:
  static wxString MimeType(const std::string& path) {
    if (path.ends_with(".html")) return "text/html";
    if (path.ends_with(".js")) return "text/javascript";
    // Browsers compile WebAssembly while it streams in only when it arrives with this type.
    if (path.ends_with(".wasm")) return "application/wasm";
    return "application/octet-stream";
  }
};

// The hidden holder of the scheme's view and of views waiting out of sight. It is no window of
// the user's: it never keeps the program running once the user's windows are gone.
class AnchorFrame : public wxFrame {
 public:
  AnchorFrame() : wxFrame(nullptr, wxID_ANY, "player scheme") {}
  ~AnchorFrame() override;
  bool ShouldPreventAppExit() const override { return false; }
};

AnchorFrame* g_anchor = nullptr;

AnchorFrame::~AnchorFrame() {
  // Clears the pointer if wx deletes the frame by itself, so that nobody uses a dead window.
  if (g_anchor == this) g_anchor = nullptr;
}

}  // namespace

std::string PlayerFolder() {
  // A variable that is set but empty counts as unset.
  if (const char* dir = std::getenv("WG_PLAYER_DIR"); dir && *dir) return dir;
  const wxFileName exe(wxStandardPaths::Get().GetExecutablePath());
  return (exe.GetPath() + "/player").utf8_string();
}

std::string PlayerSchemeFile(const wxString& uri) {
  const std::string text = uri.utf8_string();
  const std::string prefix = std::string(kPlayerScheme) + "://app/";
  if (text.rfind(prefix, 0) != 0) return {};
  std::string rest = text.substr(prefix.size());
  rest = rest.substr(0, rest.find_first_of("?#"));
  if (rest.empty() || rest.front() == '/') return {};
  size_t start = 0;
  while (start <= rest.size()) {
    // For "js/a.js" the parts are "js" and "a.js"; a trailing slash leaves an empty last part and
    // is refused. Percent signs are refused, not decoded, so "%2e%2e" cannot stand for "..".
    const size_t end = std::min(rest.find('/', start), rest.size());
    const std::string part = rest.substr(start, end - start);
    if (part.empty() || part == "." || part == ".." || part.find('\\') != std::string::npos ||
        part.find('%') != std::string::npos)
      return {};
    start = end + 1;
  }
  return PlayerFolder() + "/" + rest;
}

void EnsurePlayerScheme() {
  if (g_anchor) return;
  g_anchor = new AnchorFrame;
  wxWebView* view = wxWebView::New();
  view->Create(g_anchor, wxID_ANY, "about:blank");
  view->RegisterHandler(wxSharedPtr<wxWebViewHandler>(new PlayerSchemeHandler));
}

wxWindow* PlayerAnchor() {
  EnsurePlayerScheme();
  return g_anchor;
}

bool IsPlayerAnchor(const wxWindow* w) { return w && w == g_anchor; }

void ReleasePlayerScheme() {
  if (!g_anchor) return;
  g_anchor->Destroy();
  // Destroy may delete the frame later, so the pointer is cleared now.
  g_anchor = nullptr;
}

}  // namespace barsmith
