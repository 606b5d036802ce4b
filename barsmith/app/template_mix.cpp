/*
 * Lists the .sbp templates of a folder, mixes one of them with the current project and writes the
 * mix back. LoadTemplate builds a separate Project and leaves the current one as it was, so a
 * caller can load again with other parts or shifts; ApplyTemplate is the step that changes the
 * current project. A failed read is told in the message, and the merging and shifting still run.
 */
#include "barsmith/app/template_mix.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "barsmith/movie/project_file.h"

namespace barsmith {

namespace {

// Compares both ways with only A to Z folded. When neither text comes first they differ at most in
// case, and byte order decides: "Alpha" goes before "alpha".
bool LessAsListed(const std::string& a, const std::string& b) {
  const auto lower = [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; };
  const bool less = std::lexicographical_compare(
      a.begin(), a.end(), b.begin(), b.end(),
      [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
  const bool greater = std::lexicographical_compare(
      b.begin(), b.end(), a.begin(), a.end(),
      [&](unsigned char x, unsigned char y) { return lower(x) < lower(y); });
  return less || (!greater && a < b);
}

float Clamp240(float v) { return std::clamp(v, 0.0f, 240.0f); }

}  // namespace

std::vector<std::string> ListTemplates(const std::string& dataFolder) {
  std::vector<std::string> titles;
  std::error_code ec;
  // With the error code, a folder that cannot be opened gives an empty list instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dataFolder, ec)) {
    const auto& path = entry.path();
    if (path.extension() == ".sbp" && entry.is_regular_file(ec)) titles.push_back(path.stem().string());
  }
  std::sort(titles.begin(), titles.end(), LessAsListed);
  return titles;
}

std::string StartTemplateTitle(const std::vector<std::string>& titles) {
  return titles.empty() ? std::string() : titles.back();
}

void ShiftColor(wg::HslColor& c, const TemplateShifts& shifts) {
  const float dh = shifts.hue * 120 * 0.01f;
  const float ds = shifts.saturation * 240 * 0.01f;
  const float dl = shifts.lightness * 240 * 0.01f;
  c.h += dh;
  // One wrap is enough for a hue within 0 to 239, as a shift of -100 to 100 moves it by 120 at
  // most: 200 + 120 = 320 becomes 81.
  if (c.h > 239) c.h -= wg::kHuePeriod;
  if (c.h < 0) c.h += wg::kHuePeriod;
  c.s = Clamp240(c.s + ds);
  c.l = Clamp240(c.l + dl);
}

TemplateLoad LoadTemplate(const std::string& dataFolder, const std::string& title,
                          const Project& current, const TemplateParts& parts,
                          const TemplateShifts& shifts) {
  TemplateLoad load;
  Project& p = load.project;
  // No separator is put in between, so dataFolder must end with one.
  const std::string path = dataFolder + title + ".sbp";
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    load.message = std::string(kMsgCannotOpen) + path;
  } else {
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (!ParseProject(bytes, p).ok) load.message = "Template could not be opened\n" + path;
  }
  if (!parts.button) {
    p.button = current.button;
    p.buttonLayers.CopyLayers(current.buttonLayers);
  }
  if (!parts.bar) {
    p.bar = current.bar;
    p.barLayers.CopyLayers(current.barLayers);
  }
  if (!parts.effects) p.effect = current.effect;
  // Shifted after the merge, so a button block kept from the current project gets the shift too.
  ShiftColor(p.button.fclr1, shifts);
  ShiftColor(p.button.fclr2, shifts);
  ShiftColor(p.button.bclr, shifts);
  return load;
}

void ApplyTemplate(Project& current, const Project& mix, bool startup) {
  current.button = mix.button;
  current.buttonLayers.CopyLayers(mix.buttonLayers);
  current.bar = mix.bar;
  current.barLayers.CopyLayers(mix.barLayers);
  current.effect = mix.effect;
  current.text = mix.text;
  if (startup) {
    current.captions = mix.captions;
    current.links = mix.links;
  }
  // Tested after the copies, since an empty set in the mix has by then replaced the current
  // layers.
  if (current.buttonLayers.lnum == 0) current.buttonLayers.AddLayer("LID0", false);
  if (current.barLayers.lnum == 0) current.barLayers.AddLayer("LID0", true);
}

}  // namespace barsmith
