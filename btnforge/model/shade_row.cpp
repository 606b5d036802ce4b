/*
 * Lights one row of a height field, given that row and its two neighbours, and writes packed
 * colours. ShadeRow picks the path: eight pixels at a time where the build and the processor allow
 * AVX2, otherwise ShadeSpan, which calls ShadePixel for each pixel of non-zero height. The vector
 * path also hands both ends of the row to ShadeSpan, so one row can mix the two forms. For that
 * reason a change to the arithmetic, or to its order, in one form has to be made in the other as
 * well.
 */
#include "btnforge/model/shade_row.h"

#include <cmath>

#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BTNFORGE_SHADE_AVX2 1
#endif

namespace btnforge {

wg::PackedPixel ShadePixel(float h, float left, float right, float up, float down, float x, float y,
                           const Lighting& light, const float* dither) {
  // The slope comes from the neighbours on both sides, two pixels apart, hence z = 2. With left 3,
  // right 5 and up equal to down, N is (-2, 0, 2), about (-0.71, 0, 0.71) once normalised, leaning
  // away from the higher side.
  wg::Vector3 N(left - right, up - down, 2.0f);
  N.Normalize();
  const wg::Vector3 P(x, y, h);
  wg::Vector3 C = light.self;
  for (int i = 0; i < 2; ++i) {
    if (!light.on[i]) continue;
    wg::Vector3 L = light.position[i] - P;
    L.Normalize();
    const float d = L.Dot(N);
    // A light behind the surface adds nothing, and a NaN d fails the test too.
    if (d > 0) {
      // This is the z part of the light direction mirrored about N, so the highlight is the one
      // seen looking straight down the z axis. On flat ground N is (0, 0, 1), d equals L.z and rz
      // is L.z as well.
      const float rz = 2.0f * d * N.z - L.z;
      if (rz > 0) {
        C += light.colour[i] * d + light.specular * IntegerPower(rz, light.exponent);
      } else {
        C += light.colour[i] * d;
      }
    }
  }
  if (dither) {
    C.x += dither[0];
    C.y += dither[1];
    C.z += dither[2];
  }
  return C.ToPackedRgb();
}

namespace {

// Handles from up to but not including to, while x stays an index into the whole row, so
// neighbours just outside the span are still read from the row.
void ShadeSpan(const ShadeRowInput& in, int from, int to, wg::PackedPixel* out) {
  const float* row = in.row;
  const int W = in.width;
  const float fy = static_cast<float>(in.y);
  for (int x = from; x < to; ++x) {
    const float h = row[x];
    // Zero height marks a pixel outside the button. It gets the plain background, with neither
    // light nor dither.
    if (h == 0) {
      out[x] = in.background;
      continue;
    }
    const float left = x >= 1 ? row[x - 1] : h;
    const float right = x < W - 1 ? row[x + 1] : h;
    out[x] = ShadePixel(h, left, right, in.up[x], in.down[x], static_cast<float>(x), fy, *in.light,
                        in.dither ? in.dither + 3 * x : nullptr);
  }
}

#ifdef BTNFORGE_SHADE_AVX2

struct Vec3x8 {
  __m256 x, y, z;
};

// Normalise in place. The zero guard of the scalar form is left out: N always has z = 2, and a
// light vector of zero length gives NaN here where the scalar form keeps 0; both make d <= 0
// fail, so that light adds nothing either way.
__attribute__((target("avx2"))) inline void Normalise8(Vec3x8& v) {
  const __m256 len2 = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(v.x, v.x), _mm256_mul_ps(v.y, v.y)),
                                    _mm256_mul_ps(v.z, v.z));
  const __m256 len = _mm256_sqrt_ps(len2);
  v.x = _mm256_div_ps(v.x, len);
  v.y = _mm256_div_ps(v.y, len);
  v.z = _mm256_div_ps(v.z, len);
}

