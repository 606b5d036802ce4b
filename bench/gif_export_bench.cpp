// Octree quantising, palette mapping (with and without error diffusion) and GIF encoding
// of a 1024 x 1024 picture with many colours.
//
//   gif_export_bench                      Google Benchmark run of each stage
//   gif_export_bench --write-input F.png  writes the test picture (for the peers)
//   gif_export_bench --export F.gif [--dither]
//                                         one timed quantise + map + encode, as the
//                                         export does it; prints seconds (see
//                                         bench/gif_export_peers.sh)
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "btnforge/images/gif_file_writer.h"
#include "btnforge/images/octree_quantizer.h"
#include "btnforge/images/raster_image.h"

namespace {

using bf::RasterImage;

// Smooth gradients with noise: hundreds of thousands of distinct colours.
const RasterImage& Picture() {
  // The picture is built on the first call and shared by every later one, so callers that time
  // something fetch it before their clock starts. The fixed seed keeps the noise from changing
  // between runs of the same binary.
  static const RasterImage picture = [] {
    const int n = 1024;
    std::vector<uint32_t> px(size_t(n) * n);
    std::mt19937 rng(1);
    for (int y = 0; y < n; ++y) {
      for (int x = 0; x < n; ++x) {
        // Adds noise of -12 to 12 and clamps to a byte, so the shifts below cannot spill into a
        // neighbouring channel: 250 with noise 12 gives 262, stored as 255.
        auto ch = [&](int v) { return uint32_t(std::clamp(v + int(rng() % 25) - 12, 0, 255)); };
        // Red and green rise to 254 (1023 * 255 / 1024), while blue wraps: x = 1023, y = 0 gives
        // 511 + 127 = 638, masked to 126.
        const int r = x * 255 / n, g = y * 255 / n, b = ((x + y) / 2 + (x ^ y) / 8) & 0xFF;
        px[size_t(y) * n + x] = ch(r) << 16 | ch(g) << 8 | ch(b);
      }
    }
    RasterImage im;
    im.FromPixels32(px.data(), n, n);
    return im;
  }();
  return picture;
}

// A new quantiser for each call keeps colours of an earlier image out of the palette. The 1024
// bytes hold 256 entries of four bytes, the form ReduceToPalette is given.
std::vector<uint8_t> Quantise(const RasterImage& im) {
  bf::OctreeQuantizer q(256, 8);
  q.AddImage(im);
  std::vector<uint8_t> pal(1024, 0);
  q.GetPalette(pal.data());
  return pal;
}

// Index rows, top row first, as the export hands them to the encoder.
std::vector<uint8_t> TopDownIndices(const RasterImage& im) {
  // One byte is copied per pixel, so the image must already be reduced to 8 bits.
  std::vector<uint8_t> out(size_t(im.Width()) * im.Height());
  for (int y = 0; y < im.Height(); ++y) {
    // Row 0 is the bottom row of the picture: at a height of 1024 it goes to offset 1023 * 1024,
    // the last row of the output.
    std::memcpy(&out[size_t(im.Height() - 1 - y) * im.Width()], im.Row(y), size_t(im.Width()));
  }
  return out;
}

// Takes the indices by value, so the writer gets pointers into a writable copy of its own.
bool EncodeGif(const char* path, const RasterImage& indexed, std::vector<uint8_t> indices) {
  std::vector<uint8_t> rgb(768);
  for (int i = 0; i < 256; ++i) {
    // The entry holds red in bits 16 to 23 and blue lowest, so 0xFF8000 becomes the bytes FF, 80,
    // 00.
    const uint32_t c = indexed.GetPaletteEntry(i);
    rgb[3 * i] = uint8_t(c >> 16);
    rgb[3 * i + 1] = uint8_t(c >> 8);
    rgb[3 * i + 2] = uint8_t(c);
  }
  bf::GifColorMap* map = bf::GifColorMapCreate(256, rgb.data());
  bf::GifFileWriter* w = bf::GifWriterOpenFile(path, false);
  if (!w) return false;
  const int width = indexed.Width();
  // The order is fixed by the format: screen with its colour table, image header, then exactly
  // Height lines from the top down.
  bf::GifWriterPutScreen(w, width, indexed.Height(), 8, 0, map, false);
  bf::GifWriterPutImage(w, 0, 0, width, indexed.Height(), false, nullptr);
  for (int y = 0; y < indexed.Height(); ++y) bf::GifWriterPutLine(w, &indices[size_t(y) * width], width);
  bf::GifColorMapFree(map);
  return bf::GifWriterClose(w) == 1;
}

void BM_OctreeQuantise(benchmark::State& state) {
  const RasterImage& im = Picture();
  for (auto _ : state) benchmark::DoNotOptimize(Quantise(im));
  state.SetItemsProcessed(state.iterations() * im.Width() * im.Height());
}
BENCHMARK(BM_OctreeQuantise)->Unit(benchmark::kMillisecond);

void BM_MapToPalette(benchmark::State& state) {
  const RasterImage& im = Picture();
  const std::vector<uint8_t> pal = Quantise(im);
  // Reducing changes the image in place, so each iteration needs a fresh true-colour copy; making
  // it is kept out of the timing.
  for (auto _ : state) {
    state.PauseTiming();
    RasterImage copy = im;
    state.ResumeTiming();
    copy.ReduceToPalette(8, 256, state.range(0) != 0, pal.data());
    benchmark::DoNotOptimize(copy.Pixels());
  }
  state.SetItemsProcessed(state.iterations() * im.Width() * im.Height());
}
BENCHMARK(BM_MapToPalette)->Arg(0)->Arg(1)->ArgName("dither")->Unit(benchmark::kMillisecond);

void BM_GifEncode(benchmark::State& state) {
  RasterImage indexed = Picture();
  const std::vector<uint8_t> pal = Quantise(indexed);
  // Done once before the loop, without dithering, so that the loop times encoding alone.
  indexed.ReduceToPalette(8, 256, false, pal.data());
  const std::vector<uint8_t> indices = TopDownIndices(indexed);
  char path[] = "/tmp/gif_export_bench.XXXXXX";
  const int fd = mkstemp(path);
  if (fd >= 0) close(fd);
  for (auto _ : state) {
    // Truncating makes each iteration write from an empty file, under the name mkstemp created.
    const int out = ::open(path, O_WRONLY | O_TRUNC);
    bf::GifFileWriter* w = bf::GifWriterOpenHandle(out);
    // A table left at zero affects only the colours shown, not the index data being compressed.
    std::vector<uint8_t> rgb(768);
    bf::GifColorMap* map = bf::GifColorMapCreate(256, rgb.data());
    bf::GifWriterPutScreen(w, 1024, 1024, 8, 0, map, false);
    bf::GifWriterPutImage(w, 0, 0, 1024, 1024, false, nullptr);
    std::vector<uint8_t> rows = indices;
    for (int y = 0; y < 1024; ++y) bf::GifWriterPutLine(w, &rows[size_t(y) * 1024], 1024);
    bf::GifColorMapFree(map);
    bf::GifWriterClose(w);
  }
  unlink(path);
  state.SetItemsProcessed(state.iterations() * 1024 * 1024);
}
BENCHMARK(BM_GifEncode)->Unit(benchmark::kMillisecond);

int ExportOnce(const char* path, bool dither) {
  const RasterImage& source = Picture();
  // The reduction below overwrites its image, and the shared picture must stay in true colour.
  // Fetching it here also keeps its construction out of the first stage.
  RasterImage im = source;  // the export builds its image from the composite
  const auto t0 = std::chrono::steady_clock::now();
  const std::vector<uint8_t> pal = Quantise(im);
  const auto t1 = std::chrono::steady_clock::now();
  im.ReduceToPalette(8, 256, dither, pal.data());
  const auto t2 = std::chrono::steady_clock::now();
  // The encode time includes flipping the rows, since the argument is evaluated between t2 and t3.
  const bool ok = EncodeGif(path, im, TopDownIndices(im));
  const auto t3 = std::chrono::steady_clock::now();
  auto s = [](auto a, auto b) { return std::chrono::duration<double>(b - a).count(); };
  std::printf("quantise %.4f map %.4f encode %.4f total %.4f\n", s(t0, t1), s(t1, t2), s(t2, t3),
              s(t0, t3));
  return ok ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc >= 3 && std::strcmp(argv[1], "--write-input") == 0) {
    RasterImage im = Picture();
    return im.Save(argv[2], bf::ImageType::Png) ? 0 : 1;
  }
  // The dither switch counts only directly after the file name. An export switch without a file
  // name falls through to the benchmark run.
  if (argc >= 3 && std::strcmp(argv[1], "--export") == 0) {
    return ExportOnce(argv[2], argc >= 4 && std::strcmp(argv[3], "--dither") == 0);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
