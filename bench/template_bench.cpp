// Save As Template (21 renders, 42 files), Batch Export of ten labels, and the template
// library's scan of 100 categories with the first one's thumbnails, and a category switch.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>

#include "btnforge/app/template_library.h"
#include "btnforge/images/batch_export.h"
#include "btnforge/images/template_saver.h"
#include "btnforge/model/button_renderer.h"
#include "btnforge/model/test_blocks.h"
#include "btnforge/model/text_params.h"
#include "btnforge/model/text_raster.h"
#include "btnforge/model/texture_maps.h"

namespace {

namespace fs = std::filesystem;
using btnforge::ButtonParams;

// mkdtemp fills in the six X's inside the local array and returns a pointer to it, so the result
// is copied into the string before the array goes away. Each call makes a new folder, which the
// caller has to remove.
std::string ScratchFolder() {
  char tmpl[] = "/tmp/bf_template_bench.XXXXXX";
  return ::mkdtemp(tmpl);
}

ButtonParams Design(int w, int h) {
  ButtonParams p = btnforge::testing::ReliefBlock(2, w, h);
  btnforge::SetCaption(p.text, "Button");
  btnforge::SetFaceName(p.text, "Liberation Sans");
  p.text.pointSize = 12;
  p.buttonShadow.on = 1;
  p.buttonShadow.blur = 0.5f;
  return p;
}

// The design, the folder and the renderer with its texture maps are made once, outside the timed
// loop. Each iteration therefore writes into the same folder, and its removal is not measured.
void BM_SaveAsTemplate(benchmark::State& state) {
  const ButtonParams p = Design(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
  const std::string dir = ScratchFolder();
  btnforge::ButtonRenderer renderer;
  renderer.SetTextureMaps(btnforge::BuiltInTextureMaps());
  for (auto _ : state) {
    benchmark::DoNotOptimize(bf::WriteTemplateVariants(dir, p, {}, renderer, {}));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_SaveAsTemplate)->Args({150, 40})->Args({400, 100})->Unit(benchmark::kMillisecond);

void BM_BatchExportTenLabels(benchmark::State& state) {
  ButtonParams p = Design(150, 40);
  std::vector<std::string> labels, paths;
  const std::string dir = ScratchFolder();
  // Labels and paths are paired by index: i = 3 gives "Label 3" and the file b3.png.
  for (int i = 1; i <= 10; ++i) {
    labels.push_back("Label " + std::to_string(i));
    paths.push_back(dir + "/b" + std::to_string(i) + ".png");
  }
  btnforge::ButtonRenderer renderer;
  renderer.SetTextureMaps(btnforge::BuiltInTextureMaps());
  // The button is drawn once before timing, because every ExportBatch call below starts from this
  // same front picture.
  renderer.Render(p, {});
  btnforge::ExportDisplaySettings s;
  s.png_bit = 2;
  for (auto _ : state) {
    benchmark::DoNotOptimize(bf::ExportBatch(p, renderer.Front(), labels, paths, bf::BatchImageType(1), s));
  }
  fs::remove_all(dir);
}
BENCHMARK(BM_BatchExportTenLabels)->Unit(benchmark::kMillisecond);

// 100 categories of 21 thumbnails of a 150 x 40 button.
class Library {
 public:
  Library() : dir_(ScratchFolder()) {
    const std::string first = dir_ + "/templates/std/Category 000";
    fs::create_directories(first);
    btnforge::ButtonRenderer renderer;
    renderer.SetTextureMaps(btnforge::BuiltInTextureMaps());
    ButtonParams p = Design(150, 40);
    p.autoSize = 0;
    bf::WriteTemplateVariants(first, p, {}, renderer, {});
    // Just the first category is rendered; the other 99 are copies of its folder, which is far
    // quicker to set up. The copy creates the last folder level itself but needs templates/std to
    // exist, as it does once the first category is made. The number is padded to three digits, so
    // c = 7 gives "Category 007".
    for (int c = 1; c < 100; ++c) {
      char name[32];
      std::snprintf(name, sizeof name, "/Category %03d", c);
      fs::copy(first, dir_ + "/templates/std" + name);
    }
  }
  ~Library() { fs::remove_all(dir_); }
  const std::string& dir() const { return dir_; }

 private:
  std::string dir_;
};

void BM_ScanLibrary(benchmark::State& state) {
  // Static, because the benchmark library may call this function several times while it settles
  // the iteration count; the folders are built on the first call and removed at program exit. The
  // TemplateLibrary is new in each iteration, so no scan finds results kept from the one before.
  static const Library lib;
  for (auto _ : state) {
    btnforge::TemplateLibrary l(btnforge::MakeTemplateRoots(lib.dir(), ""));
    benchmark::DoNotOptimize(l.Scan());
  }
}
BENCHMARK(BM_ScanLibrary)->Unit(benchmark::kMillisecond);

void BM_SwitchCategory(benchmark::State& state) {
  static const Library lib;
  btnforge::TemplateLibrary l(btnforge::MakeTemplateRoots(lib.dir(), ""));
  l.Scan();
  int tab = 0;
  for (auto _ : state) {
    // The step comes before the selection, so the first tab chosen is 1, and after 99 it wraps to
    // 0. Two iterations in a row never select the same tab.
    tab = (tab + 1) % 100;
    l.SelectTab(tab);
    benchmark::DoNotOptimize(l.CurrentFolder());
  }
}
BENCHMARK(BM_SwitchCategory)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
