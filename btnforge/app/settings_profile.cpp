#include "btnforge/app/settings_profile.h"

#include <algorithm>

namespace btnforge {
namespace {

constexpr const char* kSection = "VnbOpt";

struct IntField {
  const char* key;
  int ExportDisplaySettings::*field;
};

constexpr IntField kIntFields[] = {
    {"jpg_q", &ExportDisplaySettings::jpg_q},     {"gif_c", &ExportDisplaySettings::gif_c},
    {"gif_dif", &ExportDisplaySettings::gif_dif}, {"gif_tran", &ExportDisplaySettings::gif_tran},
    {"png_bit", &ExportDisplaySettings::png_bit}, {"exp_t", &ExportDisplaySettings::exp_t},
    {"dis_tf", &ExportDisplaySettings::dis_tf},   {"dis_ts", &ExportDisplaySettings::dis_ts},
    {"dis_fs", &ExportDisplaySettings::dis_fs},   {"dis_fc", &ExportDisplaySettings::dis_fc},
    {"dis_b", &ExportDisplaySettings::dis_b},     {"dis_dt", &ExportDisplaySettings::dis_dt},
    {"dis_d", &ExportDisplaySettings::dis_d},     {"dis_tm", &ExportDisplaySettings::dis_tm},
};

int Flag(int v) { return v != 0 ? 1 : 0; }

}  // namespace

ExportDisplaySettings LoadExportDisplaySettings(Profile& profile) {
  ExportDisplaySettings s;
  for (const IntField& f : kIntFields) s.*f.field = profile.GetInt(kSection, f.key, s.*f.field);
  s.exp_f = profile.GetString(kSection, "exp_f", s.exp_f);

  s.jpg_q = std::clamp(s.jpg_q, 0, 100);
  s.gif_c = std::clamp(s.gif_c, 0, 3);
  if (s.png_bit < 0 || s.png_bit > 2) s.png_bit = 1;
  s.dis_d = std::clamp(s.dis_d, 0, 2);
  for (int ExportDisplaySettings::*flag :
       {&ExportDisplaySettings::gif_dif, &ExportDisplaySettings::gif_tran, &ExportDisplaySettings::dis_tf,
        &ExportDisplaySettings::dis_ts, &ExportDisplaySettings::dis_fs, &ExportDisplaySettings::dis_fc,
        &ExportDisplaySettings::dis_b, &ExportDisplaySettings::dis_dt, &ExportDisplaySettings::dis_tm}) {
    s.*flag = Flag(s.*flag);
  }
  return s;
}

void SaveExportDisplaySettings(Profile& profile, const ExportDisplaySettings& s) {
  for (const IntField& f : kIntFields) profile.WriteInt(kSection, f.key, s.*f.field);
  profile.WriteString(kSection, "exp_f", s.exp_f);
}

}  // namespace btnforge
