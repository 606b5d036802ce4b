/*
 * Describes the layer record and the four project blocks, one constexpr table for each, with every
 * field's key, place and default, and a range where it has one. The accessors hand the tables out
 * as spans, and NewLayerRecord fills a record from the layer table. ClampFields works from the
 * same tables, so a range edited here changes the numbers the movie builders get. AT is defined
 * anew before each table because a field's place depends on its record type. Entries must follow
 * the order of the record's bytes, or the static_assert below the tables stops the build.
 */
#include "barsmith/movie/record_fields.h"

#include <utility>

namespace barsmith {

namespace {

using wg::AnyIntField;
using wg::FieldDesc;
using wg::FlagField;
using wg::HslField;
using wg::IntField;
using wg::TextField;

// clang-format off
#define AT(member) WG_FIELD_AT(LayerRecord, member)
// IntField takes the key, the place, the minimum, the maximum and the default: gscl runs from 10
// to 200 and starts at 100. Clamped() marks the number for the clamped copy, where a gscl of 0
// becomes 10 and one of 500 becomes 200. A FlagField has no range, so a stroke of 5 stays 5.
constexpr FieldDesc kLayer[] = {
    TextField("name", AT(name), "").Copy(),
    IntField("sx", AT(sx), 0, 100, 100).Clamped(),
    IntField("sy", AT(sy), 0, 100, 100).Clamped(),
    IntField("dy", AT(dy), -1000, 1000, 0).Clamped(),
    IntField("type", AT(type), 0, 2, 0).Clamped(),
    IntField("nc1", AT(nc1), 0, 4, 1).Clamped(),
    IntField("nc2", AT(nc2), 0, 4, 2).Clamped(),
    IntField("nsc", AT(nsc), 0, 4, 2).Clamped(),
    IntField("ac1", AT(ac1), 0, 100, 0).Clamped(),
    IntField("ac2", AT(ac2), 0, 100, 0).Clamped(),
    IntField("asc", AT(asc), 0, 100, 50).Clamped(),
    IntField("grot", AT(grot), 0, 360, 90).Clamped(),
    IntField("gscl", AT(gscl), 10, 200, 100).Clamped(),
    FlagField("stroke", AT(stroke), 0),
    IntField("swidth", AT(swidth), 0, 100, 10).Clamped(),
    IntField("ftype", AT(ftype), 0, 4, 0).Clamped(),
    IntField("fblur", AT(fblur), 0, 100, 0).Clamped(),
    IntField("fstrn", AT(fstrn), 0, 100, 0).Clamped(),
    IntField("fangle", AT(fangle), 0, 360, 0).Clamped(),
    IntField("fdist", AT(fdist), 0, 100, 0).Clamped(),
    IntField("fnc", AT(fnc), 0, 4, 0).Clamped(),
    IntField("fci", AT(fci), 0, 100, 0).Clamped(),
    FlagField("inner", AT(inner), 0),
    FlagField("ko", AT(ko), 0),
    FlagField("ontop", AT(ontop), 0),
};
#undef AT

#define AT(member) WG_FIELD_AT(ButtonBlock, member)
// The colours state just a default, since their limits do not differ from field to field: hue ends
// at 239, saturation and lightness at 240.
constexpr FieldDesc kButton[] = {
    FlagField("oval", AT(oval), 0),
    IntField("radius", AT(radius), 0, 100, 100).Clamped(),
    IntField("ta", AT(ta), 0, 2, 1).Clamped(),
    IntField("tb", AT(tb), 0, 2, 1).Clamped(),
    IntField("tc", AT(tc), 0, 2, 1).Clamped(),
    IntField("td", AT(td), 0, 2, 1).Clamped(),
    HslField("fclr1", AT(fclr1), {140, 240, 115}).Clamped(),
    HslField("fclr2", AT(fclr2), {160, 240, 100}).Clamped(),
    HslField("bclr", AT(bclr), {160, 240, 240}).Clamped(),
    IntField("iw", AT(iw), 0, 1000, 120).Clamped(),
    IntField("ih", AT(ih), 0, 1000, 30).Clamped(),
};
#undef AT

#define AT(member) WG_FIELD_AT(EffectBlock, member)
// The minimums above zero matter to code that divides or counts by these numbers: an fps of 0
// reaches the builders as 5, a nover or nout of 0 as 1. For the three texts the table has no
// range, so their content is not judged here.
constexpr FieldDesc kEffect[] = {
    IntField("fps", AT(fps), 5, 30, 25).Clamped(),
    IntField("nover", AT(nover), 1, 100, 10).Clamped(),
    IntField("nout", AT(nout), 1, 100, 5).Clamped(),
    FlagField("btr", AT(btr), 0),
    IntField("btrt", AT(btrt), 0, 1, 0).Clamped(),
    TextField("btrv", AT(btrv), "").Copy(),
    FlagField("scl", AT(scl), 0),
    IntField("sclt", AT(sclt), 0, 2, 0).Clamped(),
    TextField("sclv", AT(sclv), "").Copy(),
    FlagField("pos", AT(pos), 0),
    IntField("post", AT(post), 0, 1, 0).Clamped(),
    TextField("posv", AT(posv), "").Copy(),
};
#undef AT

// AT is expanded where RESERVED is used, not here, so the same ten entries describe the reserved
// ints of whichever record AT stands for at that point. They have no range and therefore nothing
// to be clamped to.
#define RESERVED(R)                                                                              \
  AnyIntField("reserved.0", AT(reserved[0]), 0), AnyIntField("reserved.1", AT(reserved[1]), 0), \
      AnyIntField("reserved.2", AT(reserved[2]), 0), AnyIntField("reserved.3", AT(reserved[3]), 0), \
      AnyIntField("reserved.4", AT(reserved[4]), 0), AnyIntField("reserved.5", AT(reserved[5]), 0), \
      AnyIntField("reserved.6", AT(reserved[6]), 0), AnyIntField("reserved.7", AT(reserved[7]), 0), \
      AnyIntField("reserved.8", AT(reserved[8]), 0), AnyIntField("reserved.9", AT(reserved[9]), 0)

#define AT(member) WG_FIELD_AT(BarBlock, member)
constexpr FieldDesc kBar[] = {
    IntField("lm", AT(lm), 0, 1000, 10).Clamped(),
    IntField("tm", AT(tm), 0, 1000, 10).Clamped(),
    IntField("rm", AT(rm), 0, 1000, 10).Clamped(),
    IntField("bm", AT(bm), 0, 1000, 10).Clamped(),
    IntField("bsp", AT(bsp), 0, 100, 5).Clamped(),
    FlagField("horiz", AT(horiz), 0),
    RESERVED(BarBlock),
};
#undef AT

#define AT(member) WG_FIELD_AT(TextBlock, member)
// The leading int has the plain key "reserved" and the default 1; the ten at the end are numbered
// and default to 0, so the keys stay distinct.
constexpr FieldDesc kText[] = {
    AnyIntField("reserved", AT(reserved0), 1),
    IntField("style", AT(style), 0, 3, 2).Clamped(),
    IntField("size", AT(size), 6, 32, 8).Clamped(),
    IntField("nclr", AT(nclr), 0, 4, 0).Clamped(),
    IntField("iclr", AT(iclr), 0, 100, 0).Clamped(),
    TextField("fnt", AT(fnt), "Arial").Copy(),
    FlagField("shad", AT(shad), 0),
    IntField("angle", AT(angle), 0, 360, 45).Clamped(),
    IntField("dist", AT(dist), 0, 100, 30).Clamped(),
    IntField("strn", AT(strn), 0, 100, 100).Clamped(),
    RESERVED(TextBlock),
};
#undef AT
#undef RESERVED
// clang-format on

static_assert(wg::CoversRecord(kLayer, sizeof(LayerRecord)) && wg::CoversRecord(kButton, sizeof(ButtonBlock)) &&
                  wg::CoversRecord(kEffect, sizeof(EffectBlock)) && wg::CoversRecord(kBar, sizeof(BarBlock)) &&
                  wg::CoversRecord(kText, sizeof(TextBlock)),
              "each table lists every byte of its record in order");

}  // namespace

// The tables have static storage, so the spans these accessors return stay valid for the whole
// run.
std::span<const FieldDesc> LayerRecordFields() { return kLayer; }

// Fills a record from the table, which gives nc1 1 and nc2 2, and swaps the two for a bar layer,
// which makes them 2 and 1. The swap has to come after SetDefaults, which would write over it.
LayerRecord NewLayerRecord(bool bar) {
  LayerRecord r;
  wg::SetDefaults(&r, kLayer);
  if (bar) std::swap(r.nc1, r.nc2);
  return r;
}
std::span<const FieldDesc> ButtonBlockFields() { return kButton; }
std::span<const FieldDesc> EffectBlockFields() { return kEffect; }
std::span<const FieldDesc> BarBlockFields() { return kBar; }
std::span<const FieldDesc> TextBlockFields() { return kText; }

}  // namespace barsmith
