#include "tables/frame.h"

#include "builder/animation.h"
#include "builder/stage_writer.h"
#include "kernel/anime.h"
#include "kernel/performer.h"
#include "sound/sound_names.h"
#include "table/sensor.h"
#include "tables/ball.h"
#include "tables/foot.h"
#include "tables/outline.h"
#include "tables/walls.h"

namespace content::tables {

namespace {

// The arch's middle line meets the walls' inner faces at x 11 and 309; its
// crown stands this far below the top of the field.
constexpr double kArchX = 154;
constexpr double kArchY = 92;
constexpr int32_t kArchBelowTop = 100;
// Ticks a gate stays open after a ball went through.
constexpr int32_t kGateOpenTicks = 30;
constexpr int32_t kWallWidth = 10;

}  // namespace

TableFrame MakeTableFrame(int32_t height) {
  TableFrame f;
  f.height = height;
  f.archCentre = {160, double(height - kArchBelowTop)};
  f.archX = kArchX;
  f.archY = kArchY;
  const int32_t springs = height - kArchBelowTop + 2;
  f.walls.push_back(Band({{6, 0}, {6, springs}}, kWallWidth));
  f.walls.push_back(Band({{314, 0}, {314, springs}}, kWallWidth));
  // Rails turn the ball at the corners of the arch; its crown is a smooth
  // wall, since a ball sliding under a rail is nudged up into it.
  f.rails.push_back(Band(Arc(f.archCentre, kArchX, kArchY, 42, -2, 6), kWallWidth));
  f.arch = Band(Arc(f.archCentre, kArchX, kArchY, 138, 42, 16), kWallWidth);
  f.rails.push_back(Band(Arc(f.archCentre, kArchX, kArchY, 182, 138, 6), kWallWidth));
  // The lane's inner wall, its top below the arch by more than a ball.
  const int32_t laneTop = springs + 21;
  f.walls.push_back({{286, 0}, {286, laneTop}, {288, laneTop + 4}, {290, laneTop}, {290, 0}});
  f.laneGate = Band({{287, laneTop + 1}, {287, laneTop + 35}}, 3);
  // A ball falling along either side wall is turned into the field, away
  // from the outlane below.
  const std::vector<Point> deflector = {{286, 250}, {286, 284}, {266, 264}};
  f.walls.push_back(deflector);
  f.walls.push_back(Mirrored(deflector));

  // The inlane guides lead to the flippers; the outlanes lie between their
  // tops and the walls.
  const std::vector<Point> guide = {{26, 132}, {79, 80}};
  f.rails.push_back(Band(guide, 5));
  f.rails.push_back(Band(Mirrored(guide), 5));
  // Above each guide a tall post parts the inlane from the outlane: balls
  // thrown across the field meet it instead of dropping past it.
  const std::vector<Point> post = {{23, 130}, {23, 232}, {26, 238}, {29, 232}, {29, 130}};
  f.walls.push_back(post);
  f.walls.push_back(Mirrored(post));
  f.leftPivot = {83, 70};
  f.rightPivot = Mirrored(f.leftPivot);
  f.drain = {11, 0, 286, 6};
  f.open = {11, 0, 286, height};

  InlaneSlingshots(f.slingshotBodies, f.slingshots);
  // Pointed above and below: a ball lands on one of its flanks, never on top.
  const int32_t middle = kFieldMirror / 2;
  f.centrePost = {{middle, 150}, {middle - 6, 164}, {middle, 178}, {middle + 6, 164}};
  return f;
}

void PlaceFrame(StageWriter& stage, const TableFrame& frame, const FrameArt& art, const FrameScores& scores) {
  for (const auto& wall : frame.walls) stage.Act(Wall(wall));
  for (const auto& rail : frame.rails) stage.Act(Rail(rail));
  // Smooth, so that a ball running along the crown keeps its speed.
  stage.Act(Wall(frame.arch, 0.05f));
  for (const auto& body : frame.slingshotBodies) stage.Act(Wall(body, kRubberFriction));
  stage.Act(Wall(frame.centrePost, kRubberFriction));
  for (GameComponent* kicker : Kickers(frame.slingshots, art.slingshots, scores.slingshot, sound::kSlingshot)) {
    stage.Act(kicker);
  }
  stage.Act(OneWayGate(frame.laneGate, art.laneGate, scores.laneGate, {}));
}

GameComponent* OneWayGate(const std::vector<Point>& band, const Bitmap& closed, int32_t score,
                          std::vector<CommandType*> passed) {
  const Outline outline = OutlineOf(band);
  Celluloid* shut = Cel(closed, outline.shape);
  Celluloid* open = Cel(Bitmap(closed.Width(), closed.Height()));
  Anime* anime = Animation({outline.rect.x0, outline.rect.y0},
                           Sequences().Once("Start", {{shut, 1}}).Once("Open", {{open, kGateOpenTicks}, {shut, 1}}));
  passed.push_back(cmd::Sound(sound::kGate));
  return new Performer(new Gate(Scripted(anime, Scripts().Add("Open", passed)), score), kSolid);
}

}  // namespace content::tables
