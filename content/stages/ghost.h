#pragma once

// The haunted manor: a boss table. The ghost in the hall fades out and back
// as the ball hunts it, wails as each of its phases begins and hides behind
// a spectral ward in between; spirits circle the hall in two waves that take
// turns; the portraits watch the ball. Its soul gem breaks only under a ball
// blessed at the font. The beaten ghost leaves a portal to the manor's exit;
// the last ball lost leaves for the chance.

#include <array>
#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "tables/ball.h"
#include "tables/enemies.h"
#include "tables/lane.h"
#include "tables/panel.h"

namespace content {
class StageWriter;
}

namespace content::ghost {

// Every picture of the stage, each the size its element takes in the layout.
struct Art {
  Bitmap field;  // the whole play field behind everything
  tables::BallArt ball;
  std::vector<Bitmap> leftFlipper;  // one per pose
  std::vector<Bitmap> rightFlipper;
  tables::PlungerArt plunger;
  std::vector<Bitmap> slingshots;  // left, right rubbers
  Bitmap laneGate;
  std::vector<Bitmap> lanternWedges;  // lit by the wedge that kicks
  // The ghost, kBodySize: floating, wailing, fading out (the last picture
  // almost gone), behind its ward, and passing away.
  std::vector<Bitmap> idle;
  std::vector<Bitmap> wail;
  std::vector<Bitmap> fade;  // played backwards it comes back
  std::vector<Bitmap> ward;
  std::vector<Bitmap> death;
  std::vector<Bitmap> gauge;  // phases left: none, one, ...
  Bitmap gaugeWarded;
  std::vector<Bitmap> wisp;   // wave A, flickering
  std::vector<Bitmap> skull;  // wave B, grinning and not
  std::vector<Bitmap> spiritAppears;
  std::vector<Bitmap> spiritFades;
  std::vector<Bitmap> gem;        // whole, glowing in turn
  std::vector<Bitmap> gemBreaks;  // bursting, then growing back
  Bitmap font;
  std::vector<Bitmap> fontGlows;
  tables::EyeArt eye;
  std::vector<Bitmap> candles;  // none lit, one, ... all seven
  std::vector<Bitmap> bell;     // at rest, then swinging
  std::vector<Bitmap> swirl;
  tables::PanelArt panel;
};

// Puts the table on the stage with its pictures; `dac` is the stage's own
// palette, which the lightning flashes away from and back to.
void Assemble(StageWriter& stage, const Art& art, const std::array<uint8_t, 768>& dac);

}  // namespace content::ghost
