// One image layer of a button or of the bar behind the buttons. The record is also the
// layer record of project files (108 bytes, little-endian, fields in this order).
#pragma once

#include <cstddef>
#include <cstdint>

namespace barsmith {

struct LayerRecord {
  char name[12] = {};  // NUL-terminated, at most 11 characters; "MOVER" marks the mouse-over layer
  int32_t sx = 0;      // width in percent of the button (bar), 0..100
  int32_t sy = 0;      // height in percent, 0..100
  int32_t dy = 0;      // vertical shift of the centre in percent of the height, -1000..1000, down
  int32_t type = 0;    // fill: 0 none, 1 solid, 2 linear gradient
  int32_t nc1 = 0;     // colour index of fill colour 1
  int32_t nc2 = 0;     // colour index of fill colour 2
  int32_t nsc = 0;     // colour index of the stroke
  int32_t ac1 = 0;     // transparency of fill colour 1 in percent, 0..100
  int32_t ac2 = 0;     // transparency of fill colour 2 in percent, 0..100
  int32_t asc = 0;     // transparency of the stroke in percent, 0..100
  int32_t grot = 0;    // gradient angle in degrees, 0..360
  int32_t gscl = 0;    // gradient scale in percent, 10..200
  int32_t stroke = 0;  // 1 = the layer has an outline
  int32_t swidth = 0;  // outline width, 0..100 (twips over a base of 40)
  int32_t ftype = 0;   // filter: 0 none, 1 drop shadow, 2 blur, 3 glow, 4 bevel
  int32_t fblur = 0;   // filter blur, 0..100
  int32_t fstrn = 0;   // filter strength, 0..100
  int32_t fangle = 0;  // filter angle in degrees, 0..360
  int32_t fdist = 0;   // filter distance, 0..100
  int32_t fnc = 0;     // colour index of the filter colour
  int32_t fci = 0;     // filter colour intensity in percent, 0..100 (lightness = fci * 2.4)
  int32_t inner = 0;   // 1 = inner shadow or glow (bevel: inner bevel)
  int32_t ko = 0;      // 1 = knockout
  int32_t ontop = 0;   // 1 = bevel drawn on top

  friend bool operator==(const LayerRecord&, const LayerRecord&) = default;
};
static_assert(sizeof(LayerRecord) == 108);
static_assert(offsetof(LayerRecord, sx) == 12);
static_assert(offsetof(LayerRecord, gscl) == 56);
static_assert(offsetof(LayerRecord, ontop) == 104);

// A new layer as its field description gives it (a bar layer swaps the two fill colours).
LayerRecord NewLayerRecord(bool bar);

}  // namespace barsmith
