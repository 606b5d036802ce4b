// The whole design of a navigation bar: the button's and the bar's image layers, the button's
// size, corners and colours, the mouse-over animation, the bar's layout, the caption text and
// the labels and links. One plain value, copied whole between its owners.
#pragma once

#include <cstdint>
#include <string>

#include "barsmith/movie/layer_set.h"
#include "barsmith/movie/project_blocks.h"

namespace barsmith {

struct Project {
  LayerSet buttonLayers;
  ButtonBlock button;
  EffectBlock effect;
  LayerSet barLayers;
  BarBlock bar;
  TextBlock text;
  std::string captions;  // the labels, one per line (UTF-8, CR LF between lines)
  std::string links;     // the labels' link addresses, one per line
  // Written by the movie builders at every build, shown read-only by the forms.
  int32_t nbsx = 0;  // bar width and height in pixels
  int32_t nbsy = 0;
  int32_t keyfr1 = 0;  // key values found in the opacity, scale and position texts
  int32_t keyfr2 = 0;
  int32_t keyfr3 = 0;
  int32_t reserved = 0;

  // A project with no layers and every default set.
  Project() { SetDefaults(); }

  // Resets the button, effect and text blocks, the computed fields, the captions ("Your Text"),
  // the links (the maker's web address), the margins and the button spacing. The layer sets,
  // the bar orientation and the bar block's reserved ints keep their values.
  void SetDefaults();
  // New Project: both layer sets emptied, a first layer "LID0" in each, then SetDefaults.
  void NewProject();

  friend bool operator==(const Project&, const Project&) = default;
};

}  // namespace barsmith
