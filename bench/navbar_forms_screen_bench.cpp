// The navbar program's forms on screen (run under Xvfb): the page selector and the six page
// forms built with their windows, the largest of them alone, and a poll of the largest page
// that finds no change, read through its windows.
#include <benchmark/benchmark.h>
#include <wx/app.h>
#include <wx/frame.h>
#include <wx/init.h>

#include <array>
#include <memory>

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

}  // namespace

#include "bench/wx_bench_main.h"
