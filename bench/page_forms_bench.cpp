// The navbar program's editing pages: the font list made from fontconfig's families (once per
// run in the program), a poll of the text page that finds no change, and an effect preset
// loaded and saved through the mouse-over page. Forms run over a port without windows.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include "barsmith/app/fake_form_port.h"
#include "barsmith/app/font_list.h"
#include "barsmith/app/mo_form.h"
#include "barsmith/app/project_fields.h"
#include "barsmith/app/text_form.h"
#include "barsmith/movie/effect_file.h"
#include "barsmith/movie/project.h"
#include "barsmith/movie/record_fields.h"
#include "common/freetype_text_engine.h"

namespace {

using namespace barsmith;

struct QuietHost : PageHost {
  std::string name = "Bench";
  void DefineColors(int) override {}
  std::optional<std::string> EffectName() override { return name; }
  void Message(const std::string&) override {}
};

void BM_FontListFromFontconfig(benchmark::State& state) {
  for (auto _ : state) {
    wg::FreeTypeTextEngine engine;
    const std::vector<std::string> list = MakeFontList(engine.ScalableFamilies());
    benchmark::DoNotOptimize(list.data());
  }
}
// The first run is the program's: fontconfig reads its configuration and caches then.
BENCHMARK(BM_FontListFromFontconfig)->Name("BM_FontListFromFontconfig/first")->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FontListFromFontconfig)->Unit(benchmark::kMillisecond);

void BM_TextPagePollWithoutChange(benchmark::State& state) {
  QuietHost host;
  Project project;
  project.captions = "Home\r\nProducts\r\nServices\r\nSupport\r\nContact";
  project.links = "index.html\r\nproducts.html\r\nservices.html\r\nsupport.html\r\ncontact.html";
  TextForm form(host, InstalledFontList());
  form.SetObject(1, &project, ProjectFormFields());
  form.SetObject(&project.text, TextBlockFields());
  FakeFormPort port;
  form.Create(port);
  form.Refresh(1);
  form.Poll();
  for (auto _ : state) benchmark::DoNotOptimize(form.Poll());
}
BENCHMARK(BM_TextPagePollWithoutChange)->Unit(benchmark::kMicrosecond);

// The mouse-over page on a scratch data folder holding one preset.
struct EffectPage {
  std::string folder;
  QuietHost host;
  Project project;
  std::unique_ptr<MoForm> form;
  FakeFormPort port;
  EffectPage() {
    folder = (std::filesystem::temp_directory_path() / ("bs_effect_bench_" + std::to_string(getpid()))).string() + "/";
    std::filesystem::create_directories(folder);
    WriteEffectFile(project.effect, folder + "Bench.sme");
    form = std::make_unique<MoForm>(host, folder);
    form->SetObject(1, &project, ProjectFormFields());
    form->SetObject(&project.effect, EffectBlockFields());
    form->Create(port);
    form->Refresh(1);
  }
  ~EffectPage() { std::filesystem::remove_all(folder); }
  void Choose(int item) {
    const int id = form->FindControl("effsel")->id;
    port.Select(id, item);
    form->OnSelection(id);
  }
};

void BM_EffectPresetLoaded(benchmark::State& state) {
  EffectPage page;
  for (auto _ : state) {
    page.Choose(1);
    benchmark::DoNotOptimize(page.project.effect.fps);
  }
}
BENCHMARK(BM_EffectPresetLoaded)->Unit(benchmark::kMicrosecond);

void BM_EffectPresetSaved(benchmark::State& state) {
  EffectPage page;
  const int id = page.form->FindControl("save")->id;
  for (auto _ : state) page.form->OnClick(id);
}
BENCHMARK(BM_EffectPresetSaved)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
