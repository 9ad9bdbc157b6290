#pragma once

// The shape a table of the usual kind stands in: side walls under a round
// arch, the plunger lane along the right wall with a one-way gate at its top,
// and at the foot the flippers between their inlanes, outlanes and
// slingshots. A table adds its own elements in the open field above.

#include <cstdint>
#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "kernel/vector_math.h"
#include "tables/bumpers.h"

class CommandType;
class GameComponent;

namespace content {
class StageWriter;
}

namespace content::tables {

struct TableFrame {
  int32_t height = 0;  // of the play field
  std::vector<std::vector<Point>> walls;
  std::vector<std::vector<Point>> rails;  // the ball slides along these
  std::vector<Point> arch;                // the crown of the arch: a smooth wall
  Vector archCentre;
  double archX = 0.0;  // the arch's middle line: half its width and its rise
  double archY = 0.0;
  std::vector<KickFace> slingshots;  // left, right
  std::vector<std::vector<Point>> slingshotBodies;
  std::vector<Point> laneGate;    // lets the ball out of the lane, never back in
  std::vector<Point> centrePost;  // a rubber post that parts balls falling down the middle
  Point leftPivot;
  Point rightPivot;
  Rect drain;
  // Where the ball can be: inside the walls, above the drain.
  Rect open;
};

// The frame of a field `height` tall (at least two screens).
TableFrame MakeTableFrame(int32_t height);

// The pictures the frame's moving parts are drawn with.
struct FrameArt {
  std::vector<Bitmap> slingshots;  // left, right rubbers
  Bitmap laneGate;                 // the gate shut
};

struct FrameScores {
  int32_t slingshot = 50;
  int32_t laneGate = 100;
};

// Puts the frame's walls, rails, slingshots, centre post and lane gate on the stage. The
// pictures of the walls are the table's background.
void PlaceFrame(StageWriter& stage, const TableFrame& frame, const FrameArt& art, const FrameScores& scores);

// A one-way gate over `band`: it lets through a ball heading up-left or left
// and runs `passed` each time one goes through.
GameComponent* OneWayGate(const std::vector<Point>& band, const Bitmap& closed, int32_t score,
                          std::vector<CommandType*> passed);

}  // namespace content::tables
