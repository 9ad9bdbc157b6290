#include "stages/hub_layout.h"

#include "tables/outline.h"

namespace content::hub {

namespace {

using tables::Arc;
using tables::Band;

constexpr int32_t kTop = kField.y1;
constexpr int32_t kLaneTop = 604;
constexpr int32_t kOrbitTop = 618;

// The keep's face: solid from the doorways' sills to the top, a niche cut
// up into it for each doorway.
std::vector<Point> KeepFace(const std::vector<Rect>& niches) {
  std::vector<Point> face = {{11, kKeepFloor}};
  for (const Rect& n : niches) {
    face.insert(face.end(), {{n.x0, kKeepFloor}, {n.x0, n.y1}, {n.x1, n.y1}, {n.x1, kKeepFloor}});
  }
  face.insert(face.end(), {{309, kKeepFloor}, {309, kTop}, {11, kTop}});
  return face;
}

Doorway Door(int32_t x, int32_t depth, int32_t lampsAbove) {
  // Three balls wide.
  const Rect niche{x, kKeepFloor, x + 32, kKeepFloor + depth};
  return {niche, {niche.x0 - 6, kKeepFloor, niche.x1 + 6, niche.y1 + lampsAbove}};
}

Layout Make() {
  Layout l;
  // The town at the foot, and the orbit's wall.
  static_cast<tables::TableFoot&>(l) = tables::MakeTableFoot(kTop, kLaneTop, 238);
  l.walls.push_back({{29, 256}, {29, kOrbitTop}, {31, kOrbitTop + 6}, {33, kOrbitTop}, {33, 256}});

  // The keep along the top, its three doorways, and the curves that turn
  // the orbit and the lane into the lane under its face.
  // Clear of the curves' ends, so that a ball can rise into each.
  l.dragon = Door(73, 46, 24);
  l.boss = Door(133, 60, 24);
  l.ghost = Door(193, 46, 24);
  l.keepFace = KeepFace({l.dragon.niche, l.boss.niche, l.ghost.niche});
  l.rails.push_back(Band(Arc({60, kOrbitTop}, 49, kKeepFloor - kOrbitTop, 180, 90, 8), 10));
  l.rails.push_back(Band(Arc({250, kLaneTop}, 59, kKeepFloor - kLaneTop, 0, 90, 8), 10));
  l.laneGate = Band({{287, kLaneTop + 6}, {287, kLaneTop + 72}}, 3);

  l.moat = {11, 0, 286, 48};
  // A cobbled bank turns a ball falling along the lane's wall into the
  // field, slowed, away from the outlane below.
  l.banks.push_back({{286, 246}, {286, 292}, {258, 266}});

  // The orbit's mouth: a cobbled ramp under the opening below its wall. A
  // steep shot rises over it into the orbit; a ball that falls back is
  // slowed and rolls off it into the inlane, never into the outlane beneath.
  l.banks.push_back(Band({{11, 252}, {38, 218}}, 4));

  // The extra ball's kicker in the left inlane, on the guide; its stars
  // above the flippers.
  l.extraBall = {33, 112, 47, 126};
  // A gentle arch of six.
  for (int i = 0; i < 6; ++i)
    l.stars.push_back({118 + 12 * i, 206 - (i == 0 || i == 5 ? 4 : i == 1 || i == 4 ? 1 : 0)});
  l.starRow = {112, 194, 186, 214};

  // The walled middle: the bank of shields, the two forges, the well.
  for (int i = 0; i < 4; ++i) l.targets.push_back({97 + 22 * i, 432});
  l.leftForge = {46, 330, 70, 348};
  l.rightForge = {226, 372, 250, 390};
  l.teleporter = {263, 292, 285, 305};
  l.well = {259, 289, 286, 310};
  l.teleportTo = {40, 650};

  // The courtyard: soldiers out of the barracks by the orbit, the
  // thief in the middle, lanterns that kick, the knight under the keep.
  // Their march leaves more than a ball's width to each wall, so that they
  // never pin a ball against one.
  l.barracks = {50, 480};
  l.march = 190;
  l.thief = {141, 548};
  l.bumperCentres = {{84, 596}, {148, 624}, {212, 596}};
  for (const Vector c : l.bumperCentres) {
    for (const tables::KickFace& face : tables::BumperWedges(c, kBumperRadius, kWedges)) l.bumperWedges.push_back(face);
  }
  l.knight = {62, 650};
  l.patrol = 176;

  for (int i = 0; i < 5; ++i) l.bmLamps.push_back({126 + 10 * i, 154, 126 + 10 * i + kLampSize, 154 + kLampSize});
  for (int i = 0; i < 8; ++i) l.btLamps.push_back({111 + 10 * i, 140, 111 + 10 * i + kLampSize, 140 + kLampSize});
  return l;
}

}  // namespace

const Layout& TheLayout() {
  static const Layout layout = Make();
  return layout;
}

}  // namespace content::hub
