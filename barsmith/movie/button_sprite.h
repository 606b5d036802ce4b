// The button of a navigation bar as one sprite: its layers stacked in order (the first layer
// named "MOVER" wrapped in a sprite of its own), and on its timeline the mouse-over animation:
// an idle frame, the roll-over, the "over" frame, the roll-out and the frame that returns to
// idle. The clip actions of each cell (swf_place.cpp) start and reverse it through the sprite
// variables A ("1" idle, "2" rolling over, "3" over, "4" rolling out) and B ("1" when a roll-out
// was asked for during the roll-over).
//
// The builders read a project that has been through SanitisedProject.
#pragma once

#include <string_view>
#include <vector>

#include "barsmith/movie/project.h"
#include "barsmith/movie/swf_file.h"

namespace barsmith {

// Writes the layer's shape at a full size of w x h twips (the button's, or the bar's) and
// returns its id. Button layers take the button's corners; bar layers are plain rectangles.
int BuildLayerShape(SwfFile& w, const Project& p, const LayerRecord& layer, Twips fullW, Twips fullH,
                    bool corners = true);
// Places a layer's shape translated to (x, y) twips, with the layer's filter.
void PlaceLayer(SwfFile& w, const Project& p, const LayerRecord& layer, int shapeId, Twips x, Twips y);
// Sets a filter's colour and highlight colour from HSL (through HSL2RGB255).
void SetFilterColors(SwfFilter& f, const HslColor& color, const HslColor& highlight);
// The filter of a layer with ftype 1..4 (drop shadow, blur, glow, bevel).
SwfFilter LayerFilter(const Project& p, const LayerRecord& layer);

// Writes the layer shapes, the "MOVER" sprite and the button sprite with its frames; returns
// the button sprite's id. Sets keyfr1..3 of `p` for the effects that are on.
int BuildButtonSprite(SwfFile& w, Project& p);
// The frames of the button sprite (the sprite is open).
void WriteMouseOver(SwfFile& w, Project& p);

// Parses the key values of an effect text (every run of digits and "-" is one value; at most
// kMaxKeyValues are used) and resamples them over nover roll-over frames and nout roll-out
// frames into `values` (nover + nout entries). Returns the number of key values, or 0 when the
// effect is off (fewer than 2 values, or nover below 2).
inline constexpr int kMaxKeyValues = 101;
int ResampleEffect(std::string_view text, int nover, int nout, std::vector<float>& values);

}  // namespace barsmith
