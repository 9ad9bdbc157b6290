#include "stages/snake.h"

#include <algorithm>
#include <string>

#include "builder/animation.h"
#include "builder/outlines.h"
#include "builder/stage_writer.h"
#include "foundation/list.h"
#include "kernel/actor.h"
#include "kernel/anime.h"
#include "kernel/game_object_factory.h"
#include "kernel/looking_glass.h"
#include "kernel/performer.h"
#include "kernel/playground.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/snake_layout.h"
#include "table/grabbers.h"
#include "table/guerilla_base.h"
#include "table/life_meter.h"
#include "table/life_states.h"
#include "table/score_subscribers.h"
#include "table/sensor.h"
#include "table/wave_observers.h"
#include "tables/bumpers.h"
#include "tables/drain.h"
#include "tables/foot.h"
#include "tables/gates.h"
#include "tables/lamps.h"
#include "tables/outline.h"
#include "tables/walls.h"

namespace content::snake {

namespace {

using namespace tables;

constexpr int32_t kBumperScore = 100;
constexpr int32_t kSlingshotScore = 50;
constexpr int32_t kGateScore = 200;
constexpr int32_t kEggScore = 500;
constexpr int32_t kPortalScore = 25000;
// Ticks before a row of eggs is laid, at the start and again once broken.
constexpr int32_t kEggsAgain = 120;
// Long enough for a ball that stalls in the lane to fall back through.
constexpr int32_t kGateOpenTicks = 50;
// The mossy ramp at the orbit's mouth takes more of a fast ball's speed
// than a wall.
constexpr float kMossFriction = 0.45f;
constexpr float kArchFriction = 0.05f;
constexpr int32_t kPortalHold = 60;
constexpr int32_t kSwirlTicks = 5;
constexpr int32_t kDoorTicks = 4;

Point Corner(const Rect& r) { return {r.x0, r.y0}; }

// What the eggs' spawner plays on its observers for each whole row, in turn.
constexpr const char* kRowNames[LitStar::kStars] = {"Zero", "One", "Two", "Three", "Four", "Five", "Star"};

// The eggs: one wave of an egg per place, laid again a while after the last
// one broke. Each broken egg counts one BT.
GuerillaBase* Eggs(const Layout& layout, const Art& art) {
  const Point origin = layout.eggs.front();
  List factories;  // the spawner takes its entries, not the list
  for (const Point at : layout.eggs) {
    auto* phases = new List;
    phases->AddAtTail(new NormalHP(1, kEggScore, NamedSound(sound::kTarget)));
    Anime* egg = Animation(at, Sequences()
                                   .Once("Start", {{Cel(art.egg[0], EggShape()), 1}})
                                   .Once("End", {{Cel(art.egg[1]), 8}, {Cel(art.egg[2]), 10}}));
    factories.AddAtTail(new GameObjectFactory({at.x - origin.x, at.y - origin.y},
                                              new Performer(new LifeMeter(egg, phases, 0), kSolid)));
  }
  return new GuerillaBase(new TranslucentView(Rect{origin.x, origin.y, origin.x + 1, origin.y + 1}), kEggsAgain, 0,
                          &factories);
}

// The door before the portal: it opens for good once kRowsToOpen whole
// rows of eggs are broken; every row sounds and raises the bonus multiplier.
LitStar* PortalDoor(const Layout& layout, const Art& art) {
  const Outline outline = OutlineOf(layout.portalDoor);
  std::vector<Frame> opening;
  for (const Bitmap& picture : art.portalDoorOpening) opening.push_back({Cel(picture), kDoorTicks});
  Anime* anime =
      Animation(Corner(outline.rect),
                Sequences().Once("Start", {{Cel(art.portalDoorClosed, outline.shape), 1}}).Once("Open", opening));
  Scripts stars;
  for (int row = 0; row < LitStar::kStars; ++row) {
    std::vector<CommandType*> commands = {cmd::Sound(sound::kStar), cmd::AddBonusMultiplier(1)};
    if (row == kRowsToOpen - 1) commands.push_back(cmd::Play("Open"));
    stars.Add(kRowNames[row], commands);
  }
  return new LitStar(Scripted(anime, stars));
}

// The lamps over the door: one more lit for each whole row broken.
LitStar* RowLamps(const Layout& layout, const Art& art) {
  Sequences rows;
  rows.Once("Start", {{Cel(art.rowLamps[0]), 1}});
  for (int row = 0; row < kRowsToOpen; ++row) rows.Once(kRowNames[row], {{Cel(art.rowLamps[row + 1]), 1}});
  return new LitStar(Animation(Corner(layout.rowLamps), rows));
}

// The portal: a swirl over the hole that takes the ball, wins the table and
// ends the stage.
GameComponent* Portal(const Layout& layout, const Art& art) {
  const Point size{static_cast<int32_t>(art.portal.front().Width()), static_cast<int32_t>(art.portal.front().Height())};
  const Rect hole = layout.portal;
  const Point at{hole.x0 - (size.x - hole.Width()) / 2, hole.y0 - (size.y - hole.Height()) / 2};
  const Shape shape = OutlineOf({{hole.x0 - at.x, hole.y0 - at.y},
                                 {hole.x0 - at.x, hole.y1 - at.y},
                                 {hole.x1 - at.x, hole.y1 - at.y},
                                 {hole.x1 - at.x, hole.y0 - at.y}})
                          .shape;
  std::vector<Frame> swirl;
  for (const Bitmap& picture : art.portal) swirl.push_back({Cel(picture, shape), kSwirlTicks});
  Anime* anime = Animation(at, Sequences().Loop("Start", swirl));
  auto* won = Scripted(anime, Scripts().Add("Grab", {cmd::Remember(1), cmd::Sound(sound::kPortal)}));
  const GrabberSettings settings{kPortalScore, kPortalHold, Grabber::CentreHeld, Grabber::Unchanged,
                                 Grabber::Unchanged};
  return new Performer(new ::Portal(won, settings, Code(StageIndex::Main)), kSolid);
}

// An arrow that blinks for as long as the stage runs.
GameComponent* Blinking(const Insert& insert, const std::vector<Bitmap>& pictures) {
  constexpr int32_t kLit = 15;
  constexpr int32_t kDark = 15;
  Celluloid* lit = Cel(pictures[0]);
  Celluloid* dark = Cel(pictures[1]);
  std::vector<Frame> frames = {{lit, kLit}, {dark, kDark}};
  // Started part-way through, so that a row of them chases.
  if (insert.phase > 0) frames = {{dark, insert.phase}, {lit, kLit}, {dark, kDark - insert.phase}};
  return new Actor(Animation(insert.at, Sequences().Loop("Start", frames)));
}

}  // namespace

Shape EggShape() {
  return outline::Polygon({{3, 0}, {0, 4}, {0, 9}, {3, 14}, {6, 15}, {9, 14}, {12, 9}, {12, 4}, {9, 0}});
}

void Assemble(StageWriter& stage, const Art& art) {
  const Layout& layout = TheLayout();
  stage.Music(music::kSnake, -1);
  stage.Field(kField);
  stage.Act(new StillView(kField, art.field), StageWriter::kBackground);
  stage.Act(StageStart());
  PlaceFoot(stage, layout, art, kSlingshotScore, Code(StageIndex::Chance));
  stage.Act(Wall(layout.arch, kArchFriction));
  for (GameComponent* kicker : Kickers(layout.bumperWedges, art.bumperWedges, kBumperScore, sound::kBumper)) {
    stage.Act(kicker);
  }
  stage.Act(Wall(layout.orbitMouth, kMossFriction));
  stage.Act(OneWayGate(layout.laneGate, art.laneGateClosed, kGateOpenTicks, kGateScore, {}, sound::kGate));
  stage.Act(Portal(layout, art));
  LitStar* door = PortalDoor(layout, art);
  LitStar* rows = RowLamps(layout, art);
  GuerillaBase* eggs = Eggs(layout, art);
  eggs->AddObserver(*door);
  eggs->AddObserver(*rows);
  stage.Act(new Performer(door, kSolid), 1);
  stage.Act(new Actor(rows), StageWriter::kBackground + 1);
  stage.Act(eggs);
  stage.Act(new SubscribeBT(LampRow(layout.lamps, art.lampOff, art.lampOn, 1)));
  for (size_t i = 0; i < layout.inserts.size(); ++i) stage.Act(Blinking(layout.inserts[i], art.inserts[i]));
  stage.Act(Ball(ExitDoor::kRestart, art.ball, kPanelledView), kBallDepth);

  stage.Add(ScorePanel(art.panel), StageWriter::kOverlay);
  stage.Add(BonusPopup(art.panel, sound::kBonusTick, sound::kBonusDone), StageWriter::kOverlay + 1);
}

}  // namespace content::snake
