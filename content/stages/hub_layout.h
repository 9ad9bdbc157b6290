#pragma once

// The citadel's play field: where every wall, rail, element and enemy path
// stands. The stage and its pictures are both made from it.

#include <vector>

#include "graphics/rect.h"
#include "kernel/vector_math.h"
#include "tables/bumpers.h"
#include "tables/foot.h"

namespace content::hub {

// As tall as the video memory allows, less the lines a 48-pixel tile
// would leave over.
inline constexpr Rect kField{0, 0, 320, 816};

// The town below, the walled middle, the courtyard and the keep's face at
// the top: where each begins, for the pictures.
inline constexpr int32_t kMiddleFloor = 236;
inline constexpr int32_t kCourtyardFloor = 476;
inline constexpr int32_t kKeepFloor = 706;

// A doorway in the keep's face: a niche open at the bottom, with a door at
// its back and lamps over its arch. Its portal's pictures fill the frame;
// once open, the portal takes a ball that reaches the back of the niche.
struct Doorway {
  Rect niche;
  Rect frame;
};

struct Layout : tables::TableFoot {
  std::vector<std::vector<Point>> banks;  // cobbled slopes: rough, they slow the ball
  std::vector<Point> keepFace;            // the solid face of the keep along the top
  std::vector<tables::KickFace> bumperWedges;
  std::vector<Vector> bumperCentres;
  Rect moat;  // the water under the flippers

  std::vector<Point> laneGate;  // a one-way bar out of the plunger lane at the top

  std::vector<Point> targets;  // the bank of shields: bottom-left corners
  Rect leftForge;              // the chargers
  Rect rightForge;
  Rect teleporter;           // the well in the lower right
  Rect well;                 // its lid
  Point teleportTo;          // where it lets the ball go: the top left
  Rect extraBall;            // the kicker in the left inlane
  std::vector<Point> stars;  // its star lamps over the flippers (centres)
  Rect starRow;              // the picture that shows them lit

  // The enemies: where the soldiers come out and how far they march, the
  // thief's spot, the knight's walk along the keep.
  Point barracks;
  int32_t march = 0;
  Point thief;
  Point knight;
  int32_t patrol = 0;

  Doorway dragon;
  Doorway boss;
  Doorway ghost;

  std::vector<Rect> bmLamps;  // the bonus multiplier
  std::vector<Rect> btLamps;  // the foes beaten
};

inline constexpr int kWedges = 8;
inline constexpr double kBumperRadius = 12.0;
inline constexpr Point kTargetSize{16, 18};
inline constexpr Point kSoldierSize{14, 22};
inline constexpr Point kThiefSize{14, 20};
inline constexpr Point kKnightSize{20, 28};
inline constexpr int32_t kLampSize = 8;

const Layout& TheLayout();

}  // namespace content::hub
