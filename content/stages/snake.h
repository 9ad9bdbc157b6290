#pragma once

// The warm-up table: a jungle temple two screens tall. Break the row of
// eggs to open the portal at the top; the last ball lost ends it lost.

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/bitmap_font.h"
#include "kernel/polygon.h"
#include "tables/ball.h"
#include "tables/foot.h"
#include "tables/lane.h"
#include "tables/panel.h"

namespace content {
class StageWriter;
}

namespace content::snake {

// Every picture of the stage, each the size its element takes in the layout.
struct Art : tables::FootArt {
  Bitmap field;  // the whole play field behind everything
  tables::BallArt ball;
  std::vector<Bitmap> bumperWedges;  // lit by the wedge that kicks
  std::vector<Bitmap> egg;           // whole, cracked, broken
  Bitmap laneGateClosed;
  std::vector<Bitmap> portal;  // the swirl, looping
  Bitmap portalDoorClosed;
  std::vector<Bitmap> portalDoorOpening;  // ends open
  Bitmap lampOff;
  Bitmap lampOn;
  std::vector<Bitmap> rowLamps;  // none, one, ... of the rows to open lit
  tables::PanelArt panel;
  std::vector<std::vector<Bitmap>> inserts;  // per insert: lit, unlit
};

// The outline of an egg, kEggSize.
Shape EggShape();

// Puts the table on the stage with its pictures.
void Assemble(StageWriter& stage, const Art& art);

}  // namespace content::snake
