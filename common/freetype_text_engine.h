#pragma once
// The text engine of both programs: fontconfig finds the face for a family name with the
// requested weight and slant (falling back as its configuration says, and making up bold and
// slant where its match asks for them), FreeType draws it. How glyphs are drawn is chosen per
// engine (GlyphOptions). Faces are cached for the life of the engine; an engine is used by
// one thread at a time.

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "common/text_engine.h"

namespace wg {

struct GlyphOptions {
  // False: glyphs hinted for and drawn in black and white (coverage 0 or 255), for callers
  // that antialias by drawing at a larger size. True: normal hinting, greyscale coverage.
  bool greyscale = false;
};

class FreeTypeTextEngine : public TextEngine {
 public:
  explicit FreeTypeTextEngine(GlyphOptions options = {});
  ~FreeTypeTextEngine() override;
  FreeTypeTextEngine(const FreeTypeTextEngine&) = delete;
  FreeTypeTextEngine& operator=(const FreeTypeTextEngine&) = delete;

  std::unique_ptr<TextFace> OpenFace(const FontRequest& request) override;
  std::vector<std::string> ScalableFamilies() override;

  // The file fontconfig chose for a request (empty when none); for tests and diagnostics.
  std::string MatchedFile(const FontRequest& request);

 private:
  struct Match;
  struct Library;
  struct LoadedFace;

  const std::optional<Match>& FindMatch(const FontRequest& request);
  std::shared_ptr<LoadedFace> Load(const Match& match);

  GlyphOptions options_;
  std::shared_ptr<Library> library_;
  std::map<std::tuple<std::string, bool, bool>, std::optional<Match>> matches_;
  std::map<std::pair<std::string, int>, std::shared_ptr<LoadedFace>> faces_;
};

}  // namespace wg
