// The main frame's Edit commands on a 400 x 100 button: Copy Image up to the data the
// clipboard takes (composing, converting, encoding; the clipboard hand-over itself needs a
// display and is timed in the frame's GUI test), and one light nudge with the render it starts.
#include <benchmark/benchmark.h>

#include <wx/image.h>
#include <wx/imagpng.h>

#include <string>

#include "btnforge/app/button_engine.h"
#include "btnforge/app/command_table.h"
#include "btnforge/app/document_controller.h"
#include "btnforge/app/light_commands.h"
#include "btnforge/model/app_directory.h"
#include "btnforge/model/button_params.h"
#include "btnforge/model/composite.h"
#include "btnforge/ui/packed_image.h"
#include "btnforge/ui/png_picture_data.h"

namespace {

using namespace btnforge;

struct Setup {
  ButtonEngine engine;
  DocumentController doc{GetAppDirectory(), [](const std::string&) {}};
  Setup() {
    doc.New();  // the default template beside the program
    doc.Params().width = 400;
    doc.Params().height = 100;
    engine.RenderText(doc.Params());
    engine.RenderButton(doc.Params(), {});
  }
};

void BM_CopyImagePicture(benchmark::State& state) {
  if (!wxImage::FindHandler(wxBITMAP_TYPE_PNG)) wxImage::AddHandler(new wxPNGHandler);
  Setup s;
  for (auto _ : state) {
    ComposedImage composed;
    s.engine.renderer.Front().Compose(composed, s.engine.text, false);
    PngPictureData data;
    data.SetPicture(PackedPixelsToImage(composed.pixels, composed.width, composed.height));
    benchmark::DoNotOptimize(data.GetDataSize());
  }
}
BENCHMARK(BM_CopyImagePicture)->Unit(benchmark::kMillisecond);

void BM_NudgeAndRender(benchmark::State& state) {
  Setup s;
  for (auto _ : state) {
    NudgeLight(s.doc.Params(), cmd::NudgeLight1Up);
    s.engine.RenderButton(s.doc.Params(), {});
  }
}
BENCHMARK(BM_NudgeAndRender)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
