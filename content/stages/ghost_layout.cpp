#include "stages/ghost_layout.h"

#include "tables/enemies.h"

namespace content::ghost {

namespace {

Layout Make() {
  Layout l;
  l.frame = tables::MakeTableFrame(kField.Height());

  // The ghost hovers in the hall under the arch; the ball runs round the
  // arch over it and falls past it on either side.
  l.ghostAt = {98, 372};
  // Peaked, so that a ball falling on its head rolls off.
  l.ghostOutline = {{18, 0}, {82, 0}, {96, 22}, {98, 46}, {84, 62}, {50, 76}, {16, 62}, {2, 46}, {4, 22}};
  l.portal = {(kBodySize.x - kSwirlSize.x) / 2, (kBodySize.y - kSwirlSize.y) / 2};

  // Its soul, a gem pointed at both ends so that nothing rests on it, hangs
  // below it over the well of mist.
  l.gemAt = {139, 316};
  l.gemOutline = {{9, 0}, {18, 10}, {18, 21}, {9, 25}, {0, 21}, {0, 10}};
  l.splitter = {{148, 304}, {178, 280}, {118, 280}};

  // Two lanterns of ghost fire beside the ghost.
  l.lanternCentres = {{52, 372}, {244, 372}};
  for (const Vector c : l.lanternCentres) {
    for (const tables::KickFace& face : tables::BumperWedges(c, kLanternRadius, kWedges)) {
      l.lanternWedges.push_back(face);
    }
  }

  // Wave A: four wisps in a ring round the middle of the hall, one after the
  // other on the one path. Wave B: three skulls on two smaller rings, the
  // other way round.
  l.spiritsAt = {96, 222};
  const std::vector<Point> ring = tables::Orbit(52, 30, true);
  l.waveA = {ring, ring, ring, ring};
  l.waveAStarts = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  l.waveBStarts = {{-24, 10}, {128, 10}, {-24, 10}};
  const std::vector<Point> left = tables::Orbit(28, 26, false, 16);
  const std::vector<Point> right = tables::Orbit(-28, 26, false, 16);
  l.waveB = {left, right, left};

  // The font by the left wall blesses the ball and throws it at the soul gem.
  l.font = {11, 296, 27, 308};
  l.fontKick = {4.4, 4.2};

  l.eyes = {{16, 404}, {258, 404}};
  l.candles = {116, 120, 180, 134};
  l.bellAt = {262, 296};
  return l;
}

}  // namespace

const Layout& TheLayout() {
  static const Layout layout = Make();
  return layout;
}

}  // namespace content::ghost
