#pragma once

// The machine fortress: the final table. Its reactor core at the top takes
// the ball's hits through its phases behind an armour plate that opens and
// shuts; two gun turrets guard it. Shoot both turrets down and the gear
// works race, then split and blast the core, and the turrets are rebuilt.
// The beaten core leaves a portal to the ending; the last ball lost leaves
// for the chance.

#include <vector>

#include "graphics/bitmap.h"
#include "graphics/rect.h"
#include "kernel/vector_math.h"
#include "tables/bumpers.h"
#include "tables/frame.h"
#include "tables/table_art.h"

namespace content {
class StageWriter;
}

namespace content::fortress {

inline constexpr Rect kField{0, 0, 320, 480};

// The core, in its own coordinates: the body at the corner, the gauge over it.
inline constexpr Point kCoreSize{64, 52};
inline constexpr Rect kGauge{8, 54, 56, 62};
// The gear works behind the core, and the turrets either side.
inline constexpr Rect kWorks{92, 336, 204, 420};
inline constexpr Point kTurretSize{34, 30};
inline constexpr Point kPlateSize{76, 8};
inline constexpr Point kTrolleySize{14, 8};
inline constexpr Point kDroneSize{18, 16};
inline constexpr Point kSparkSize{4, 4};
inline constexpr double kBumperRadius = 13.0;
inline constexpr int kWedges = 8;

struct Layout {
  tables::TableFrame frame;
  Point coreAt;
  std::vector<Point> coreOutline;  // in the core's coordinates
  Point portal;                    // where the beaten core opens the portal, likewise
  std::vector<Rect> kickbacks;     // at the foot of the outlanes
  std::vector<Vector> kicks;       // the velocity each sends the ball back up with
  std::vector<Point> turrets;      // their corners
  Point plateAt;                   // the armour plate's corner, under the core
  Point trolleyAt;                 // where the drone's trolley starts on its rail
  int32_t railLength = 0;          // how far the trolley runs along it
  Point droneBelow;                // the drone's corner from the trolley's
  std::vector<Vector> bumperCentres;
  std::vector<tables::KickFace> bumperWedges;
};

const Layout& TheLayout();

struct Art {
  Bitmap field;
  tables::KitArt kit;
  std::vector<Bitmap> bumperWedges;
  std::vector<Bitmap> core;       // pulsing
  std::vector<Bitmap> coreDeath;  // bursting
  std::vector<Bitmap> gauge;      // phases left: none, one, ...
  Bitmap gaugeShielded;
  std::vector<Bitmap> gears;   // the works turning, kWorks's size
  std::vector<Bitmap> split;   // the works opening, then closing
  std::vector<Bitmap> turret;  // aiming
  std::vector<Bitmap> turretDeath;
  Bitmap plate;
  std::vector<Bitmap> kickback;  // spent, armed, firing
  Bitmap trolley;
  std::vector<Bitmap> drone;  // hovering
  std::vector<Bitmap> droneDeath;
  std::vector<Bitmap> spark;  // flickering
  std::vector<Bitmap> swirl;
};

void Assemble(StageWriter& stage, const Art& art);

}  // namespace content::fortress
