#include "stages/snake.h"

#include <string>

#include "audio/sound_effect_track.h"
#include "foundation/list.h"
#include "kernel/anime.h"
#include "kernel/celluloid.h"
#include "kernel/game_object_factory.h"
#include "kernel/looking_glass.h"
#include "kernel/message_codes.h"
#include "kernel/performer.h"
#include "kernel/playground.h"
#include "kernel/sound_effect_type.h"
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
#include "tables/animation.h"
#include "tables/bumpers.h"
#include "tables/drain.h"
#include "tables/flippers.h"
#include "tables/outline.h"
#include "tables/walls.h"

namespace snake {

namespace {

using namespace tables;

constexpr Rect kScreen{0, 0, 320, 240};
// What the ball's view keeps clear: the panel along the bottom.
constexpr BallView kBallView{{0, 70, 320, 190}, {0, 60, 320, 200}};

constexpr int32_t kBumperScore = 100;
constexpr int32_t kSlingshotScore = 50;
constexpr int32_t kGateScore = 200;
constexpr int32_t kEggScore = 500;
constexpr int32_t kPortalScore = 25000;
// Ticks before a broken row of eggs is laid again.
constexpr int32_t kEggsAgain = 1200;
constexpr int32_t kGateOpenTicks = 24;
constexpr int32_t kPortalHold = 60;

// Behind everything.
constexpr int32_t kFieldDepth = -10;

Point Corner(const Rect& r) { return {r.x0, r.y0}; }

CelluloidWithContour* Cel(const Outline& outline, Point anchor, const Bitmap& picture) {
  return new CelluloidWithContour({outline.rect.x0 - anchor.x, outline.rect.y0 - anchor.y}, picture, outline.shape);
}

// A one-way gate over `band`: it lets through a ball heading up-left or
// left, and runs `passed` each time one goes through.
GameComponent* OneWayGate(const std::vector<Point>& band, const Bitmap& closed, std::vector<CommandType*> passed) {
  const Outline outline = OutlineOf(band);
  auto* shut = Cel(outline, Corner(outline.rect), closed);
  auto* anime = new Anime(
      outline.rect, Sequences({Once("Start", {{shut, 1}}), Once("Open", {{NILOBJECT, kGateOpenTicks}, {shut, 1}})}));
  passed.push_back(new SoundEffectType(SoundEffectTrack(sound::kGate)));
  return new Performer(new Gate(Scripted(anime, {{"Open", passed}}), kGateScore), kSolid);
}

// The eggs: one wave of a one-shot egg per place, laid again a while after
// the last one broke. Each broken egg counts one BT.
GuerillaBase* Eggs(const Layout& layout, const Art& art) {
  const RefCount<MapStringToObj> sequences = [&] {
    const Point shape[] = {{3, 0}, {0, 4}, {0, 9}, {3, 14}, {6, 15}, {9, 14}, {12, 9}, {12, 4}, {9, 0}, {3, 0}};
    auto* whole = new CelluloidWithContour({0, 0}, art.egg[0], Shape(10, shape));
    auto* cracked = new Celluloid({0, 0}, art.egg[1]);
    auto* broken = new Celluloid({0, 0}, art.egg[2]);
    return Sequences({Once("Start", {{whole, 1}}), Once("End", {{cracked, 8}, {broken, 10}, {NILOBJECT, 1}})});
  }();
  const Point origin = layout.eggs.front();
  auto* factories = new List;
  for (const Point at : layout.eggs) {
    auto* phases = new List;
    phases->AddAtTail(new NormalHP(1, kEggScore, SoundEffectTrack(sound::kTarget)));
    auto* anime = new Anime(Rect{at.x, at.y, at.x + kEggSize.x, at.y + kEggSize.y}, sequences);
    auto* egg = new Performer(new LifeMeter(anime, phases, 0), kSolid);
    factories->AddAtTail(new GameObjectFactory({at.x - origin.x, at.y - origin.y}, egg));
  }
  return new GuerillaBase(new TranslucentView(Rect{origin.x, origin.y, origin.x + 1, origin.y + 1}), kEggsAgain, 0,
                          factories);
}

// The door before the portal: it opens for good once a whole row of eggs is
// broken, and sounds again for every row after.
LitStar* PortalDoor(const Layout& layout, const Art& art) {
  const Outline outline = OutlineOf(layout.portalDoor);
  const Point anchor = Corner(outline.rect);
  std::vector<Frame> opening;
  for (const Bitmap& picture : art.portalDoorOpening) opening.push_back({new Celluloid({0, 0}, picture), 4});
  auto* anime =
      new Anime(outline.rect,
                Sequences({Once("Start", {{Cel(outline, anchor, art.portalDoorClosed), 1}}), Once("Open", opening)}));
  std::vector<Script> stars;
  for (const char* name : {"Zero", "One", "Two", "Three", "Four", "Five", "Star"}) {
    std::vector<CommandType*> commands = {new SoundEffectType(SoundEffectTrack(sound::kStar))};
    if (std::string(name) == "Zero") commands.push_back(new DoPlayType("Open", 0));
    stars.push_back({name, commands});
  }
  return new LitStar(Scripted(anime, stars));
}

GameComponent* Portal(const Layout& layout, const Art& art) {
  std::vector<Frame> swirl;
  for (const Bitmap& picture : art.portal) swirl.push_back({new Celluloid({0, 0}, picture), 5});
  const Outline hole = OutlineOf({{layout.portal.x0, layout.portal.y0},
                                  {layout.portal.x0, layout.portal.y1},
                                  {layout.portal.x1, layout.portal.y1},
                                  {layout.portal.x1, layout.portal.y0}});
  // The swirl's pictures centre on the hole; only its first cel carries the
  // hole's outline.
  const Point size{static_cast<int32_t>(art.portal.front().Width()), static_cast<int32_t>(art.portal.front().Height())};
  const Point anchor{hole.rect.x0 - (size.x - hole.rect.Width()) / 2, hole.rect.y0 - (size.y - hole.rect.Height()) / 2};
  std::vector<Point> local;
  for (int32_t k = 0; k < hole.shape.Length(); ++k) {
    const Point p = hole.shape.PointAt(k);
    local.push_back({p.x + hole.rect.x0 - anchor.x, p.y + hole.rect.y0 - anchor.y});
  }
  const Shape shape(static_cast<int32_t>(local.size()), local.data());
  std::vector<Frame> frames;
  for (const Bitmap& picture : art.portal) frames.push_back({new CelluloidWithContour({0, 0}, picture, shape), 5});
  auto* anime =
      new Anime(Rect{anchor.x, anchor.y, anchor.x + size.x, anchor.y + size.y}, Sequences({Loop("Start", frames)}));
  auto* won = Scripted(anime, {{"Grab",
                                {new EvPostCommandType(Code(MessageCode::RememberSelection), 1),
                                 new SoundEffectType(SoundEffectTrack(sound::kPortal))}}});
  const GrabberSettings settings{kPortalScore, kPortalHold, Grabber::CentreHeld, Grabber::Unchanged,
                                 Grabber::Unchanged};
  return new Performer(new ::Portal(won, settings, Code(StageIndex::Main)), kSolid);
}

GameComponent* Lamps(const Layout& layout, const Art& art) {
  auto* lamps = new GameGroup(layout.lamps.front());
  const Point origin = Corner(layout.lamps.front());
  for (const Rect& lamp : layout.lamps) {
    lamps->Add(new ToggleView(lamp.Moved(-origin.x, -origin.y), art.lampOff, art.lampOn, 1));
  }
  return new SubscribeBT(lamps);
}

}  // namespace

LookingGlass* Stage(const Art& art) {
  const Layout& layout = TheLayout();
  auto* glass = new LookingGlass(kScreen);
  glass->SetModule(music::kSnake, -1);
  auto* field = new Playground(kField);
  glass->Add(field);

  auto* back = new StillView(kField, art.field);
  back->SetZ(kFieldDepth);
  field->Add(back);
  field->Add(StageStart());
  for (const auto& wall : layout.walls) field->Add(Wall(wall));
  for (const auto& rail : layout.rails) field->Add(Rail(rail));
  for (const auto& body : layout.slingshotBodies) field->Add(Wall(body, kRubberFriction));
  for (GameComponent* kicker :
       Kickers(layout.slingshots, art.slingshots, kSlingshotScore, SoundEffectTrack(sound::kSlingshot))) {
    field->Add(kicker);
  }
  for (GameComponent* kicker :
       Kickers(layout.bumperWedges, art.bumperWedges, kBumperScore, SoundEffectTrack(sound::kBumper))) {
    field->Add(kicker);
  }
  field->Add(Flipper(layout.leftPivot, true, art.leftFlipper));
  field->Add(Flipper(layout.rightPivot, false, art.rightFlipper));
  field->Add(Plunger(art.plunger, sound::kPlungerPull, sound::kLaunch));
  field->Add(Drain(layout.drain, Code(StageIndex::Chance), sound::kDrain));
  field->Add(OneWayGate(layout.orbitGate, art.orbitGateClosed, {new AddBMType(1)}));
  field->Add(OneWayGate(layout.laneGate, art.laneGateClosed, {}));
  field->Add(Portal(layout, art));
  LitStar* door = PortalDoor(layout, art);
  GuerillaBase* eggs = Eggs(layout, art);
  eggs->AddObserver(*door);
  field->Add(new Performer(door, kSolid));
  field->Add(eggs);
  field->Add(Lamps(layout, art));

  field->Add(Ball(ExitDoor::kRestart, art.ball, kBallView));

  glass->Add(ScorePanel(art.panel));
  glass->Add(BonusPopup(art.panel, sound::kBonusTick, sound::kBonusDone));
  return glass;
}

}  // namespace snake
