#pragma once

// The haunted manor's play field: where the ghost, its spirits and everything
// the ball meets stand. The stage and its pictures are both made from it.

#include <vector>

#include "graphics/rect.h"
#include "kernel/vector_math.h"
#include "tables/bumpers.h"
#include "tables/frame.h"

namespace content::ghost {

inline constexpr Rect kField{0, 0, 320, 560};

// The ghost, in its own coordinates: the body at the corner, the gauge over
// its head.
inline constexpr Point kBodySize{100, 76};
inline constexpr Rect kGauge{18, 78, 82, 88};
inline constexpr Point kSpiritSize{16, 18};
inline constexpr Point kGemSize{18, 26};
inline constexpr Point kEyeSize{22, 10};
inline constexpr Point kSwirlSize{36, 28};
inline constexpr Rect kSwirlHole{10, 8, 26, 20};
inline constexpr Point kBellSize{20, 22};
inline constexpr double kLanternRadius = 14.0;
inline constexpr int kWedges = 8;

struct Layout {
  tables::TableFrame frame;
  Point ghostAt;                    // the boss's corner in the field
  std::vector<Point> ghostOutline;  // the body's, in the body's coordinates
  Point portal;                     // where a beaten ghost opens the portal, likewise
  Point gemAt;                      // the soul gem's corner
  std::vector<Point> gemOutline;
  // A wedge under it that throws what falls off it out to the flippers,
  // away from the gap between them.
  std::vector<Point> splitter;  // in its own coordinates
  std::vector<Vector> lanternCentres;
  std::vector<tables::KickFace> lanternWedges;
  Point spiritsAt;  // the spirits' spawner
  // The two waves that take turns: each spirit's round, from the spawner.
  std::vector<std::vector<Point>> waveA;
  std::vector<std::vector<Point>> waveB;
  std::vector<Point> waveAStarts;  // each spirit's start, from the spawner
  std::vector<Point> waveBStarts;
  Rect font;  // the charger: a font of holy water
  Vector fontKick;
  std::vector<Point> eyes;  // bottom-left corners, in the portraits
  Rect candles;             // the candelabra whose candles count the waves
  Point bellAt;             // tolls for every spirit laid to rest
};

const Layout& TheLayout();

}  // namespace content::ghost
