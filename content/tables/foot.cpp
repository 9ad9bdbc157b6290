#include "tables/foot.h"

#include "builder/stage_writer.h"
#include "sound/sound_names.h"
#include "tables/drain.h"
#include "tables/flippers.h"
#include "tables/outline.h"
#include "tables/table_art.h"
#include "tables/walls.h"

namespace content::tables {

Point Mirrored(Point p) { return {kFieldMirror - p.x, p.y}; }

std::vector<Point> Mirrored(const std::vector<Point>& points) {
  std::vector<Point> mirrored;
  for (const Point p : points) mirrored.push_back(Mirrored(p));
  return mirrored;
}

void InlaneSlingshots(std::vector<std::vector<Point>>& bodies, std::vector<KickFace>& faces) {
  const Point top{48, 186};
  const Point bottomLeft{48, 140};
  const Point bottomRight{73, 104};
  bodies.push_back({top, bottomLeft, bottomRight});
  bodies.push_back(Mirrored(std::vector<Point>{top, bottomLeft, bottomRight}));
  faces.push_back(SlingshotFace(bottomRight, top, 3, 35));
  faces.push_back(SlingshotFace(Mirrored(top), Mirrored(bottomRight), 3, 145));
}

TableFoot MakeTableFoot(int32_t wallTop, int32_t laneTop, int32_t rightPostTop) {
  TableFoot f;
  f.walls.push_back(Band({{6, 0}, {6, wallTop}}, 10));
  f.walls.push_back(Band({{314, 0}, {314, wallTop}}, 10));
  f.walls.push_back({{286, 0}, {286, laneTop}, {288, laneTop + 4}, {290, laneTop}, {290, 0}});

  // The flippers' tips lie a ball and a half apart at rest.
  f.leftPivot = {81, 70};
  f.rightPivot = Mirrored(f.leftPivot);
  f.drain = {11, 0, 286, 6};
  // The inlane guides lead to the flippers; the outlanes lie between their
  // tops and the walls. The guides end past the flippers' pivots: a ball
  // that rolls off one lands on the flipper beyond the pivot's crown and
  // runs on down it, instead of lying in the crook between the two.
  const std::vector<Point> guide = {{26, 132}, {85, 84}};
  f.rails.push_back(Band(guide, 5));
  f.rails.push_back(Band(Mirrored(guide), 5));
  // Above each guide a post parts the inlane from the outlane: a ball sent
  // back up the inlane meets it and the slingshot, and drops back. The right
  // one stands taller: balls thrown right across the field meet it instead
  // of dropping past it (on the left the orbit's mouth covers it).
  f.walls.push_back({{23, 130}, {23, 190}, {26, 196}, {29, 190}, {29, 130}});
  f.walls.push_back(Mirrored(
      std::vector<Point>{{23, 130}, {23, rightPostTop - 6}, {26, rightPostTop}, {29, rightPostTop - 6}, {29, 130}}));

  InlaneSlingshots(f.slingshotBodies, f.slingshots);
  return f;
}

FootArt FootPictures(StageWriter& stage, const TableFoot& foot, const KitColours& colours) {
  FootArt art;
  art.leftFlipper = FlipperPictures(stage, true, colours);
  art.rightFlipper = FlipperPictures(stage, false, colours);
  art.slingshots = SlingshotPictures(stage, foot.slingshots, colours);
  art.plunger = PlungerPictures(stage, colours);
  return art;
}

void PlaceFoot(StageWriter& stage, const TableFoot& foot, const FootArt& art, int32_t slingshotScore,
               int32_t lostStage) {
  for (const auto& wall : foot.walls) stage.Act(Wall(wall));
  for (const auto& rail : foot.rails) stage.Act(Rail(rail));
  for (const auto& body : foot.slingshotBodies) stage.Act(Wall(body, kRubberFriction));
  for (GameComponent* kicker : Kickers(foot.slingshots, art.slingshots, slingshotScore, sound::kSlingshot)) {
    stage.Act(kicker);
  }
  stage.Act(Flipper(foot.leftPivot, true, art.leftFlipper));
  stage.Act(Flipper(foot.rightPivot, false, art.rightFlipper));
  stage.Act(Plunger(art.plunger, sound::kPlungerPull, sound::kLaunch));
  stage.Act(Drain(foot.drain, lostStage, sound::kDrain));
}

}  // namespace content::tables
