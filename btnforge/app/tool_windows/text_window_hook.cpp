/*
 * Keeps a caption, a list of navbar labels and a font list in step with the text parameters. The
 * controls hold UTF-8 while the parameters and the working labels hold Windows-1252, so text is
 * converted on each crossing. A push fills the working list, user actions edit that list and
 * redraw it, and a pull writes it back if it differs. Label indexes and list rows correspond one
 * to one, so the list is shown again after each edit, before a row is selected.
 */
#include <algorithm>
#include <cctype>

#include "btnforge/app/tool_windows/tool_window_hooks.h"
#include "btnforge/model/text_params.h"
#include "common/cp1252.h"
#include "common/text_encoding.h"

namespace btnforge {

namespace {

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}
bool SameName(const std::string& a, const std::string& b) { return Lower(a) == Lower(b); }
bool NameBefore(const std::string& a, const std::string& b) {
  const std::string la = Lower(a), lb = Lower(b);
  // Names that differ only in case are ordered by their bytes, which keeps the sort order
  // definite.
  return la != lb ? la < lb : a < b;
}

size_t LabelBytes(const std::vector<std::string>& labels) {
  size_t n = 0;
  // Each label costs one byte beyond its text: "Home" and "Go" take 5 + 3 = 8.
  for (const std::string& l : labels) n += l.size() + 1;
  return n;
}

}  // namespace

std::string EditTextToCp1252(const std::string& utf8, size_t limit) {
  std::string s = wg::Utf8ToCp1252(utf8);
  if (s.size() > limit) {
    // The limit counts converted bytes and must be at least 1. With limit 5, "abcd" followed by CR
    // LF is cut to 4 bytes, because cutting at 5 would leave a lone CR.
    const bool splitsBreak = s[limit - 1] == '\r' && s[limit] == '\n';
    s.resize(splitsBreak ? limit - 1 : limit);
  }
  return s;
}

std::string Cp1252ToEditText(const std::string& cp1252) { return wg::Cp1252ToUtf8(cp1252); }

std::string LabelDisplayForm(const std::string& cp1252) {
  std::string s = cp1252;
  // CR and LF are replaced one for one, so a CR LF pair shows as two blanks.
  std::replace(s.begin(), s.end(), '\n', ' ');
  std::replace(s.begin(), s.end(), '\r', ' ');
  return wg::Cp1252ToUtf8(s);
}

bool FaceNameFits(const std::string& utf8) {
  if (utf8.empty() || !wg::IsValidUtf8(utf8)) return false;
  // Counting code points gives the stored length, since each accepted one takes a single
  // Windows-1252 byte.
  const std::u32string cps = wg::Utf8OrCp1252CodePoints(utf8);
  if (cps.size() > kMaxFaceLength) return false;
  for (char32_t cp : cps)
    if (cp == 0 || wg::UnicodeToCp1252(cp) < 0) return false;
  return true;
}

TextWindowHook::TextWindowHook(std::vector<std::string> faces) {
  for (std::string& f : faces) {
    if (!FaceNameFits(f)) continue;
    // The first spelling of a name wins; later ones differing only in case are dropped.
    if (std::none_of(faces_.begin(), faces_.end(), [&](const std::string& g) { return SameName(f, g); }))
      faces_.push_back(std::move(f));
  }
  std::sort(faces_.begin(), faces_.end(), NameBefore);
}

void TextWindowHook::Init(ToolWindowCore& w) { w.model().SetItems(twc::kTextFaces, faces_); }

void TextWindowHook::SelectFace(ToolWindowCore& w, const std::string& face) {
  if (face.empty()) {
    w.Select(twc::kTextFaces, -1);
    return;
  }
  auto at = std::find_if(faces_.begin(), faces_.end(), [&](const std::string& g) { return SameName(face, g); });
  if (at == faces_.end()) {
    // A face this machine lacks is listed too, so the document keeps it.
    at = faces_.insert(std::upper_bound(faces_.begin(), faces_.end(), face, NameBefore), face);
    w.model().SetItems(twc::kTextFaces, faces_);
  }
  w.Select(twc::kTextFaces, static_cast<int>(at - faces_.begin()));
}

