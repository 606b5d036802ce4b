/*
 * Dumps a whole project to stdout as KEY VALUE lines, for reading or for comparing two files as
 * text. InfoCommand walks the project block by block; Layers and Fields build dotted keys from a
 * prefix, and the Line overloads do the printing. Record fields come from the FieldsOf tables, so
 * a field added there shows up here without a change.
 */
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

void Line(const std::string& key, const std::string& value) { std::printf("%s %s\n", key.c_str(), value.c_str()); }
void Line(const std::string& key, int32_t v) { Line(key, std::to_string(v)); }
void Line(const std::string& key, float v) {
  char buf[32];
  // to_chars gives the shortest digits that read back as the same float, so 0.1f prints as 0.1. It
  // writes no terminator, hence the string built up to r.ptr.
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  Line(key, std::string(buf, r.ptr));
}

// Every field of the record in file order, each line keyed by `prefix` and the field's key.
template <class Record>
void Fields(const std::string& prefix, const Record& r) {
  wg::ForEachPart(FieldsOf(r), [&](const wg::FieldPart& f) {
    switch (f.kind) {
      case wg::FieldKind::Text:
        // strnlen stops at the field's size, because a text that fills its field has no
        // terminating zero.
        Line(prefix + f.key, Json(std::string_view(reinterpret_cast<const char*>(&r) + f.offset,
                                                   strnlen(reinterpret_cast<const char*>(&r) + f.offset, f.size))));
        break;
      case wg::FieldKind::Float:
        Line(prefix + f.key, static_cast<float>(wg::GetNumber(&r, f.offset, f.kind)));
        // The cast picks the float overload of Line; the default case picks the integer one in the
        // same way.
        break;
      default:
        Line(prefix + f.key, static_cast<int32_t>(wg::GetNumber(&r, f.offset, f.kind)));
        break;
    }
  });
}

// Prints just the first lnum records, with keys such as button.0. and button.1. before the field
// key; lnum must not exceed the size of records.
void Layers(const std::string& prefix, const LayerSet& set) {
  Line(prefix + "lnum", set.lnum);
  Line(prefix + "lcur", set.lcur);
  for (int n = 0; n < set.lnum; ++n) Fields(prefix + std::to_string(n) + ".", set.records[n]);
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
  Fields("btn.", p.button);
  Layers("bar.", p.barLayers);
  Fields("barblock.", p.bar);
  Fields("text.", p.text);
  Line("captions", Json(p.captions));
  Line("links", Json(p.links));
  Fields("effect.", p.effect);
  return 0;
}
