#pragma once

// The hub: a walled citadel as tall as the video memory. Soldiers march out
// of the barracks, a thief skulks in the courtyard, an armoured knight walks
// under the keep; each beaten wave lights a lamp over one of the keep's
// three doorways, and a doorway whose lamps are all lit opens on the
// dragon, the ghost or the fortress. The last ball lost goes to the chance.

#include <vector>

#include "graphics/bitmap.h"
#include "tables/ball.h"
#include "tables/foot.h"
#include "tables/lane.h"
#include "tables/panel.h"

namespace content {
class StageWriter;
}

namespace content::hub {

// An enemy's pictures: walking (or standing) in turn, then falling.
struct EnemyArt {
  std::vector<Bitmap> right;  // walking right, or idling
  std::vector<Bitmap> left;   // walking left; empty when it does not turn
  std::vector<Bitmap> fall;
};

// A doorway's pictures, each its frame's size.
struct DoorwayArt {
  Bitmap closed;                // its lamps dark
  std::vector<Bitmap> lamps;    // over the doorway: one, two, three lamps lit
  std::vector<Bitmap> opening;  // the door swings in
  std::vector<Bitmap> swirl;    // open, round and round
};

// Every picture of the stage, each the size its element takes in the layout.
struct Art : tables::FootArt {
  Bitmap field;  // the whole play field behind everything
  Bitmap moatTile;
  tables::BallArt ball;
  std::vector<Bitmap> bumperWedges;  // lit by the wedge that kicks
  Bitmap laneGate;
  std::vector<Bitmap> target;      // standing, then falling
  std::vector<Bitmap> forge;       // glowing in turn, then flaring as it charges
  std::vector<Bitmap> sparks;      // a burst of sparks that dies away
  std::vector<Bitmap> teleporter;  // the well's swirl
  Bitmap lidClosed;
  Bitmap lidOpen;
  Bitmap kickerDark;
  std::vector<Bitmap> kickerLit;  // blinking
  std::vector<Bitmap> stars;      // one, two, ... six stars lit
  EnemyArt soldier;
  EnemyArt thief;
  EnemyArt knight;
  DoorwayArt dragon;
  DoorwayArt boss;
  DoorwayArt ghost;
  std::vector<Bitmap> fireworks;  // over a doorway that opens
  std::vector<Bitmap> extraBall;  // the words shown when a life is won
  Bitmap lampOff;
  Bitmap lampOn;
  tables::PanelArt panel;
};

// Puts the table on the stage with its pictures.
void Assemble(StageWriter& stage, const Art& art);

}  // namespace content::hub
