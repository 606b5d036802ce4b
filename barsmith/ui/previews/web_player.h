// The movie player on a web view: the host page plays each movie in the bundled player. Calls
// into the page never wait (the preview timers would fire inside a wait); the page reports
// back when it is ready, when its player is warm (compiled and a first instance made, which
// takes a second or two after the page loaded), when a movie has drawn its first frame and when one failed (then it
// shows the failure as a line in the preview). A failure the page tells as its player's (the
// player can play nothing more in that page) loads the page afresh with the newest movie, once
// per movie; the preview's line, its description and the preview log tell each such load, and
// the failure shows when it did not help. The page never navigates: web links a movie
// follows open in the system browser, anything else is dropped.
#pragma once

#include <wx/event.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "barsmith/app/movie_player.h"

class wxWebView;
class wxWebViewEvent;
class wxWindow;

namespace barsmith {

class WebPlayer : public wxEvtHandler, public MoviePlayer {
 public:
  // Makes the web view in `parent` with id `id` at `rect`, named `name` (the preview's header)
  // with the accessible id `accId`. `version` is what FlashVersion answers (the player check's).
  WebPlayer(wxWindow* parent, int id, const wxRect& rect, const wxString& name,
            const std::string& accId, int32_t version);
  ~WebPlayer() override;

  void SetBackgroundColor(uint32_t rgb) override;
  void Play() override;
  void StopPlay() override;
  int32_t FlashVersion() override { return version_; }
  void SetMenu(bool on) override;
  void LoadMovie(int layer, const std::string& path) override;
  void DescribeNextMovie(const std::string& text) override { describing_ = text; }

  // The next movie loaded is timed from `t` (the change that asked for it) in the preview log.
  void SetChangeTime(std::chrono::steady_clock::time_point t) { changeTime_ = t; }

  wxWebView* View() const { return view_; }

  // What the page reported, for the program's log and for tests.
  bool Ready() const { return ready_; }
  bool Warm() const { return warm_; }
  int DrawnCount() const { return drawn_; }
  const std::string& Renderer() const { return renderer_; }
  const std::vector<std::string>& ConsoleErrors() const { return consoleErrors_; }
  const std::string& LastFailure() const { return lastFailure_; }
  // Called with a web address a movie asked for (by default: open it in the system browser).
  void SetLinkOpener(std::function<void(const std::string&)> opener) { opener_ = std::move(opener); }
  // Called once, when the first movie this player was asked for is drawn.
  void SetFirstDrawnHandler(std::function<void()> handler) { firstDrawn_ = std::move(handler); }

  // While held, players made load their pages only when released, so that a page loading
  // before them (the start-up template library's) compiles the player without them.
  static void HoldPageLoads();
  static void ReleasePageLoads();

 private:
  struct Movie {
    int serial = 0;
    std::string file;
    std::string base64;
    uint32_t background = 0;
    std::string description;
    std::chrono::steady_clock::time_point asked;
  };
  void Send(const Movie& movie);
  // Calls into the page; the answers are counted, so the view outlives the calls it owes.
  void RunScript(const std::string& script);
  void OnMessage(wxWebViewEvent& e);
  void OnNavigating(wxWebViewEvent& e);
  void OnNewWindow(wxWebViewEvent& e);
  void HandOn(const wxString& url);
  // The view's accessible description: what the movie on show shows (or the line the page
  // shows: a failure, or that the page is loaded afresh), and "(updating)" while a newer movie
  // is on its way.
  void TellWhatPlays();

  wxWebView* view_ = nullptr;
  wxString name_;
  int32_t version_;
  uint32_t background_ = 0xFFFFFF;
  bool ready_ = false;
  bool warm_ = false;
  bool stopAsked_ = false;
  Movie loaded_;         // the last movie LoadMovie read, until Play sends it
  Movie waiting_;        // the newest movie asked for before the page was ready
  std::string describing_;  // the description of the next movie loaded
  std::string shown_;       // the description of the movie on show, or the page's line
  std::vector<Movie> sent_;  // sent to the page and not yet drawn (the page keeps the newest)
  Movie newest_;             // the last movie sent, whole, for a page loaded afresh
  int reloadedFor_ = 0;      // the movie the page was last loaded afresh for (its player failed)
  std::chrono::steady_clock::time_point changeTime_{};
  int serial_ = 0;
  int drawn_ = 0;
  std::string renderer_;
  std::vector<std::string> consoleErrors_;
  std::string lastFailure_;
  std::string logPath_;
  std::function<void(const std::string&)> opener_;
  std::function<void()> firstDrawn_;
  struct Owed {
    int calls = 0;
    bool orphan = false;  // the player is gone: the view goes when the last answer came
  };
  std::shared_ptr<Owed> owed_ = std::make_shared<Owed>();
};

}  // namespace barsmith
