#include "barsmith/ui/previews/web_player.h"

#include <wx/base64.h>
#include <wx/log.h>
#include <wx/webview.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <utility>

#include "barsmith/app/preview_log.h"
#include "barsmith/app/web_links.h"
#include "barsmith/ui/previews/link_page.h"
#include "barsmith/ui/previews/player_scheme.h"
#include "common/ui/accessible.h"
#include "common/web_browser.h"

namespace barsmith {

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::string HtmlColor(uint32_t rgb) {
  char text[8];
  std::snprintf(text, sizeof text, "#%06X", rgb & 0xFFFFFF);
  return text;
}

// The kind of failure the page reports when its player can play nothing more in the page.
constexpr const char* kPlayerFailed = "player";
// What the preview's line, its description and its log say while the page is loaded afresh.
constexpr const char* kReloading = "The player failed; loading it again.";

// A failure the page reported: its kind and the text its line shows.
struct Failure {
  std::string kind;
  std::string text;
};

// The failure in a report's "<serial> <kind> <text>".
Failure FailureAfterSerial(const std::string& rest) {
  const size_t kindAt = rest.find(' ');
  if (kindAt == std::string::npos) return {};
  const size_t textAt = rest.find(' ', kindAt + 1);
  if (textAt == std::string::npos) return {rest.substr(kindAt + 1), ""};
  return {rest.substr(kindAt + 1, textAt - kindAt - 1), rest.substr(textAt + 1)};
}

// Whether page loads are held, and the players whose pages wait for ReleasePageLoads.
bool g_holding = false;
std::vector<WebPlayer*> g_held;

}  // namespace

void WebPlayer::HoldPageLoads() { g_holding = true; }

void WebPlayer::ReleasePageLoads() {
  g_holding = false;
  for (WebPlayer* p : std::exchange(g_held, {})) p->view_->LoadURL(kPlayerHostPage);
}

WebPlayer::WebPlayer(wxWindow* parent, int id, const wxRect& rect, const wxString& name,
                     const std::string& accId, int32_t version)
    : name_(name), version_(version), logPath_(PreviewLogPath()) {
  EnsurePlayerScheme();
  opener_ = [](const std::string& url) { wg::OpenWebAddress(url); };
  view_ = wxWebView::New();
  view_->Create(parent, id, "about:blank", rect.GetPosition(), rect.GetSize());
  view_->EnableContextMenu(false);
  view_->EnableAccessToDevTools(false);
  view_->AddScriptMessageHandler("bsplayer");
  view_->Bind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &WebPlayer::OnMessage, this);
  view_->Bind(wxEVT_WEBVIEW_NAVIGATING, &WebPlayer::OnNavigating, this);
  view_->Bind(wxEVT_WEBVIEW_NEWWINDOW, &WebPlayer::OnNewWindow, this);
  view_->Bind(wxEVT_WEBVIEW_SCRIPT_RESULT, [owed = owed_, view = view_](wxWebViewEvent&) {
    if (--owed->calls == 0 && owed->orphan) view->Destroy();
  });
  wg::SetAccessible(view_, accId, name, wg::AccRole::Canvas);
  if (g_holding) g_held.push_back(this);
  else view_->LoadURL(kPlayerHostPage);
}

WebPlayer::~WebPlayer() {
  std::erase(g_held, this);
  if (view_) {
    view_->Unbind(wxEVT_WEBVIEW_SCRIPT_MESSAGE_RECEIVED, &WebPlayer::OnMessage, this);
    view_->Unbind(wxEVT_WEBVIEW_NAVIGATING, &WebPlayer::OnNavigating, this);
    view_->Unbind(wxEVT_WEBVIEW_NEWWINDOW, &WebPlayer::OnNewWindow, this);
    // An answer delivered to a destroyed view crashes the web view: the view waits for them
    // out of sight.
    if (owed_->calls > 0) {
      owed_->orphan = true;
      view_->Hide();
      view_->Reparent(PlayerAnchor());
    } else if (IsPlayerAnchor(view_->GetParent())) {
      // A view waiting outside every window (made ahead of a dialog, or handed back by one) has
      // no window to take it down with it.
      view_->Destroy();
    }
  }
}

void WebPlayer::SetBackgroundColor(uint32_t rgb) { background_ = rgb & 0xFFFFFF; }

void WebPlayer::SetMenu(bool on) { view_->EnableContextMenu(on); }

void WebPlayer::StopPlay() {
  // The picture shown stays (and plays) until the next movie has drawn; a stop that no load
  // follows pauses it.
  stopAsked_ = true;
}

