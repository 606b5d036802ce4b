// Applying a template of the library to the document: the template's design replaces the
// document's, but for the values the Display settings protect.
#pragma once

#include <string>

#include "btnforge/images/export_display_settings.h"

namespace btnforge {

struct ButtonParams;
class DocumentController;

// Puts back into applied every value of current that a Display setting of 0 protects:
// background (dis_b), caption and navbar labels (dis_dt), point size (dis_ts), face (dis_tf),
// style (dis_fs) and text colour (dis_fc).
void KeepProtectedValues(const ButtonParams& current, ButtonParams& applied, const ExportDisplaySettings& s);

// Reads the template at path into the document with the protections above and has the next
// polling step push every group (sync flag 1). The modified flag is left as it was. Returns
// the message to show ("Unable to open template library file", or the damaged-library
// message); the document is then untouched.
std::string ApplyTemplate(DocumentController& doc, const std::string& path, const ExportDisplaySettings& s);

}  // namespace btnforge
