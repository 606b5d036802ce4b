// vnbtool: inspects and converts button documents through the document's own reader and writer.
//   vnbtool info FILE       one line per field: OFFSET NAME VALUE, then `name I "TEXT"`
//   vnbtool convert IN OUT  reads IN (any supported version) and writes OUT as version 0x300
//   vnbtool render, vnbtool sheet: see render_command.h
//   vnbtool compose: see compose_command.h
//   vnbtool load FILE OUT.png|OUT.gif: see load_command.h
//   vnbtool controls OUT.png: see controls_command.h
//   vnbtool export, vnbtool batch: see export_command.h
//   vnbtool template IN.vnb FOLDER: see template_command.h
//   vnbtool windows: the tool windows' up-downs, see windows_command.h
// A file the reader refuses prints its message on stderr and exits 1.

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

#include "btnforge/model/button_document.h"
#include "btnforge/model/button_params_fields.h"
#include "btnforge/model/text_params.h"
#include "common/cp1252.h"
#include "tools/vnbtool/compose_command.h"
#include "tools/vnbtool/controls_command.h"
#include "tools/vnbtool/export_command.h"
#include "tools/vnbtool/load_command.h"
#include "tools/vnbtool/render_command.h"
#include "tools/vnbtool/template_command.h"
#include "tools/vnbtool/windows_command.h"

namespace {

using btnforge::ButtonDocument;

// Windows-1252 bytes as a JSON string; everything outside printable ASCII is escaped.
std::string JsonString(std::string_view bytes) {
  std::string out = "\"";
  for (char c : bytes) {
    const char32_t cp = wg::Cp1252ToCodePoint(static_cast<unsigned char>(c));
    if (cp == '"' || cp == '\\') {
      out += '\\';
      out += static_cast<char>(cp);
    } else if (cp == '\n') {
      out += "\\n";
    } else if (cp == '\r') {
      out += "\\r";
    } else if (cp == '\t') {
      out += "\\t";
    } else if (cp >= 0x20 && cp < 0x7F) {
      out += static_cast<char>(cp);
    } else {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\u%04x", static_cast<unsigned>(cp));
      out += buf;
    }
  }
  return out + "\"";
}

std::string FieldValue(const ButtonDocument& doc, const wg::FieldPart& f) {
  switch (f.kind) {
    case wg::FieldKind::Int:
    case wg::FieldKind::Flag:
      return std::to_string(static_cast<int32_t>(wg::GetNumber(&doc.params, f.offset, f.kind)));
    case wg::FieldKind::ColorRef:
      return std::to_string(static_cast<uint32_t>(wg::GetNumber(&doc.params, f.offset, f.kind)));
    case wg::FieldKind::Float: {
      const auto v = static_cast<float>(wg::GetNumber(&doc.params, f.offset, f.kind));
      char buf[32];
      const auto res = std::to_chars(buf, buf + sizeof buf, v);
      return std::string(buf, res.ptr);
    }
    case wg::FieldKind::Hsl:
    case wg::FieldKind::Text:
    case wg::FieldKind::String:
      break;
  }
  const auto* block = reinterpret_cast<const unsigned char*>(&doc.params);
  const auto& text = doc.params.text;
  const char* field = reinterpret_cast<const char*>(block + f.offset);
  if (field == text.labels) {
    // The label list, each label's terminator shown as \u0000 between them.
    std::string joined;
    const auto labels = btnforge::NavbarLabels(text);
    for (size_t i = 0; i < labels.size(); ++i) {
      if (i > 0) {
        joined.push_back('\0');
      }
      joined += labels[i];
    }
    return JsonString(joined);
  }
  return JsonString(std::string_view(field, strnlen(field, f.size)));
}

int Usage() {
  std::fprintf(stderr,
               "usage: vnbtool info FILE\n       vnbtool convert IN OUT\n"
               "       vnbtool render FILE.vnb OUT.png [--draft] [--low-colour]\n       vnbtool sheet OUT.png\n"
               "       vnbtool compose [--labels] FILE.vnb OUT [--unpremultiply] [--draft]\n"
               "       vnbtool load IMAGE OUT.png|OUT.gif [--gif-colours N] [--dither 0|1]\n"
               "       vnbtool controls OUT.png\n       vnbtool windows\n"
               "       vnbtool export IN.vnb OUT.EXT [options]   (see export_command.h)\n"
               "       vnbtool batch IN.vnb FOLDER gif|png|bmp\n"
               "       vnbtool template IN.vnb FOLDER [--draft]\n");
  return 2;
}

bool Load(ButtonDocument& doc, const char* path) {
  const btnforge::DocResult r = doc.Load(path);
  if (!r.ok) {
    std::fprintf(stderr, "%s\n", r.message.c_str());
  }
  return r.ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    return Usage();
  }
  const std::string_view cmd = argv[1];
  if (cmd == "render") {
    return RenderCommand(argc - 2, argv + 2);
  }
  if (cmd == "sheet") {
    return ContactSheetCommand(argc - 2, argv + 2);
  }
  if (cmd == "compose") {
    return ComposeCommand(argc - 2, argv + 2);
  }
  if (cmd == "controls") {
    return ControlsCommand(argc - 2, argv + 2);
  }
  if (cmd == "windows") {
    return WindowsCommand(argc - 2, argv + 2);
  }
  if (cmd == "load") {
    return LoadCommand(argc - 2, argv + 2);
  }
  ButtonDocument doc;
  if (cmd == "info" && argc == 3) {
    if (!Load(doc, argv[2])) {
      return 1;
    }
    wg::ForEachPart(btnforge::ButtonParamFields(), [&](const wg::FieldPart& f) {
      std::printf("%u %s %s\n", static_cast<unsigned>(f.offset), f.key.c_str(), FieldValue(doc, f).c_str());
    });
    for (size_t i = 0; i < doc.batchNames.size(); ++i) {
      std::printf("name %zu %s\n", i, JsonString(doc.batchNames[i]).c_str());
    }
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  if (cmd == "convert" && argc == 4) {
    if (!Load(doc, argv[2])) {
      return 1;
    }
    const btnforge::DocResult r = doc.Save(argv[3]);
    if (!r.ok) {
      std::fprintf(stderr, "%s\n", r.message.c_str());
      return 1;
    }
    return 0;
  }
  if (cmd == "export") return RunExportCommand(argc - 1, argv + 1);
  if (cmd == "batch") return RunBatchCommand(argc - 1, argv + 1);
  if (cmd == "template") return RunTemplateCommand(argc - 1, argv + 1);
  return Usage();
}