// Two powers at once (the two lights' highlights): the same steps as IntegerPower on each, with
// the two chains interleaved.
__attribute__((target("avx2"))) inline void Power8x2(__m256& a, __m256& b, int e) {
  bool invert = e < 0;
  // Negating as unsigned keeps the smallest int well defined, where -e would overflow.
  unsigned n = invert ? 0u - static_cast<unsigned>(e) : static_cast<unsigned>(e);
  __m256 ra = _mm256_set1_ps(1.0f), rb = ra;
  // Squares and multiplies by the bits of n. For e = 5, binary 101, the result takes a, skips a
  // squared, then takes a to the 4th. For e = 0 the loop never runs and the result is 1.
  while (n != 0) {
    if (n & 1u) {
      ra = _mm256_mul_ps(ra, a);
      rb = _mm256_mul_ps(rb, b);
    }
    a = _mm256_mul_ps(a, a);
    b = _mm256_mul_ps(b, b);
    n >>= 1;
  }
  if (invert) {
    ra = _mm256_div_ps(_mm256_set1_ps(1.0f), ra);
    rb = _mm256_div_ps(_mm256_set1_ps(1.0f), rb);
  }
  a = ra;
  b = rb;
}

// c += colour * d (+ specular * p where shiny), where lit.
__attribute__((target("avx2"))) inline void AddLight8(__m256& c, float colour, float specular, __m256 d, __m256 p,
                                                    __m256 shiny, __m256 lit) {
  const __m256 diffuse = _mm256_mul_ps(_mm256_set1_ps(colour), d);
  const __m256 withSpecular = _mm256_add_ps(diffuse, _mm256_mul_ps(_mm256_set1_ps(specular), p));
  // The power is computed for all eight lanes, even where rz is not positive; the blend drops it
  // there and keeps the diffuse part alone.
  const __m256 term = _mm256_blendv_ps(diffuse, withSpecular, shiny);
  // Unlit lanes keep the old c untouched, which also keeps a NaN term from spreading into the
  // colour.
  c = _mm256_blendv_ps(c, _mm256_add_ps(c, term), lit);
}

// trunc(c * 255) for 0 <= c <= 1, 255 above, 0 below and for NaN.
__attribute__((target("avx2"))) inline __m256i Channel8(__m256 c) {
  const __m256 one = _mm256_set1_ps(1.0f);
  const __m256i bytes = _mm256_cvttps_epi32(_mm256_mul_ps(c, _mm256_set1_ps(255.0f)));
  const __m256i above = _mm256_castps_si256(_mm256_cmp_ps(c, one, _CMP_GT_OQ));
  // The ordered compare is false for NaN as well as for negatives, so the mask clears whatever the
  // integer conversion gave for them. For example 0.5 gives 127, -0.2 gives 0, and 1.2 gives 306,
  // which the last blend replaces with 255.
  const __m256i inRange = _mm256_castps_si256(_mm256_cmp_ps(c, _mm256_setzero_ps(), _CMP_GE_OQ));
  const __m256i clipped = _mm256_and_si256(bytes, inRange);
  return _mm256_blendv_epi8(clipped, _mm256_set1_epi32(255), above);
}

