/*
 * Moves the export and display settings between the struct and one profile section, driven by the
 * field table: each field's key is its profile key, and its kind decides between text and number.
 */
#include "btnforge/app/settings_profile.h"

#include "btnforge/images/export_display_settings_fields.h"

namespace btnforge {
namespace {

constexpr const char* kSection = "VnbOpt";

bool IsText(const wg::FieldDesc& f) { return f.kind == wg::FieldKind::String; }

}  // namespace

ExportDisplaySettings LoadExportDisplaySettings(Profile& profile) {
  ExportDisplaySettings s;
  for (const wg::FieldDesc& f : ExportDisplaySettingsFields()) {
    if (IsText(f)) {
      // The struct's own default is the fallback, so a missing key leaves the field at that value.
      wg::SetText(&s, f, profile.GetString(kSection, f.key, std::string(wg::GetText(&s, f))));
    } else {
      const int old = static_cast<int>(wg::GetNumber(&s, f));
      // As with text, the value already in s stands in for a missing key.
      wg::StoreNumber(&s, f, profile.GetInt(kSection, f.key, old));
    }
  }
  return s;
}

// The numbers first, then the folder, as the section has always been written.
void SaveExportDisplaySettings(Profile& profile, const ExportDisplaySettings& s) {
  for (const wg::FieldDesc& f : ExportDisplaySettingsFields()) {
    if (!IsText(f)) profile.WriteInt(kSection, f.key, static_cast<int>(wg::GetNumber(&s, f)));
  }
  for (const wg::FieldDesc& f : ExportDisplaySettingsFields()) {
    if (IsText(f)) profile.WriteString(kSection, f.key, std::string(wg::GetText(&s, f)));
  }
}

}  // namespace btnforge
