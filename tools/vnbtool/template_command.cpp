/*
 * Loads a document, makes the output folder and lets one renderer, given the texture maps first,
 * write the document's template variants there. Any message from the writer is printed and turns
 * the exit code to 1.
 */
#include "tools/vnbtool/template_command.h"

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "btnforge/images/template_saver.h"
#include "btnforge/model/button_document.h"
#include "btnforge/model/button_renderer.h"
#include "btnforge/model/texture_maps.h"

int RunTemplateCommand(int argc, char** argv) {
  // True only for four arguments ending in --draft, so the next test turns away a fourth argument
  // that is anything else.
  const bool draft = argc == 4 && std::string_view(argv[3]) == "--draft";
  if (argc != 3 && !draft) {
    std::fprintf(stderr, "usage: vnbtool template IN.vnb FOLDER [--draft]\n");
    return 2;
  }
  btnforge::ButtonDocument doc;
  const btnforge::DocResult loaded = doc.Load(argv[1]);
  if (!loaded.ok) {
    std::fprintf(stderr, "%s\n", loaded.message.c_str());
    return 1;
  }
  std::error_code ec;
  // Creates missing parent folders too, and a folder that already exists is no error.
  std::filesystem::create_directories(argv[2], ec);
  btnforge::ButtonRenderer renderer;
  renderer.SetTextureMaps(btnforge::BuiltInTextureMaps());
  bf::TemplateRenderFlags flags;
  flags.draft = draft;
  const auto messages = bf::WriteTemplateVariants(argv[2], doc.params, doc.batchNames, renderer, flags).messages;
  for (const std::string& m : messages) std::fprintf(stderr, "%s\n", m.c_str());
  return messages.empty() ? 0 : 1;
}
