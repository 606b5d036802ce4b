#include <charconv>
#include <cstdio>
#include <cstring>
#include <string>

#include "barsmith/movie/project_file.h"
#include "barsmith/movie/record_fields.h"
#include "common/text_encoding.h"
#include "tools/sbptool/commands.h"

using namespace barsmith;

namespace {

std::string Json(std::string_view bytes) {
  const std::string text = wg::Utf8OrCp1252(bytes);
  std::string out = "\"";
  for (char c : text) {
    const auto b = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (b < 0x20 || b == 0x7F) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", b);
      out += buf;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

template <size_t N>
std::string Json(const char (&text)[N]) {
  return Json(std::string_view(text, strnlen(text, N)));
}

void Line(const std::string& key, const std::string& value) { std::printf("%s %s\n", key.c_str(), value.c_str()); }
void Line(const std::string& key, int32_t v) { Line(key, std::to_string(v)); }
void Line(const std::string& key, float v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  Line(key, std::string(buf, r.ptr));
}

template <class Record, size_t N>
void Ints(const std::string& prefix, const Record& r, const IntField<Record> (&fields)[N], size_t from, size_t to) {
  for (size_t i = from; i < to && i < N; ++i) Line(prefix + fields[i].name, r.*(fields[i].member));
}

void Color(const std::string& key, const HslColor& c) {
  Line(key + ".h", c.h);
  Line(key + ".s", c.s);
  Line(key + ".l", c.l);
}

void Reserved(const std::string& prefix, const int32_t (&v)[10]) {
  for (int i = 0; i < 10; ++i) Line(prefix + "reserved." + std::to_string(i), v[i]);
}

void Layers(const std::string& prefix, const LayerSet& set) {
  Line(prefix + "lnum", set.lnum);
  Line(prefix + "lcur", set.lcur);
  for (int n = 0; n < set.lnum; ++n) {
    const std::string p = prefix + std::to_string(n) + ".";
    Line(p + "name", Json(set.records[n].name));
    Ints(p, set.records[n], kLayerFields, 0, std::size(kLayerFields));
  }
}

}  // namespace

int InfoCommand(const Args& args) {
  if (args.size() != 1) {
    std::fprintf(stderr, "usage: sbptool info FILE.sbp\n");
    return 2;
  }
  Project p;
  if (!ReadProjectOrReport(args[0], p)) return 1;
  Layers("button.", p.buttonLayers);
  Ints("btn.", p.button, kButtonFields, 0, 6);
  Color("btn.fclr1", p.button.fclr1);
  Color("btn.fclr2", p.button.fclr2);
  Color("btn.bclr", p.button.bclr);
  Ints("btn.", p.button, kButtonFields, 6, 8);
  Layers("bar.", p.barLayers);
  Ints("barblock.", p.bar, kBarFields, 0, std::size(kBarFields));
  Reserved("barblock.", p.bar.reserved);
  Ints("text.", p.text, kTextFields, 0, 5);
  Line("text.fnt", Json(p.text.fnt));
  Ints("text.", p.text, kTextFields, 5, std::size(kTextFields));
  Reserved("text.", p.text.reserved);
  Line("captions", Json(p.captions));
  Line("links", Json(p.links));
  Ints("effect.", p.effect, kEffectFields, 0, 5);
  Line("effect.btrv", Json(p.effect.btrv));
  Ints("effect.", p.effect, kEffectFields, 5, 7);
  Line("effect.sclv", Json(p.effect.sclv));
  Ints("effect.", p.effect, kEffectFields, 7, 9);
  Line("effect.posv", Json(p.effect.posv));
  return 0;
}
