// The navbar program's forms on screen (run under Xvfb): the page selector and the six page
// forms built with their windows, the largest of them alone, a poll of the largest page that
// finds no change, read through its windows, and the text page at the bound of its edits.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <array>
#include <memory>

#include "barsmith/app/edit_texts.h"
#include "barsmith/app/main_controller.h"
#include "barsmith/app/page_forms.h"
#include "barsmith/ui/form_window.h"

namespace {

using namespace barsmith;

// The main window and its dialogs, doing nothing: only the forms are measured.
struct QuietView : MainView {
  void ShowForm(int, bool) override {}
  void ShowTabs(LayerTabs, bool) override {}
  void ClearTabs(LayerTabs) override {}
  void AppendTab(LayerTabs, const std::string&) override {}
  void SelectTab(LayerTabs, int) override {}
  void CheckWindowItem(int) override {}
  void EnableLayerCommands(bool) override {}
  void LayoutPages() override {}
  void UpdatePreview(const Project&, int) override {}
  void SetTitle(const std::string&) override {}
  void RedrawAll() override {}
};

struct QuietDialogs : MainDialogs {
  bool AskYesNo(const std::string&) override { return false; }
  void Message(const std::string&) override {}
  std::optional<std::string> OpenProjectPath() override { return std::nullopt; }
  std::optional<std::string> SaveProjectPath() override { return std::nullopt; }
  std::optional<std::string> LayerName(const std::string&, bool, const LayerSet&) override { return std::nullopt; }
  std::optional<std::string> TemplateName(const std::string&) override { return std::nullopt; }
  bool RunTemplates(Project&, bool) override { return false; }
  void RunExport(Project&, const std::string&) override {}
  void DefineColors(Project&, int) override {}
  void OpenUrl(const std::string&) override {}
  void About() override {}
};

// The controller with its six page forms bound to a new project, before any window exists.
struct Pages {
  QuietView view;
  QuietDialogs dialogs;
  MainController controller{view, dialogs, "/nonexistent/"};
  std::array<std::unique_ptr<ProForm>, kPageCount> forms;
  Pages() {
    for (int page = 0; page < kPageCount; ++page) {
      forms[static_cast<size_t>(page)] = MakePageForm(page, controller, "/nonexistent/");
      controller.SetPageForm(page, forms[static_cast<size_t>(page)].get());
    }
    controller.BindForms();
  }
};

// The page whose form makes the most windows.
int LargestPage(wxWindow* parent) {
  Pages pages;
  int largest = 0;
  size_t most = 0;
  for (int page = 0; page < kPageCount; ++page) {
    auto* w = new FormWindow(parent, *pages.forms[static_cast<size_t>(page)]);
    if (w->form().Windows().size() > most) {
      most = w->form().Windows().size();
      largest = page;
    }
    w->Destroy();
  }
  wxTheApp->ProcessIdle();
  cur_id() = kFirstControlId;
  return largest;
}

void BM_BuildSevenFormsOnScreen(benchmark::State& state) {
  wxFrame frame(nullptr, wxID_ANY, "bench");
  for (auto _ : state) {
    Pages pages;
    std::array<FormWindow*, kPageCount + 1> windows{};
    windows[kPageCount] = new FormWindow(&frame, pages.controller.selector());
    for (int page = 0; page < kPageCount; ++page) {
      windows[static_cast<size_t>(page)] = new FormWindow(&frame, *pages.forms[static_cast<size_t>(page)]);
    }
    state.PauseTiming();
    for (FormWindow* w : windows) w->Destroy();
    wxTheApp->ProcessIdle();
    cur_id() = kFirstControlId;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildSevenFormsOnScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_BuildLargestFormOnScreen(benchmark::State& state) {
  wxFrame frame(nullptr, wxID_ANY, "bench");
  const int largest = LargestPage(&frame);
  state.SetLabel("page " + std::to_string(largest));
  for (auto _ : state) {
    state.PauseTiming();
    auto pages = std::make_unique<Pages>();
    state.ResumeTiming();
    auto* w = new FormWindow(&frame, *pages->forms[static_cast<size_t>(largest)]);
    state.PauseTiming();
    w->Destroy();
    wxTheApp->ProcessIdle();
    pages.reset();
    cur_id() = kFirstControlId;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BuildLargestFormOnScreen)->Unit(benchmark::kMillisecond)->Iterations(10);

void BM_QuietPollOfTheLargestPage(benchmark::State& state) {
  wxFrame frame(nullptr, wxID_ANY, "bench");
  const int largest = LargestPage(&frame);
  Pages pages;
  ProForm& form = *pages.forms[static_cast<size_t>(largest)];
  new FormWindow(&frame, form);
  form.Poll();  // the refresh after creation counts once
  for (auto _ : state) benchmark::DoNotOptimize(form.Poll());
  state.SetLabel("page " + std::to_string(largest));
}
BENCHMARK(BM_QuietPollOfTheLargestPage)->Unit(benchmark::kMicrosecond);

// The text page holding the longest captions and links a loaded project keeps (100 lines of
// 2048 bytes in each edit): a poll that finds no change, and the refresh that shows them.
struct LongTextPage {
  wxFrame frame{nullptr, wxID_ANY, "bench", wxDefaultPosition, wxSize(600, 700)};
  Pages pages;
  FormWindow* window = nullptr;
  LongTextPage() {
    std::string text;
    for (size_t i = 0; i < kMaxEditTextLines; ++i) text += std::string(kMaxEditLineBytes, 'W') + "\r\n";
    pages.controller.project().captions = text;
    pages.controller.project().links = text;
    window = new FormWindow(&frame, *pages.forms[kPageText]);
    frame.Show();
    window->form().Poll();
  }
};

void BM_QuietPollOfTheTextPageAtTheBound(benchmark::State& state) {
  LongTextPage page;
  for (auto _ : state) benchmark::DoNotOptimize(page.window->form().Poll());
}
BENCHMARK(BM_QuietPollOfTheTextPageAtTheBound)->Unit(benchmark::kMillisecond);

// What a load of such a project costs the page once: both texts set into the edits.
void BM_RefreshOfTheTextPageAtTheBound(benchmark::State& state) {
  LongTextPage page;
  std::string& captions = page.pages.controller.project().captions;
  for (auto _ : state) {
    captions[0] = captions[0] == 'W' ? 'X' : 'W';
    page.pages.controller.project().links[0] = captions[0];
    page.window->form().Refresh(1);
  }
}
BENCHMARK(BM_RefreshOfTheTextPageAtTheBound)->Unit(benchmark::kMillisecond);

}  // namespace

#include "bench/wx_bench_main.h"
