#include "stages/snake_layout.h"

#include "tables/lane.h"
#include "tables/outline.h"

namespace content::snake {

namespace {

using tables::Arc;
using tables::Band;

// The arch over the top: the orbit runs along it from the left, and the
// plunger lane opens into it on the right.
const Vector kArchCentre{160, 380};
// The arch's middle line; its inner face meets the walls' at x 11 and 309.
constexpr double kArchX = 154;
constexpr double kArchY = 92;

Layout Make() {
  Layout l;
  // The lane's inner wall ends below the arch by more than a ball. The
  // right outlane's post rises to the deflector on the lane's wall, leaving
  // less than a ball between them: the warm-up table drains on the left and
  // between the flippers.
  static_cast<tables::TableFoot&>(l) = tables::MakeTableFoot(382, 403, 250);
  // Rails turn the ball at the corners of the arch; its crown is a smooth
  // wall, since a ball sliding under a rail is nudged up into it.
  l.rails.push_back(Band(Arc(kArchCentre, kArchX, kArchY, 42, -2, 6), 10));
  l.arch = Band(Arc(kArchCentre, kArchX, kArchY, 138, 42, 16), 10);
  l.rails.push_back(Band(Arc(kArchCentre, kArchX, kArchY, 182, 138, 6), 10));
  l.laneGate = Band({{287, 404}, {287, 438}}, 3);
  // A ball falling along the lane's wall is turned into the field, away from
  // the outlane below.
  l.walls.push_back({{286, 250}, {286, 284}, {266, 264}});

  // The orbit: a lane up the left wall behind a rail. Its mouth is a ramp
  // under the opening below its wall: a steep shot rises over it into the
  // orbit; a ball that falls back is slowed and rolls off it into the
  // inlane, never into the outlane beneath.
  l.walls.push_back({{29, 256}, {29, 372}, {31, 378}, {33, 372}, {33, 256}});
  l.orbitMouth = Band({{11, 252}, {38, 218}}, 4);

  // Three bumpers in a triangle under the portal.
  l.bumperCentres = {{112, 372}, {184, 372}, {148, 330}};
  for (const Vector c : l.bumperCentres) {
    for (const tables::KickFace& face : tables::BumperWedges(c, kBumperRadius, kWedges)) l.bumperWedges.push_back(face);
  }

  // The eggs across the middle, a lamp for each above the flippers.
  for (int i = 0; i < 5; ++i) {
    l.eggs.push_back({86 + 28 * i, 250});
    l.lamps.push_back({128 + 9 * i, 128, 128 + 9 * i + 7, 135});
  }

  // Arrows: up the middle towards the portal, chasing, and into the orbit.
  l.inserts = {{{139, 191}, 90, true, 0},
               {{139, 221}, 90, true, 10},
               {{139, 251}, 90, true, 20},
               {{41, 291}, 110, false, 0},
               {{261, 291}, 70, false, 0}};

  // The portal at the top, behind its door.
  l.portal = {140, 432, 156, 444};
  l.portalDoor = {{132, 426}, {132, 450}, {164, 450}, {164, 426}};
  l.rowLamps = {130, 452, 166, 461};
  return l;
}

}  // namespace

const Layout& TheLayout() {
  static const Layout layout = Make();
  return layout;
}

}  // namespace content::snake
