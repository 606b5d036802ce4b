// A preview movie in words, for the preview's accessible description: what a screen reader
// says of the picture, and what an outside test compares with the project.
#pragma once

#include <string>

#include "barsmith/movie/project.h"

namespace barsmith {

// The bar's cells of a whole-bar movie (kind kNavbarMovie), each as its caption and the web
// address a press on it opens in the preview ("Home: https://a.example/"; "no link" for a cell
// that opens nothing), "; " between them. A blank caption is named by its place ("button 2");
// a caption or address longer than 80 characters is cut with "...". Empty for the layer movies.
std::string PreviewDescription(const Project& project, int kind);

}  // namespace barsmith
