#include "stages/snake_layout.h"

#include "tables/lane.h"
#include "tables/outline.h"

namespace content::snake {

namespace {

using tables::Arc;
using tables::Band;

// The field is symmetric about this line, but for the plunger lane.
constexpr int32_t kMirror = 297;
Point Mirrored(Point p) { return {kMirror - p.x, p.y}; }
std::vector<Point> Mirrored(const std::vector<Point>& points) {
  std::vector<Point> mirrored;
  for (const Point p : points) mirrored.push_back(Mirrored(p));
  return mirrored;
}

// The arch over the top: the orbit runs along it from the left, and the
// plunger lane opens into it on the right.
const Vector kArchCentre{160, 380};
// The arch's middle line; its inner face meets the walls' at x 11 and 309.
constexpr double kArchX = 154;
constexpr double kArchY = 92;

Layout Make() {
  Layout l;
  // Outer walls and the arch.
  l.walls.push_back(Band({{6, 0}, {6, 382}}, 10));
  l.walls.push_back(Band({{314, 0}, {314, 382}}, 10));
  // Rails turn the ball at the corners of the arch; its crown is a smooth
  // wall, since a ball sliding under a rail is nudged up into it.
  l.rails.push_back(Band(Arc(kArchCentre, kArchX, kArchY, 42, -2, 6), 10));
  l.arch = Band(Arc(kArchCentre, kArchX, kArchY, 138, 42, 16), 10);
  l.rails.push_back(Band(Arc(kArchCentre, kArchX, kArchY, 182, 138, 6), 10));
  // The lane's inner wall, its top below the arch by more than a ball.
  l.walls.push_back({{286, 0}, {286, 403}, {288, 407}, {290, 403}, {290, 0}});
  l.laneGate = Band({{287, 404}, {287, 438}}, 3);
  // A ball falling along the lane's wall is turned into the field, away from
  // the outlane below.
  l.walls.push_back({{286, 250}, {286, 284}, {266, 264}});

  // The inlane guides lead to the flippers; the outlanes lie between their
  // tops and the walls.
  const std::vector<Point> guide = {{26, 132}, {71, 79}};
  l.rails.push_back(Band(guide, 5));
  l.rails.push_back(Band(Mirrored(guide), 5));
  // Above each guide a post parts the inlane from the outlane: a ball sent
  // back up the inlane meets it and the slingshot, and drops back.
  // The right one stands taller: balls thrown right across the field meet it
  // instead of dropping past it (the orbit's gate covers the left).
  l.walls.push_back({{23, 130}, {23, 190}, {26, 196}, {29, 190}, {29, 130}});
  l.walls.push_back(Mirrored(std::vector<Point>{{23, 130}, {23, 232}, {26, 238}, {29, 232}, {29, 130}}));
  l.leftPivot = {78, 70};
  l.rightPivot = Mirrored(l.leftPivot);
  l.drain = {11, 0, 286, 6};

  // Slingshots above the inlanes: a rubber face towards the field.
  const Point top{48, 186};
  const Point bottomLeft{48, 140};
  const Point bottomRight{73, 104};
  l.slingshotBodies.push_back({top, bottomLeft, bottomRight});
  l.slingshotBodies.push_back(Mirrored(std::vector<Point>{top, bottomLeft, bottomRight}));
  l.slingshots.push_back(tables::SlingshotFace(bottomRight, top, 3, 35));
  l.slingshots.push_back(tables::SlingshotFace(Mirrored(top), Mirrored(bottomRight), 3, 145));

  // The orbit: a lane up the left wall behind a rail, entered through a
  // one-way gate that a falling ball rolls off into the field.
  l.walls.push_back({{29, 256}, {29, 372}, {31, 378}, {33, 372}, {33, 256}});
  l.orbitGate = Band({{11, 252}, {38, 218}}, 3);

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
  return l;
}

}  // namespace

const Layout& TheLayout() {
  static const Layout layout = Make();
  return layout;
}

}  // namespace content::snake
