#pragma once

// The volcano's play field: where the dragon, its imps and everything the
// ball meets stand. The stage and its pictures are both made from it.

#include <vector>

#include "graphics/rect.h"
#include "kernel/vector_math.h"
#include "tables/bumpers.h"
#include "tables/frame.h"

namespace content::dragon {

inline constexpr Rect kField{0, 0, 320, 560};

// The dragon, in its own coordinates: the body at the corner, the gauge over
// its head.
inline constexpr Point kBodySize{100, 76};
inline constexpr Rect kGauge{18, 78, 82, 88};
inline constexpr Point kImpSize{16, 18};
inline constexpr Point kCrystalSize{18, 26};
inline constexpr Point kEyeSize{22, 10};
inline constexpr Point kSwirlSize{36, 28};
inline constexpr Rect kSwirlHole{10, 8, 26, 20};
inline constexpr double kBumperRadius = 14.0;
inline constexpr int kWedges = 8;

struct Layout {
  tables::TableFrame frame;
  Point dragonAt;                    // the boss's corner in the field
  std::vector<Point> dragonOutline;  // the body's, in the body's coordinates
  std::vector<Point> shellOutline;   // the rock shell's, likewise
  Point mouth;                       // where its fire bursts, in its coordinates
  Point portal;                      // where a beaten dragon opens the portal, likewise
  Point crystalAt;                   // the heart stone's corner
  std::vector<Point> crystalOutline;
  // A wedge under it that throws what falls off it out to the flippers,
  // away from the gap between them.
  std::vector<Point> splitter;  // in its own coordinates
  std::vector<Vector> bumperCentres;
  std::vector<tables::KickFace> bumperWedges;
  Point impsAt;                              // the imps' spawner
  std::vector<Point> imps;                   // each imp's start, from the spawner
  std::vector<std::vector<Point>> impWalks;  // each imp's round, from its start
  Rect forge;                                // the charger
  Vector forgeKick;
  std::vector<Point> eyes;                // bottom-left corners
  Rect runes;                             // the stone whose runes count the waves of imps
  std::vector<std::vector<Point>> crags;  // rocks in the walls that the ball meets
};

const Layout& TheLayout();

}  // namespace content::dragon
