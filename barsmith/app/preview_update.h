// One preview update: the movie is built into the preview's current file, then the player is
// told to stop, take the background colour, load the file and play. The main dialog's panel
// does it for its two players, the template and export dialogs for their one.
#pragma once

#include <cstdint>
#include <string>

#include "barsmith/app/movie_player.h"
#include "barsmith/app/preview_files.h"
#include "barsmith/app/preview_layout.h"
#include "barsmith/movie/project.h"

namespace barsmith {

// The project's background colour `bclr` as 0xRRGGBB.
uint32_t ProjectBackground(const Project& project);

// Builds a movie of `kind` at w x h pixels into `path` and shows it in `player`. A player
// less than one pixel wide or high is left alone (nothing is built: a movie of 0 twips cannot
// be shown). Returns whether the player was updated.
bool ShowPreviewMovie(MoviePlayer& player, Project& project, const std::string& path, int w, int h,
                      int kind, uint32_t background);

// The main dialog's panel: the whole bar above, the current layer below.
class PanelPreviews {
 public:
  PanelPreviews(MoviePlayer& upper, MoviePlayer& lower, const std::string& dataFolder);
  // Shows the project; sizes are the players' client sizes, `page` the main dialog's page
  // (0..3 show the current button layer below, 4 and 5 the current bar layer), `buttonFace`
  // the system's button face colour 0xRRGGBB.
  void Update(Project& project, int page, int upperW, int upperH, int lowerW, int lowerH,
              uint32_t buttonFace);
  // The files the next update writes.
  const std::string& NextUpper() const { return upperNames_[rotation_.Index()]; }
  const std::string& NextLower() const { return lowerNames_[rotation_.Index()]; }

 private:
  MoviePlayer& upper_;
  MoviePlayer& lower_;
  std::array<std::string, 3> upperNames_, lowerNames_;
  PreviewRotation rotation_;
};

// The template and export dialogs' preview: the whole bar.
class SinglePreview {
 public:
  SinglePreview(MoviePlayer& player, const std::string& dataFolder);
  void Update(Project& project, int w, int h);
  const std::string& Next() const { return names_[rotation_.Index()]; }

 private:
  MoviePlayer& player_;
  std::array<std::string, 3> names_;
  PreviewRotation rotation_;
};

}  // namespace barsmith
