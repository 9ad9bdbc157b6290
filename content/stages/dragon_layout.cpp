#include "stages/dragon_layout.h"

namespace content::dragon {

namespace {

Layout Make() {
  Layout l;
  l.frame = tables::MakeTableFrame(kField.Height());

  // The dragon sits in the crater at the top, under the arch; the ball runs
  // round the arch over it and falls past it on either side.
  l.dragonAt = {98, 372};
  // Peaked, so that a ball falling on its head rolls off.
  l.dragonOutline = {{22, 0}, {78, 0}, {96, 22}, {100, 46}, {88, 62}, {50, 76}, {12, 62}, {0, 46}, {4, 22}};
  l.shellOutline = {{12, 0}, {88, 0}, {100, 28}, {88, 60}, {50, 74}, {12, 60}, {0, 28}};
  l.mouth = {38, -26};
  l.portal = {(kBodySize.x - kSwirlSize.x) / 2, (kBodySize.y - kSwirlSize.y) / 2};

  // Its heart stone floats in the lava below it, pointed at both ends so that
  // nothing rests on it.
  l.crystalAt = {139, 316};
  l.crystalOutline = {{9, 0}, {18, 10}, {18, 21}, {9, 25}, {0, 21}, {0, 10}};
  l.splitter = {{148, 304}, {178, 280}, {118, 280}};

  // Two bumpers of lava rock beside the dragon.
  l.bumperCentres = {{52, 372}, {244, 372}};
  for (const Vector c : l.bumperCentres) {
    for (const tables::KickFace& face : tables::BumperWedges(c, kBumperRadius, kWedges)) l.bumperWedges.push_back(face);
  }

  // Four imps hop to and fro across the middle of the field.
  l.impsAt = {56, 246};
  l.imps = {{0, 0}, {84, 10}, {104, 0}, {188, 10}};
  const std::vector<Point> hops = {{0, 0}, {8, 5}, {16, 0}, {24, 5}, {32, 0}, {24, 5}, {16, 0}, {8, 5}, {0, 0}};
  const std::vector<Point> back = {{0, 0}, {-8, 5}, {-16, 0}, {-24, 5}, {-32, 0}, {-24, 5}, {-16, 0}, {-8, 5}, {0, 0}};
  l.impWalks = {hops, back, hops, back};

  // The forge on the left wall charges the ball and throws it at the heart
  // stone, under the bumper.
  l.forge = {11, 296, 27, 308};
  l.forgeKick = {4.4, 4.2};

  l.eyes = {{16, 404}, {258, 404}};
  l.runes = {116, 120, 180, 132};
  return l;
}

}  // namespace

const Layout& TheLayout() {
  static const Layout layout = Make();
  return layout;
}

}  // namespace content::dragon
