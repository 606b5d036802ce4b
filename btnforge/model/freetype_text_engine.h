#pragma once
// The text engine of the program: fontconfig finds the face for a family name with the
// requested weight and slant (falling back as its configuration says, and adding synthetic
// bold or slant where it asks for them), FreeType draws it. Glyphs are hinted and drawn
// without greyscale smoothing: the text layer does its own antialiasing at four times the
// size. Faces are cached for the life of the engine.

#include <map>
#include <memory>
#include <optional>
#include <tuple>

#include "btnforge/model/text_engine.h"

namespace btnforge {

class FreeTypeTextEngine : public TextEngine {
 public:
  FreeTypeTextEngine();
  ~FreeTypeTextEngine() override;
  FreeTypeTextEngine(const FreeTypeTextEngine&) = delete;
  FreeTypeTextEngine& operator=(const FreeTypeTextEngine&) = delete;

  std::unique_ptr<TextFace> OpenFace(const FontRequest& request) override;

  // The file fontconfig chose for a request (empty when none); for tests and diagnostics.
  std::string MatchedFile(const FontRequest& request);

 private:
  struct Match;
  struct Library;
  struct LoadedFace;

  const std::optional<Match>& FindMatch(const FontRequest& request);
  std::shared_ptr<LoadedFace> Load(const Match& match);

  std::shared_ptr<Library> library_;
  std::map<std::tuple<std::string, bool, bool>, std::optional<Match>> matches_;
  std::map<std::pair<std::string, int>, std::shared_ptr<LoadedFace>> faces_;
};

}  // namespace btnforge
