/*
 * Swaps a template's design into the document while keeping the values the user has protected. The
 * file is read into a copy, the protected values are put back into that copy, and only then does
 * it replace the document's parameters and request a push.
 */
#include "btnforge/app/template_apply.h"

#include <cstring>

#include "btnforge/app/document_controller.h"
#include "btnforge/model/button_document.h"

namespace btnforge {

void KeepProtectedValues(const ButtonParams& current, ButtonParams& applied, const ExportDisplaySettings& s) {
  if (s.dis_b == 0) applied.background = current.background;
  if (s.dis_dt == 0) {
    // The arrays are copied at full size, so nothing of the template's text remains behind a
    // shorter caption.
    std::memcpy(applied.text.text, current.text.text, sizeof applied.text.text);
    std::memcpy(applied.text.labels, current.text.labels, sizeof applied.text.labels);
  }
  if (s.dis_ts == 0) applied.text.pointSize = current.text.pointSize;
  if (s.dis_tf == 0) std::memcpy(applied.text.face, current.text.face, sizeof applied.text.face);
  if (s.dis_fs == 0) applied.text.style = current.text.style;
  if (s.dis_fc == 0) applied.text.color = current.text.color;
}

std::string ApplyTemplate(DocumentController& doc, const std::string& path, const ExportDisplaySettings& s) {
  ButtonParams applied = doc.Params();
  const TemplateResult r = ReadTemplateFile(path, applied);
  if (r.status != TemplateStatus::Ok) return r.message;
  // Must run before the assignment below, while doc.Params() is still the old design.
  KeepProtectedValues(doc.Params(), applied, s);
  doc.Params() = applied;
  doc.SetSyncFlag(ButtonDocument::kSyncPush);
  return {};
}

}  // namespace btnforge
