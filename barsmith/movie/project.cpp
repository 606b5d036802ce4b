/*
 * Gives a project its starting values: NewProject empties both layer sets, adds a first layer to
 * each and then calls SetDefaults, which leaves the layers alone.
 */
#include "barsmith/movie/project.h"

#include "common/maker_settings.h"

namespace barsmith {

void Project::SetDefaults() {
  button = ButtonBlock{};
  effect = EffectBlock{};
  text = TextBlock{};
  nbsx = nbsy = 0;
  keyfr1 = keyfr2 = keyfr3 = 0;
  reserved = 0;
  captions = "Your Text";
  links = wg::Maker().webAddress;
  bar.lm = bar.tm = bar.rm = bar.bm = 10;
  bar.bsp = 5;
}

void Project::NewProject() {
  buttonLayers.Clear();
  barLayers.Clear();
  buttonLayers.AddLayer("LID0", false);
  barLayers.AddLayer("LID0", true);
  SetDefaults();
}

}  // namespace barsmith
