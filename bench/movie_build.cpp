// Building a navigation bar movie: a 10-label bar whose button has 5 layers (gradients,
// strokes, a filter and a "MOVER" layer with an opacity effect), text bitmaps and zlib included.
#include <benchmark/benchmark.h>

#include <cstring>

#include "barsmith/movie/navbar_movie.h"

namespace {

barsmith::Project TenLabelBar() {
  barsmith::Project p;
  p.NewProject();
  // Adds four layers to the one a new project must already hold, since the next loop indexes
  // records 0 to 4.
  for (int i = 1; i < 5; ++i) p.buttonLayers.AddLayer(i == 4 ? "MOVER" : "L" + std::to_string(i), false);
  for (int i = 0; i < 5; ++i) {
    barsmith::LayerRecord& l = p.buttonLayers.records[i];
    // Types alternate 2, 1, 2, 1, 2, and the sizes below shrink by 8 a layer, from 100 down to 68.
    // Only layer 0 gets the stroke and the filter.
    l.type = i % 2 ? 1 : 2;
    l.nc1 = 2;
    l.nc2 = 3;
    l.sx = 100 - 8 * i;
    l.sy = 100 - 8 * i;
    l.stroke = i == 0;
    l.ftype = i == 0 ? 1 : 0;
  }
  p.barLayers.records[0].type = 1;
  p.effect.btr = 1;
  std::strcpy(p.effect.btrv, "0 100");
  // Ten captions parted by CRLF with none after the last; adding or dropping one changes the bar
  // being measured.
  p.captions = "Home\r\nAbout us\r\nProducts\r\nServices\r\nNews\r\nDownloads\r\nSupport\r\nForum\r\nBlog\r\nContact";
  p.bar.horiz = 1;
  return p;
}

// The project is set up once and reused, so its construction is not timed. The size of the last
// movie built is reported beside the time, which shows whether a change in speed came with a
// change in output.
void BM_BuildNavbarMovie(benchmark::State& state) {
  barsmith::Project p = TenLabelBar();
  size_t bytes = 0;
  for (auto _ : state) {
    std::vector<uint8_t> movie = barsmith::BuildMovieBytes(p, barsmith::Twips::FromPixels(1265), barsmith::Twips::FromPixels(50), barsmith::kNavbarMovie);
    bytes = movie.size();
    benchmark::DoNotOptimize(movie.data());
  }
  state.counters["movie_bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_BuildNavbarMovie)->Unit(benchmark::kMillisecond);

void BM_BuildButtonLayerPreview(benchmark::State& state) {
  barsmith::Project p = TenLabelBar();
  for (auto _ : state) {
    // These sizes are given directly in twips, not converted from pixels as for the bar: at 20
    // twips a pixel, 2400 by 600 is 120 by 30 pixels.
    std::vector<uint8_t> movie = barsmith::BuildMovieBytes(p, barsmith::Twips(2400), barsmith::Twips(600), barsmith::kButtonLayerMovie);
    benchmark::DoNotOptimize(movie.data());
  }
}
BENCHMARK(BM_BuildButtonLayerPreview)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
