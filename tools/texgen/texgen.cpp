// Generates the renderer's texture maps: 4 groups ("Small", "Large", "Noise", "Artistic") of
// 10 tiles, each 64 x 64 grey levels, seamless when tiled. Every pattern is built from functions
// periodic over 64 pixels, so the right edge continues into the left and the bottom into the top.
//
//   texgen OUT.bin [PREVIEW.pgm]
//
// OUT.bin receives the 163,840 bytes (group-major, then tile, row, column). PREVIEW.pgm, when
// given, is a picture of all tiles, each shown 2 x 2 times so the seams can be checked by eye.

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

// Together these give 4 * 10 * 64 * 64 = 163,840 bytes. Several patterns write 64 and 32 as plain
// numbers, so changing kSize alone would break them.
constexpr int kSize = 64;
constexpr int kGroups = 4;
constexpr int kTiles = 10;
constexpr double kTau = 6.283185307179586;

using Tile = std::array<double, kSize * kSize>;

// Small deterministic generator (splitmix64), so the maps never depend on the platform.
struct Rng {
  // The whole state is this one number, so equal seeds give equal sequences.
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed) {}
  uint64_t Next() {
    uint64_t z = (s += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  // Keeps the top 53 bits, as many as a double holds exactly, and scales them by 2^-53; the result
  // is at least 0 and below 1.
  double Uniform() { return static_cast<double>(Next() >> 11) * (1.0 / 9007199254740992.0); }
};

// The % operator keeps the sign of v, so the period is added once more: Wrap(-1, 8) is 7, and
// Wrap(8, 8) is 0.
int Wrap(int v, int period) { return ((v % period) + period) % period; }

// Value noise on a lattice of `cells` x `cells` over the tile, wrapping, smooth interpolation.
struct PeriodicNoise {
  int cells;
  // Row-major, one random value in [0, 1) for each lattice corner. There is no extra row or column
  // for the far edge; At wraps back to the first.
  std::vector<double> lattice;
  PeriodicNoise(int cells_, uint64_t seed) : cells(cells_), lattice(static_cast<size_t>(cells_ * cells_)) {
    Rng r(seed);
    for (double& v : lattice) v = r.Uniform();
  }
  // Blends the four lattice corners around the point, so the result stays within the corner
  // values. With 32 cells, x = 63.5 gives fx = 31.75: the left column is 31 and the right one is
  // 32, wrapped to 0, which joins the right edge to the left.
  double At(double x, double y) const {
    const double fx = x * cells / kSize, fy = y * cells / kSize;
    const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
    const double tx = fx - ix, ty = fy - iy;
    // This curve has zero slope and curvature at 0 and 1, which hides the lattice lines in the
    // blend.
    auto smooth = [](double t) { return t * t * t * (t * (t * 6 - 15) + 10); };
    auto L = [&](int cx, int cy) { return lattice[static_cast<size_t>(Wrap(cy, cells) * cells + Wrap(cx, cells))]; };
    const double sx = smooth(tx), sy = smooth(ty);
    const double a = L(ix, iy) + (L(ix + 1, iy) - L(ix, iy)) * sx;
    const double b = L(ix, iy + 1) + (L(ix + 1, iy + 1) - L(ix, iy + 1)) * sx;
    return a + (b - a) * sy;
  }
};

// Value noise with cellsX columns and cellsY rows of lattice cells: streaks along one direction.
double Streaks(double x, double y, int cellsX, int cellsY, uint64_t seed) {
  Rng r(seed);
  std::vector<double> lattice(static_cast<size_t>(cellsX * cellsY));
  for (double& v : lattice) v = r.Uniform();
  const double fx = x * cellsX / kSize, fy = y * cellsY / kSize;
  const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
  const double tx = fx - ix, ty = fy - iy;
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  auto L = [&](int cx, int cy) { return lattice[static_cast<size_t>(Wrap(cy, cellsY) * cellsX + Wrap(cx, cellsX))]; };
  const double sx = smooth(tx), sy = smooth(ty);
  const double a = L(ix, iy) + (L(ix + 1, iy) - L(ix, iy)) * sx;
  const double b = L(ix, iy + 1) + (L(ix + 1, iy + 1) - L(ix, iy + 1)) * sx;
  return a + (b - a) * sy;
}

// Sum of octaves from `cells` lattice cells up, each halving in amplitude.
double Fbm(double x, double y, int cells, int octaves, uint64_t seed, double gain = 0.5) {
  double sum = 0, amp = 1, norm = 0;
  for (int o = 0; o < octaves && cells <= kSize; ++o, cells *= 2, amp *= gain) {
    // Shared by all calls and kept until the program ends, so that a lattice is built once and not
    // again for each pixel.
    static std::vector<std::pair<uint64_t, PeriodicNoise>> cache;
    // Serves as both the cache key and the lattice seed. As cells is at most 64, below the factor
    // 131, two different pairs of seed and cells cannot meet: seed 11 with 32 cells gives 1473.
    const uint64_t key = seed * 131 + static_cast<uint64_t>(cells);
    const PeriodicNoise* n = nullptr;
    for (auto& c : cache)
      if (c.first == key) n = &c.second;
    if (!n) {
      cache.emplace_back(key, PeriodicNoise(cells, key));
      // The pointer is taken after emplace_back, since growing the vector moves its elements. It
      // is used only within this pass of the loop.
      n = &cache.back().second;
    }
    sum += amp * n->At(x, y);
    norm += amp;
  }
  return sum / norm;
}

// Distances to the nearest and second-nearest of `count` random points on the torus.
struct Cells {
  std::vector<std::pair<double, double>> points;
  Cells(int count, uint64_t seed) {
    Rng r(seed);
    for (int i = 0; i < count; ++i) points.emplace_back(r.Uniform() * kSize, r.Uniform() * kSize);
  }
  std::pair<double, double> Nearest(double x, double y) const {
    double d1 = 1e9, d2 = 1e9;
    for (auto [px, py] : points) {
      double dx = std::fabs(x - px), dy = std::fabs(y - py);
      // The shorter way round the torus: from x = 0.5 to a point at 63 the direct distance is
      // 62.5, the wrapped one 1.5.
      dx = std::min(dx, kSize - dx);
      dy = std::min(dy, kSize - dy);
      const double d = std::sqrt(dx * dx + dy * dy);
      if (d < d1) {
        // The old nearest has to move down to second place before it is overwritten. So d1 <= d2
        // holds, and d2 - d1 falls to 0 on the border between two cells. With a single point d2
        // would stay at 1e9.
        d2 = d1;
        d1 = d;
      } else if (d < d2) {
        d2 = d;
      }
    }
    return {d1, d2};
  }
};

// A sine moved to 0..1. The number of periods is an integer so that the wave meets itself at the
// tile edge; 16 periods are 4 pixels each.
double Wave(double v, int periodsPerTile) { return 0.5 + 0.5 * std::sin(v * kTau * periodsPerTile / kSize); }
// A triangle wave: 0 at multiples of the period and 1 halfway, so Tri(4, 8) is 1. The period must
// divide 64 for the tile to be seamless.
double Tri(double v, double period) {
  const double f = v / period - std::floor(v / period);
  return 1.0 - std::fabs(2 * f - 1);
}

using Pattern = std::function<double(double x, double y)>;

// The ten patterns of each group, as functions of the pixel centre.
std::vector<Pattern> Patterns(int group) {
  // Main calls entries 0 to 9 by index, so each list needs at least kTiles patterns, and their
  // order is the tile order in OUT.bin. Only the contrast inside a pattern counts, because Store
  // stretches each tile: a checkerboard of 0.35 and 0.85 ends as 40 and 255, just like one of 0.3
  // and 0.85.
  switch (group) {
    case 0:  // Small
      return {
          [](double x, double y) { return Fbm(x, y, 32, 2, 11); },  // fine grain
          [](double x, double y) {  // small dots
            const double dx = Tri(x, 8), dy = Tri(y, 8);
            // The root is 0 at the middle of an 8-pixel square and 1 at the middle of its sides.
            // The dot is fully bright up to about 0.27, roughly 1.1 pixels, and gone at about
            // 0.73, roughly 2.9 pixels.
            return std::clamp(1.6 - 2.2 * std::sqrt((1 - dx) * (1 - dx) + (1 - dy) * (1 - dy)), 0.0, 1.0);
          },
          [](double x, double y) { return Wave(x + y, 16); },  // fine diagonal lines
          [](double x, double y) { return ((static_cast<int>(x) / 4 + static_cast<int>(y) / 4) & 1) ? 0.85 : 0.35; },
          [](double x, double y) { return 0.5 * Wave(x + y, 8) + 0.5 * Wave(x - y, 8); },  // crosshatch
          [](double x, double y) { return Wave(x, 8) * Wave(y, 8); },                    // bumps
          [](double x, double y) {  // weave
            // Squares of 8 pixels alternate between lines across and lines down. Wave with 32
            // periods has 2 pixels to a period, so at pixel centres it flips between 1 and 0,
            // giving 0.9 and 0.3. Eight squares fit a tile; an even number is needed for the
            // alternation to carry on over the edge.
            const int cx = static_cast<int>(x) / 8, cy = static_cast<int>(y) / 8;
            return ((cx + cy) & 1) ? Wave(y, 32) * 0.6 + 0.3 : Wave(x, 32) * 0.6 + 0.3;
          },
          [](double x, double y) { return 0.6 * Streaks(x, y, 2, 64, 12) + 0.25 * Streaks(x, y, 4, 32, 15) + 0.15 * Fbm(x, y, 32, 1, 13); },  // brushed
          [](double x, double y) {  // small rings
            // Scaled to pixels, so 8 - dx is the distance from the middle of a 16-pixel square.
            // The rings come 4 pixels apart: the distance times 4 runs through a 16-unit period.
            const double dx = Tri(x, 16) * 8, dy = Tri(y, 16) * 8;
            return Wave(std::sqrt((8 - dx) * (8 - dx) + (8 - dy) * (8 - dy)) * 4, 4);
          },
          [](double x, double y) {  // small bricks
            const int row = static_cast<int>(y) / 4;
            // Odd rows shift by half of the 8-pixel brick. The joint is one pixel wide: in row 1
            // it falls on column 4, where bx is 8.5.
            const double bx = x + (row & 1) * 4;
            const bool mortar = static_cast<int>(y) % 4 == 0 || static_cast<int>(bx) % 8 == 0;
            return mortar ? 0.2 : 0.75 + 0.2 * Fbm(x, y, 32, 1, 14);
          },
      };
    case 1:  // Large
      return {
          [](double x, double y) { return ((static_cast<int>(x) / 32 + static_cast<int>(y) / 32) & 1) ? 0.85 : 0.3; },
          [](double x, double y) { return Wave(x + 8 * std::sin(y * kTau / kSize), 2); },  // waves
          [](double x, double y) {  // large bricks
            const int row = static_cast<int>(y) / 16;
            const double bx = x + (row & 1) * 16;
            // Bricks of 32 x 16 pixels with joints 2 pixels wide; the shift in odd rows is again
            // half a brick.
            const int my = static_cast<int>(y) % 16, mx = static_cast<int>(bx) % 32;
            const bool mortar = my < 2 || mx < 2;
            return mortar ? 0.25 : 0.6 + 0.3 * Fbm(x, y, 16, 3, 21);
          },
          [](double x, double y) {  // large dots
            const double dx = Tri(x, 32), dy = Tri(y, 32);
            // The same dot as in the Small group on a 32-pixel grid: full up to about 4.4 pixels
            // from the middle, gone at about 13.3.
            return std::clamp(1.5 - 1.8 * std::sqrt((1 - dx) * (1 - dx) + (1 - dy) * (1 - dy)), 0.0, 1.0);
          },
          [](double x, double y) { return Tri(x + y, 32) * 0.5 + Tri(x - y + 64, 32) * 0.5; },  // diamonds
          [](double x, double y) {  // rings around the tile centre, on the torus
            double dx = std::fabs(x - 32), dy = std::fabs(y - 32);
            dx = std::min(dx, 64 - dx);
            dy = std::min(dy, 64 - dy);
            // Neighbouring rings are 8 pixels apart.
            return Wave(std::sqrt(dx * dx + dy * dy) * 4, 2);
          },
          [](double x, double y) {  // large weave
            const int cx = static_cast<int>(x) / 16, cy = static_cast<int>(y) / 16;
            // Threads are 8 pixels wide here, so each 16-pixel square shows two of them.
            return ((cx + cy) & 1) ? 0.25 + 0.6 * Wave(y, 8) : 0.25 + 0.6 * Wave(x, 8);
          },
          [](double x, double y) {  // cells
            // Static, so the points are drawn once and all pixels measure against the same set.
            static const Cells c(8, 22);
            auto [d1, d2] = c.Nearest(x, y);
            // Black at a point and rising to full brightness 16 pixels away from the nearest one.
            return std::clamp(d1 / 16.0, 0.0, 1.0);
            (void)d2;
          },
          [](double x, double y) { return Tri(x + y, 16); },  // broad diagonal stripes
          [](double x, double y) { return Wave(x, 2) * Wave(y, 2); },
      };
    case 2:  // Noise
      return {
          [](double x, double y) {  // white noise
            // Each pixel seeds its own generator from its row-major index, so its value depends on
            // its position alone, not on the order of calls. Pixel (3, 2) gets 2 * 64 + 3 + 31 =
            // 162.
            Rng r(static_cast<uint64_t>(y) * 64 + static_cast<uint64_t>(x) + 31);
            return r.Uniform();
          },
          [](double x, double y) {  // softer noise: sum of four uniforms
            Rng r(static_cast<uint64_t>(y) * 64 + static_cast<uint64_t>(x) + 9000);
            // The mean of four draws gathers around 0.5, so extreme greys are rarer than in white
            // noise.
            return (r.Uniform() + r.Uniform() + r.Uniform() + r.Uniform()) / 4;
          },
          [](double x, double y) { return Fbm(x, y, 8, 4, 32); },
          [](double x, double y) { return Fbm(x, y, 4, 5, 33); },
          [](double x, double y) { return Fbm(x, y, 16, 3, 34); },
          [](double x, double y) { return std::fabs(Fbm(x, y, 4, 5, 35) * 2 - 1); },        // turbulence
          [](double x, double y) { return 1 - std::fabs(Fbm(x, y, 4, 5, 36) * 2 - 1); },    // ridges
          [](double x, double y) {  // sparse speckle
            Rng r(static_cast<uint64_t>(y) * 64 + static_cast<uint64_t>(x) + 777);
            // About 7 in 100 pixels are full white, the others 0.45 to 0.55. After the stretch in
            // Store that background lies at about 40 to 79.
            return r.Uniform() > 0.93 ? 1.0 : 0.45 + 0.1 * r.Uniform();
          },
          [](double x, double y) { return Streaks(x, y, 4, 64, 37) * 0.5 + Fbm(x, y, 64, 1, 38) * 0.5; },
          [](double x, double y) { return Fbm(y, x, 8, 3, 39) * 0.6 + Fbm(x, y, 32, 1, 40) * 0.4; },
      };
    default:  // Artistic
      return {
          [](double x, double y) { return Wave(x + y + 24 * Fbm(x, y, 4, 4, 41), 2); },  // marble
          [](double x, double y) {  // wood
            const double d = std::fabs(y - 32 + 6 * Fbm(x, y, 4, 3, 42));
            return 0.35 + 0.5 * Wave(d * 2 + 10 * Fbm(x, y, 8, 2, 43), 4);
          },
          [](double x, double y) { return Fbm(x, y, 4, 5, 44, 0.6); },  // clouds
          [](double x, double y) {  // leather
            static const Cells c(24, 45);
            auto [d1, d2] = c.Nearest(x, y);
            // Dark creases where two cells meet, at full brightness once the second point is 5
            // pixels farther than the first. Grain adds the last 30 percent.
            return std::clamp((d2 - d1) / 5.0, 0.0, 1.0) * 0.7 + 0.3 * Fbm(x, y, 32, 1, 46);
          },
          [](double x, double y) {  // canvas
            // The weights 0.4, 0.4 and 0.2 add up to 1; both thread directions repeat every 4
            // pixels.
            return 0.5 * Wave(x, 16) * 0.8 + 0.5 * Wave(y, 16) * 0.8 + 0.2 * Fbm(x, y, 32, 2, 47);
          },
          [](double x, double y) {  // granite
            Rng r(static_cast<uint64_t>(y) * 64 + static_cast<uint64_t>(x) + 4800);
            // Roughly one pixel in five gets a random speck; the others add the same middle grey
            // to the noise.
            return 0.55 * Fbm(x, y, 8, 3, 48) + 0.45 * (r.Uniform() > 0.8 ? r.Uniform() : 0.5);
          },
          [](double x, double y) {  // crackle
            static const Cells c(30, 49);
            auto [d1, d2] = c.Nearest(x, y);
            // Divided by 2 where the leather divides by 5, so the dark lines are much thinner.
            return std::clamp((d2 - d1) / 2.0, 0.0, 1.0) * (0.8 + 0.2 * Fbm(x, y, 16, 2, 53));
          },
          [](double x, double y) {  // bark
            // Both layers have cells taller than wide, 4 x 32 and 2 x 16 pixels, so the grain runs
            // down. The fold makes a bright ridge where the mix passes 0.5 and falls to 0.1 at
            // either extreme.
            return 1 - std::fabs((0.6 * Streaks(x, y, 16, 2, 50) + 0.4 * Streaks(x, y, 32, 4, 52)) * 2 - 1) * 0.9;
          },
          [](double x, double y) {  // ripples from two centres
            // Waves 10 pixels long around one centre, measured the short way round the torus: from
            // x = 0.5 to a centre at 48 it is 16.5, not 47.5. Two of them at a quarter each keep
            // the sum within 0..1.
            auto ring = [](double x, double y, double cx, double cy) {
              double dx = std::fabs(x - cx), dy = std::fabs(y - cy);
              dx = std::min(dx, 64 - dx);
              dy = std::min(dy, 64 - dy);
              return std::sin(std::sqrt(dx * dx + dy * dy) * kTau / 10);
            };
            return 0.5 + 0.25 * ring(x, y, 20, 20) + 0.25 * ring(x, y, 48, 44);
          },
          [](double x, double y) {  // knit
            // Stitches of 8 x 8 pixels, brightest in the middle; odd columns are moved by half a
            // stitch.
            const double cx = std::fmod(x, 8), cy = std::fmod(y + (static_cast<int>(x) / 8 % 2) * 4, 8);
            const double v = 1 - std::fabs(cx - 4) / 4 * 0.8 - std::fabs(cy - 4) / 4 * 0.4;
            // Near a stitch corner v can fall to -0.2, hence the clamp.
            return std::clamp(v, 0.0, 1.0) * 0.8 + 0.2 * Fbm(x, y, 32, 1, 51);
          },
      };
  }
}

// Stretches a tile to the grey range 40..255: textures modulate the button's colour, so the
// darkest texel should still leave some of it.
void Store(const Tile& t, uint8_t* out) {
  const auto [lo, hi] = std::minmax_element(t.begin(), t.end());
  // A flat tile would divide by almost zero; with 1.0 its texels all come out close to 40.
  const double range = *hi - *lo > 1e-9 ? *hi - *lo : 1.0;
  for (size_t i = 0; i < t.size(); ++i) {
    const double v = (t[i] - *lo) / range;
    // The darkest texel becomes 40 and the brightest 255; a value halfway is 147.5 and rounds to
    // 148.
    out[i] = static_cast<uint8_t>(std::lround(40.0 + v * 215.0));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2 || argc > 3) {
    std::fprintf(stderr, "usage: texgen OUT.bin [PREVIEW.pgm]\n");
    return 2;
  }
  std::vector<uint8_t> maps(static_cast<size_t>(kGroups * kTiles * kSize * kSize));
  for (int g = 0; g < kGroups; ++g) {
    std::vector<Pattern> patterns = Patterns(g);
    for (int t = 0; t < kTiles; ++t) {
      Tile tile;
      for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) tile[static_cast<size_t>(y * kSize + x)] = patterns[static_cast<size_t>(t)](x + 0.5, y + 0.5);
      // Tiles lie one after another, 4096 bytes each: group 1, tile 2 starts at (10 + 2) * 4096 =
      // 49152.
      Store(tile, maps.data() + static_cast<size_t>((g * kTiles + t) * kSize * kSize));
    }
  }
  FILE* f = std::fopen(argv[1], "wb");
  // The close is checked too, because buffered bytes may reach the disk only then and fail there.
  if (!f || std::fwrite(maps.data(), 1, maps.size(), f) != maps.size() || std::fclose(f) != 0) {
    std::fprintf(stderr, "texgen: cannot write %s\n", argv[1]);
    return 1;
  }
  if (argc == 3) {
    // Each tile twice in each direction, with a 4-pixel gap between tiles.
    const int cell = 2 * kSize + 4;
    const int pw = kTiles * cell, ph = kGroups * cell;
    std::vector<uint8_t> img(static_cast<size_t>(pw * ph), 255);
    for (int g = 0; g < kGroups; ++g)
      for (int t = 0; t < kTiles; ++t)
        for (int y = 0; y < 2 * kSize; ++y)
          for (int x = 0; x < 2 * kSize; ++x)
            img[static_cast<size_t>((g * cell + y) * pw + t * cell + x)] =
                maps[static_cast<size_t>((g * kTiles + t) * kSize * kSize + (y % kSize) * kSize + x % kSize)];
    FILE* p = std::fopen(argv[2], "wb");
    // OUT.bin is complete by now and stays, even though the exit code is 1.
    if (!p) return 1;
    // The header of a binary PGM: width, height and the top grey level, then one byte per pixel.
    std::fprintf(p, "P5\n%d %d\n255\n", pw, ph);
    std::fwrite(img.data(), 1, img.size(), p);
    std::fclose(p);
  }
  return 0;
}