void WebPlayer::LoadMovie(int, const std::string& path) {
  // The file is read now: it is rewritten a few updates later, the bytes sent are not.
  const std::string bytes = ReadAll(path);
  loaded_.serial = ++serial_;
  loaded_.file = path;
  loaded_.base64 = wxBase64Encode(bytes.data(), bytes.size()).utf8_string();
  loaded_.background = background_;
  loaded_.description = std::exchange(describing_, {});
  loaded_.asked = changeTime_ != std::chrono::steady_clock::time_point{} ? changeTime_ : std::chrono::steady_clock::now();
  changeTime_ = {};
  stopAsked_ = false;
  TellWhatPlays();
}

void WebPlayer::Play() {
  if (loaded_.serial == 0) {
    RunScript(stopAsked_ ? "bs.stop()" : "bs.play()");
    stopAsked_ = false;
    return;
  }
  Movie movie = std::move(loaded_);
  loaded_ = Movie{};
  if (ready_)
    Send(movie);
  else
    waiting_ = std::move(movie);
}

void WebPlayer::Send(const Movie& movie) {
  RunScript("bs.show(" + std::to_string(movie.serial) + ",'" + movie.base64 + "','" +
                        HtmlColor(movie.background) + "')");
  newest_ = movie;
  Movie kept = movie;
  kept.base64.clear();
  sent_.push_back(std::move(kept));
}

void WebPlayer::RunScript(const std::string& script) {
  ++owed_->calls;
  view_->RunScriptAsync(wxString::FromUTF8(script));
}

void WebPlayer::OnMessage(wxWebViewEvent& e) {
  const std::string text = e.GetString().utf8_string();
  const size_t space = text.find(' ');
  const std::string kind = text.substr(0, space);
  const std::string rest = space == std::string::npos ? "" : text.substr(space + 1);
  if (kind == "ready") {
    ready_ = true;
    if (shown_ == kReloading) RunScript(std::string("bs.say('") + kReloading + "')");
    if (waiting_.serial != 0) {
      Send(waiting_);
      waiting_ = Movie{};
    }
  } else if (kind == "warm") {
    warm_ = true;
  } else if (kind == "drawn" || kind == "failed") {
    const int serial = std::atoi(rest.c_str());
    const Failure failure = kind == "failed" ? FailureAfterSerial(rest) : Failure{};
    for (auto it = sent_.begin(); it != sent_.end(); ++it) {
      if (it->serial != serial) continue;
      if (kind == "drawn") {
        ++drawn_;
        shown_ = it->description;
        if (firstDrawn_) std::exchange(firstDrawn_, nullptr)();
        const double ms = std::chrono::duration<double, std::milli>(
                              std::chrono::steady_clock::now() - it->asked).count();
        AppendPreviewLog(logPath_, name_.utf8_string(), it->file, ms);
      } else if (failure.kind == kPlayerFailed && serial == newest_.serial && serial != reloadedFor_) {
        // The player can play nothing more in this page: the page is loaded afresh and the
        // newest movie sent again, once per movie; the preview's line and log say so.
        AppendPreviewNote(logPath_, name_.utf8_string(), it->file, kReloading);
        wxLogDebug("%s: %s", name_, wxString::FromUTF8(failure.text));
        reloadedFor_ = serial;
        ready_ = warm_ = false;
        sent_.clear();
        waiting_ = newest_;
        shown_ = kReloading;
        view_->LoadURL(kPlayerHostPage);
        TellWhatPlays();
        return;
      } else {
        lastFailure_ = failure.text;
        // The page shows the failure as a line over the preview.
        shown_ = lastFailure_;
        AppendPreviewNote(logPath_, name_.utf8_string(), it->file, lastFailure_);
        wxLogDebug("%s: %s", name_, wxString::FromUTF8(lastFailure_));
      }
      // The page skips movies a newer one replaced: those before this one are done too.
      sent_.erase(sent_.begin(), it + 1);
      TellWhatPlays();
      break;
    }
  } else if (kind == "renderer") {
    renderer_ = rest;
  } else if (kind == "console") {
    consoleErrors_.push_back(rest);
  }
}

void WebPlayer::TellWhatPlays() {
  const bool updating = loaded_.serial != 0 || waiting_.serial != 0 || !sent_.empty();
  std::string text = shown_;
  if (updating) text += text.empty() ? "updating" : " (updating)";
  wg::SetAccessibleValue(view_, wxString::FromUTF8(text));
}

void WebPlayer::OnNavigating(wxWebViewEvent& e) {
  const wxString url = e.GetURL();
  if (url == kPlayerHostPage || url == "about:blank") return;
  e.Veto();
  HandOn(url);
}

void WebPlayer::OnNewWindow(wxWebViewEvent& e) { HandOn(e.GetURL()); }

void WebPlayer::HandOn(const wxString& url) {
  // The preview movies carry their web addresses inside links of the player's scheme.
  const std::string address = WebAddressOfPreviewLink(url.utf8_string());
  if (!address.empty() && opener_) opener_(address);
}

}  // namespace barsmith
