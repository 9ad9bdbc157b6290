#pragma once

// The volcano: a boss table. The dragon at the top takes the ball's hits
// through its phases (awake, breathing fire, curled in its rock shell, raging);
// its heart stone breaks only under a ball charged at the forge, and burns
// everything on the field as it does. The beaten dragon leaves a portal to the
// volcano's exit; the last ball lost leaves for the chance.

#include <vector>

#include "graphics/bitmap.h"
#include "tables/ball.h"
#include "tables/enemies.h"
#include "tables/lane.h"
#include "tables/panel.h"

namespace content {
class StageWriter;
}

namespace content::dragon {

// Every picture of the stage, each the size its element takes in the layout.
struct Art {
  Bitmap field;  // the whole play field behind everything
  tables::BallArt ball;
  std::vector<Bitmap> leftFlipper;  // one per pose
  std::vector<Bitmap> rightFlipper;
  tables::PlungerArt plunger;
  std::vector<Bitmap> slingshots;  // left, right rubbers
  Bitmap laneGate;
  std::vector<Bitmap> bumperWedges;  // lit by the wedge that kicks
  // The dragon, kBodySize: at rest (breathing in and out), rearing up to
  // roar, opening its jaws and breathing fire, curling into its shell and out,
  // dying.
  std::vector<Bitmap> idle;
  std::vector<Bitmap> roar;
  std::vector<Bitmap> breath;
  std::vector<Bitmap> shell;  // closing; played backwards it opens
  std::vector<Bitmap> death;
  std::vector<Bitmap> gauge;  // phases left: none, one, ...
  Bitmap gaugeShielded;
  std::vector<Bitmap> flame;  // a burst of fire, from the jaws down
  std::vector<Bitmap> imp;    // hopping
  std::vector<Bitmap> impAppears;
  std::vector<Bitmap> impBursts;
  std::vector<Bitmap> crystal;        // whole, glowing in turn
  std::vector<Bitmap> crystalBreaks;  // bursting, then growing back
  Bitmap forge;
  std::vector<Bitmap> forgeGlows;
  tables::EyeArt eye;
  std::vector<Bitmap> runes;  // none lit, one, ... all seven
  std::vector<Bitmap> swirl;
  tables::PanelArt panel;
};

// Puts the table on the stage with its pictures.
void Assemble(StageWriter& stage, const Art& art);

}  // namespace content::dragon