__attribute__((target("avx2"))) void ShadeRowAvx2(const ShadeRowInput& in, wg::PackedPixel* out) {
  const float* row = in.row;
  const int W = in.width;
  const Lighting& light = *in.light;
  // Lanes x..x+7 need x-1 and x+8 inside the row; the ends go through the scalar form.
  const int first = 1;
  // The last block may start where x + 8 is still the last pixel. For W = 37 that is 28, so blocks
  // start at 1, 9, 17 and 25 and the scalar tail does 33..36. Rows narrower than 10 have no room
  // for a block.
  const int stop = W - 9;
  if (stop < first) {
    ShadeSpan(in, 0, W, out);
    return;
  }
  ShadeSpan(in, 0, first, out);
  const __m256 two = _mm256_set1_ps(2.0f);
  const __m256 zero = _mm256_setzero_ps();
  const __m256 laneOffsets = _mm256_setr_ps(0, 1, 2, 3, 4, 5, 6, 7);
  const __m256 py = _mm256_set1_ps(static_cast<float>(in.y));
  const __m256i background = _mm256_set1_epi32(static_cast<int>(in.background));
  int x = first;
  for (; x <= stop; x += 8) {
    const __m256 h = _mm256_loadu_ps(row + x);
    // The unordered compare counts a NaN height as inside, just as h == 0 is false for it in the
    // scalar form.
    const __m256 inside = _mm256_cmp_ps(h, zero, _CMP_NEQ_UQ);
    // A block wholly outside the button is filled at once, skipping the square roots and
    // divisions.
    if (_mm256_movemask_ps(inside) == 0) {
      _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), background);
      continue;
    }
    const __m256 left = _mm256_loadu_ps(row + x - 1);
    const __m256 right = _mm256_loadu_ps(row + x + 1);
    const __m256 up = _mm256_loadu_ps(in.up + x);
    const __m256 down = _mm256_loadu_ps(in.down + x);
    Vec3x8 N{_mm256_sub_ps(left, right), _mm256_sub_ps(up, down), two};
    Normalise8(N);
    const __m256 px = _mm256_add_ps(_mm256_set1_ps(static_cast<float>(x)), laneOffsets);
    __m256 cx = _mm256_set1_ps(light.self.x), cy = _mm256_set1_ps(light.self.y), cz = _mm256_set1_ps(light.self.z);
    // Both lights' directions and terms first, then their two powers together.
    __m256 d[2], rz[2], lit[2], shiny[2];
    int litMask = 0;
    for (int i = 0; i < 2; ++i) {
      lit[i] = _mm256_setzero_ps();
      if (!light.on[i]) continue;
      Vec3x8 L{_mm256_sub_ps(_mm256_set1_ps(light.position[i].x), px),
               _mm256_sub_ps(_mm256_set1_ps(light.position[i].y), py),
               _mm256_sub_ps(_mm256_set1_ps(light.position[i].z), h)};
      Normalise8(L);
      d[i] = _mm256_add_ps(_mm256_add_ps(_mm256_mul_ps(L.x, N.x), _mm256_mul_ps(L.y, N.y)), _mm256_mul_ps(L.z, N.z));
      lit[i] = _mm256_cmp_ps(d[i], zero, _CMP_GT_OQ);
      rz[i] = _mm256_sub_ps(_mm256_mul_ps(_mm256_mul_ps(two, d[i]), N.z), L.z);
      shiny[i] = _mm256_cmp_ps(rz[i], zero, _CMP_GT_OQ);
      // A bit is set only when the light reaches at least one lane. The entries of d, rz and shiny
      // are not filled in for a light that is off, so later steps must check this mask before
      // reading them.
      if (_mm256_movemask_ps(lit[i]) != 0) litMask |= 1 << i;
    }
    if (litMask != 0) {
      __m256 p0 = (litMask & 1) ? rz[0] : zero, p1 = (litMask & 2) ? rz[1] : zero;
      Power8x2(p0, p1, light.exponent);
      const __m256 p[2] = {p0, p1};
      for (int i = 0; i < 2; ++i) {
        if (!(litMask & (1 << i))) continue;
        AddLight8(cx, light.colour[i].x, light.specular.x, d[i], p[i], shiny[i], lit[i]);
        AddLight8(cy, light.colour[i].y, light.specular.y, d[i], p[i], shiny[i], lit[i]);
        AddLight8(cz, light.colour[i].z, light.specular.z, d[i], p[i], shiny[i], lit[i]);
      }
    }
    if (in.dither) {
      // Three additions per pixel, interleaved: split them into channels.
      alignas(32) float dr[8], dg[8], db[8];
      const float* dp = in.dither + 3 * x;
      for (int k = 0; k < 8; ++k) {
        dr[k] = dp[3 * k];
        dg[k] = dp[3 * k + 1];
        db[k] = dp[3 * k + 2];
      }
      cx = _mm256_add_ps(cx, _mm256_load_ps(dr));
      cy = _mm256_add_ps(cy, _mm256_load_ps(dg));
      cz = _mm256_add_ps(cz, _mm256_load_ps(db));
    }
    // Red goes to bits 16..23, green to 8..15 and blue to 0..7; the top byte stays zero.
    __m256i packed = _mm256_or_si256(_mm256_or_si256(_mm256_slli_epi32(Channel8(cx), 16), _mm256_slli_epi32(Channel8(cy), 8)),
                                     Channel8(cz));
    packed = _mm256_blendv_epi8(background, packed, _mm256_castps_si256(inside));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + x), packed);
  }
  ShadeSpan(in, x, W, out);
}

bool HasAvx2() {
  // The processor is asked once. Initialisation of a local static is thread-safe, so rows may be
  // shaded from several threads.
  static const bool has = __builtin_cpu_supports("avx2");
  return has;
}

#endif

}  // namespace

void ShadeRow(const ShadeRowInput& in, wg::PackedPixel* out) {
#ifdef BTNFORGE_SHADE_AVX2
  if (HasAvx2()) {
    ShadeRowAvx2(in, out);
    return;
  }
#endif
  ShadeSpan(in, 0, in.width, out);
}

}  // namespace btnforge
