/*
 * Builds the preview movies for the dialogs and starts them in their players. An update takes the
 * file name at the rotation's current index, writes the movie there, hands it to the player and
 * then advances the rotation. Between updates the rotation therefore already points at the files
 * that come next.
 */
#include "barsmith/app/preview_update.h"

#include "barsmith/movie/color_index.h"
#include "barsmith/movie/navbar_movie.h"
#include "barsmith/app/preview_description.h"
#include "barsmith/app/web_links.h"

namespace barsmith {

uint32_t ProjectBackground(const Project& project) {
  const wg::Vector3 rgb = project.button.bclr.HSL2RGB();
  return PackRGB(rgb.x, rgb.y, rgb.z);
}

bool ShowPreviewMovie(MoviePlayer& player, Project& project, const std::string& path, int w, int h,
                      int kind, uint32_t background) {
  if (w < 1 || h < 1) return false;
  // The page lets the player follow links in its own view (the view hands web addresses to the
  // system browser): links that are no web address are left out of the preview's movie.
  const std::string links = project.links;
  project.links = PreviewLinks(links);
  SwfFile writer;
  BuildMovie(project, writer, path, Twips::FromPixels(w), Twips::FromPixels(h), kind);
  writer.CloseWriter();
  // The full links go back before PreviewDescription reads the project, so only BuildMovie works
  // with the filtered ones and the caller gets its project back unchanged.
  project.links = links;
  player.StopPlay();
  player.SetBackgroundColor(background);
  player.DescribeNextMovie(PreviewDescription(project, kind));
  player.LoadMovie(0, path);
  player.Play();
  return true;
}

PanelPreviews::PanelPreviews(MoviePlayer& upper, MoviePlayer& lower, const std::string& dataFolder)
    : upper_(upper),
      lower_(lower),
      upperNames_(PreviewFileNames(dataFolder, PreviewFileSet::Upper)),
      lowerNames_(PreviewFileNames(dataFolder, PreviewFileSet::Lower)) {}

void PanelPreviews::Update(Project& project, int page, int upperW, int upperH, int lowerW,
                           int lowerH, uint32_t buttonFace) {
  // One index serves both players, which keeps their two name tables in step. The rotation
  // advances even when a player is too small and ShowPreviewMovie returns false.
  const int i = rotation_.Index();
  ShowPreviewMovie(upper_, project, upperNames_[i], upperW, upperH, kNavbarMovie,
                   ProjectBackground(project));
  ShowPreviewMovie(lower_, project, lowerNames_[i], lowerW, lowerH,
                   page < 4 ? kButtonLayerMovie : kBarLayerMovie, buttonFace);
  rotation_.Advance();
}

SinglePreview::SinglePreview(MoviePlayer& player, const std::string& dataFolder)
    : player_(player), names_(PreviewFileNames(dataFolder, PreviewFileSet::Single)) {}

void SinglePreview::Update(Project& project, int w, int h) {
  ShowPreviewMovie(player_, project, names_[rotation_.Index()], w, h, kNavbarMovie,
                   ProjectBackground(project));
  rotation_.Advance();
}

}  // namespace barsmith
