/*
 * Ties every member of the settings record to its profile key, range, default and group in one
 * constant table. Callers receive the table as a span and hand it, with a record, to the generic
 * field functions, which find each value by its offset.
 */
#include "btnforge/images/export_display_settings_fields.h"

#include <type_traits>

namespace btnforge {

namespace {

using wg::FieldDesc;
using wg::FlagField;
using wg::IntField;
using wg::OutOfRange;
using S = ExportDisplaySettings;
#define AT(member) WG_FIELD_AT(S, member)

// Offsets are well defined for a standard-layout record, and a change of int's size would break
// the offset access, so both stop the build.
static_assert(std::is_standard_layout_v<S> && sizeof(int) == 4, "the settings are described by offset");

// With the ranges below, a jpg_q of 150 becomes 100 and a gif_c of 9 becomes 3.
constexpr OutOfRange kClamp = OutOfRange::Clamp;

// clang-format off
constexpr FieldDesc kFields[] = {
    IntField("jpg_q", AT(jpg_q), 0, 100, 90).Policy(kClamp).In("export"),
    IntField("gif_c", AT(gif_c), 0, 3, 0).Policy(kClamp).In("export"),
    FlagField("gif_dif", AT(gif_dif), 1).Policy(kClamp).In("export"),
    FlagField("gif_tran", AT(gif_tran), 0).Policy(kClamp).In("export"),
    IntField("png_bit", AT(png_bit), 0, 2, 1).Policy(OutOfRange::KeepOld).In("export"),
    wg::StringField("exp_f", AT(exp_f), "").In("export"),
    IntField("exp_t", AT(exp_t), 1, 6, 2).In("export"),
    FlagField("dis_tf", AT(dis_tf), 0).Policy(kClamp).In("display"),
    FlagField("dis_ts", AT(dis_ts), 1).Policy(kClamp).In("display"),
    FlagField("dis_fs", AT(dis_fs), 1).Policy(kClamp).In("display"),
    FlagField("dis_fc", AT(dis_fc), 1).Policy(kClamp).In("display"),
    FlagField("dis_b", AT(dis_b), 0).Policy(kClamp).In("display"),
    FlagField("dis_dt", AT(dis_dt), 0).Policy(kClamp).In("display"),
    IntField("dis_d", AT(dis_d), 0, 2, 2).Policy(kClamp).In("display"),
    FlagField("dis_tm", AT(dis_tm), 0).Policy(kClamp).In("display"),
};
// clang-format on

#undef AT

}  // namespace

// kFields has static storage, so the span never dangles.
std::span<const FieldDesc> ExportDisplaySettingsFields() { return kFields; }

}  // namespace btnforge
