#pragma once

// The jungle temple's play field: where every wall, rail and element stands.
// The stage and its pictures are both made from it.

#include <vector>

#include "graphics/rect.h"
#include "kernel/vector_math.h"
#include "tables/bumpers.h"
#include "tables/foot.h"

namespace content::snake {

inline constexpr Rect kField{0, 0, 320, 480};

// An arrow insert on the floor, kInsertSize square: where, which way, and
// whether it points at the portal (they blink in turn) or the orbit.
inline constexpr int32_t kInsertSize = 18;
struct Insert {
  Point at;
  double degrees;
  bool portal;
  int32_t phase;  // ticks into its blink when the stage starts
};

struct Layout : tables::TableFoot {
  std::vector<Point> arch;                     // the crown of the arch over the top
  std::vector<tables::KickFace> bumperWedges;  // three bumpers, kWedges each
  std::vector<Vector> bumperCentres;
  std::vector<Point> eggs;        // bottom-left corners
  std::vector<Point> orbitMouth;  // the ramp up into the orbit
  std::vector<Point> laneGate;    // the one-way gate out of the plunger lane
  Rect portal;                    // the hole that wins the table
  std::vector<Point> portalDoor;  // closed over the portal until the eggs are down
  Rect rowLamps;                  // over the door, one lamp a row of eggs broken
  std::vector<Rect> lamps;        // one per egg, lit by the eggs broken
  std::vector<Insert> inserts;    // arrows that blink the way to go
};

inline constexpr int kWedges = 8;
inline constexpr double kBumperRadius = 13.0;
inline constexpr Point kEggSize{12, 15};
// Whole rows of eggs broken before the door opens.
inline constexpr int kRowsToOpen = 4;

const Layout& TheLayout();

}  // namespace content::snake