void TextWindowHook::ShowLabels(ToolWindowCore& w) {
  std::vector<std::string> shown;
  shown.reserve(labels_.size());
  for (const std::string& l : labels_) shown.push_back(LabelDisplayForm(l));
  w.model().SetItems(twc::kTextLabels, std::move(shown));
}

void TextWindowHook::Push(ToolWindowCore& w, const ButtonParams& p) {
  w.PushBindings(p);
  w.model().SetText(twc::kTextCaption, Cp1252ToEditText(Caption(p.text)));
  SelectFace(w, wg::Cp1252ToUtf8(FaceName(p.text)));
  labels_ = NavbarLabels(p.text);
  ShowLabels(w);
  w.Select(twc::kTextLabels, -1);
}

bool TextWindowHook::Pull(ToolWindowCore& w, ButtonParams& p) {
  bool changed = w.PullBindings(p);
  const std::string caption = EditTextToCp1252(w.model().At(twc::kTextCaption).text, kMaxCaptionLength);
  if (caption != Caption(p.text)) SetCaption(p.text, caption), changed = true;
  const ControlState& faces = w.model().At(twc::kTextFaces);
  // With no face selected, as after a push of an empty name, the stored face stays.
  if (faces.sel >= 0) {
    const std::string face = wg::Utf8ToCp1252(faces.items[static_cast<size_t>(faces.sel)]);
    if (face != FaceName(p.text)) SetFaceName(p.text, face), changed = true;
  }
  // The label area is written only when the list differs, so an area as stored stays whole.
  if (labels_ != NavbarLabels(p.text)) SetNavbarLabels(p.text, labels_), changed = true;
  w.RunRules(twc::kTextLabels);
  return changed;
}

void TextWindowHook::OnUser(ToolWindowCore& w, int id) {
  if (id == twc::kTextAdd) AddLabel(w);
  if (id == twc::kTextRemove) RemoveLabel(w);
  if (id == twc::kTextLabels) {
    // The chosen label replaces the text in the caption edit, so the next pull also stores it as
    // the caption.
    const int i = w.model().At(twc::kTextLabels).sel;
    if (i >= 0 && i < static_cast<int>(labels_.size()))
      w.model().SetText(twc::kTextCaption, Cp1252ToEditText(labels_[static_cast<size_t>(i)]));
  }
}

void TextWindowHook::AddLabel(ToolWindowCore& w) {
  const std::string text = EditTextToCp1252(w.model().At(twc::kTextCaption).text, kMaxCaptionLength);
  if (text.empty()) return;
  // The new label's own extra byte is counted too, and a refused label leaves the list untouched.
  if (LabelBytes(labels_) + text.size() + 1 > kLabelWriteLimit) {
    message_ = kLabelsFullMessage;
    return;
  }
  const int i = w.model().At(twc::kTextLabels).sel;
  // A new label goes after the selected one, or at the end when none is selected: with three
  // labels, selection 0 gives position 1 and no selection gives 3.
  const size_t j = i < 0 ? labels_.size() : static_cast<size_t>(i) + 1;
  labels_.insert(labels_.begin() + static_cast<std::ptrdiff_t>(j), text);
  ShowLabels(w);
  w.Select(twc::kTextLabels, static_cast<int>(j));
}

void TextWindowHook::RemoveLabel(ToolWindowCore& w) {
  const int i = w.model().At(twc::kTextLabels).sel;
  if (i < 0 || i >= static_cast<int>(labels_.size())) return;
  labels_.erase(labels_.begin() + i);
  ShowLabels(w);
  // The selection moves to the label before the removed one; removing the first leaves none
  // selected.
  w.Select(twc::kTextLabels, i > 0 ? i - 1 : -1);
}

}  // namespace btnforge
