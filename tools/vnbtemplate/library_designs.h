#pragma once
// The designs of the shipped template library, one per standard category. Each becomes the
// first template of its category; the other 20 are its size and hue variants.

#include <string>
#include <vector>

#include "btnforge/model/button_params.h"

struct LibraryDesign {
  std::string category;
  btnforge::ButtonParams params;
};

// "Vava 1" is the default design itself, so its first template stays the design New loads.
std::vector<LibraryDesign> LibraryDesigns(const btnforge::ButtonParams& defaultDesign);
