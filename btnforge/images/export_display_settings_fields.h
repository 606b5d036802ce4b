#pragma once
// The description of the 15 export and display settings, one field per profile key, with the
// range each may take in the profile and what a value outside it becomes (qualities and
// choices are clamped, flags become 0 or 1, an unknown PNG kind keeps the default).

#include <span>

#include "btnforge/images/export_display_settings.h"
#include "common/field_desc.h"

namespace btnforge {

std::span<const wg::FieldDesc> ExportDisplaySettingsFields();

}  // namespace btnforge
