#include "stages/hub.h"

#include <string>

#include "builder/animation.h"
#include "builder/outlines.h"
#include "builder/stage_writer.h"
#include "foundation/list.h"
#include "kernel/actor.h"
#include "kernel/anime.h"
#include "kernel/cycle_256_color.h"
#include "kernel/game_object_factory.h"
#include "kernel/performer.h"
#include "kernel/terrain.h"
#include "kernel/trackers.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/hub_layout.h"
#include "table/army_base.h"
#include "table/extra_ball.h"
#include "table/game_player_base.h"
#include "table/grabbers.h"
#include "table/guerilla_base.h"
#include "table/life_meter.h"
#include "table/life_states.h"
#include "table/score_subscribers.h"
#include "table/sensor.h"
#include "table/wave_observers.h"
#include "table/weapon_charge.h"
#include "tables/bumpers.h"
#include "tables/drain.h"
#include "tables/flippers.h"
#include "tables/gates.h"
#include "tables/lamps.h"
#include "tables/outline.h"
#include "tables/walls.h"

namespace content::hub {

namespace {

using namespace tables;

constexpr int32_t kBumperScore = 100;
constexpr int32_t kSlingshotScore = 50;
constexpr int32_t kGateScore = 200;
constexpr int32_t kTargetScore = 750;
constexpr int32_t kForgeScore = 250;
constexpr int32_t kWellScore = 500;
constexpr int32_t kKickerScore = 2000;
constexpr int32_t kPortalScore = 25000;
constexpr int32_t kSoldierScore = 300;
constexpr int32_t kThiefScore = 500;
constexpr int32_t kKnightScore = 2500;

// Enemies: hits each takes, ticks a frame of their walk shows, and how
// long before they come back.
constexpr int32_t kSoldierHits = 1;
constexpr int32_t kThiefHits = 3;
// Only a charged ball (power 5) breaks the knight's armour, in one blow.
constexpr int32_t kKnightHits = 5;
constexpr int32_t kStepTicks = 8;
constexpr int32_t kFallTicks = 7;
constexpr int32_t kWaveSize = 3;
// The soldiers, out in the open courtyard, are the easiest to beat: their
// doorway waits longer between waves than the bank of shields between
// raisings, so that the dragon's doorway does not always open first.
constexpr int32_t kWaveAgain = 480;
// A wave counts only if all of it was out at once: they come out close
// together, a little more than a soldier apart.
constexpr int32_t kSoldierInterval = 28;
constexpr int32_t kThiefAgain = 180;
constexpr int32_t kKnightAgain = 360;
constexpr int32_t kTargetsAgain = 180;
constexpr int32_t kTargetInterval = 8;

// Long enough for a ball that stalls in the lane to fall back through.
constexpr int32_t kGateOpenTicks = 50;
// The cobbled bank takes more of a fast ball's speed than a wall.
constexpr float kCobbleFriction = 0.45f;
constexpr int32_t kForgeHold = 40;
constexpr int32_t kKickerHold = 45;
constexpr int32_t kPortalHold = 60;
// How long the well's lid stays open after a soldier falls.
constexpr int32_t kLidOpenTicks = 600;
constexpr int32_t kGlowTicks = 6;
constexpr int32_t kSparkTicks = 4;

Point Corner(const Rect& r) { return {r.x0, r.y0}; }
Rect Sized(Point at, Point size) { return {at.x, at.y, at.x + size.x, at.y + size.y}; }

std::vector<Frame> Frames(const std::vector<Celluloid*>& cels, int32_t ticks) {
  std::vector<Frame> frames;
  for (Celluloid* cel : cels) frames.push_back({cel, ticks});
  return frames;
}

std::vector<Celluloid*> Cels(const std::vector<Bitmap>& pictures, const Shape* outline = nullptr) {
  std::vector<Celluloid*> cels;
  for (const Bitmap& picture : pictures) cels.push_back(outline ? Cel(picture, *outline) : Cel(picture));
  return cels;
}

// Outlines peaked on top, so that nothing rests on them.
Shape SoldierShape() { return outline::Polygon({{2, 0}, {0, 9}, {2, 16}, {7, 22}, {12, 16}, {14, 9}, {12, 0}}); }
Shape ThiefShape() { return outline::Polygon({{2, 0}, {0, 8}, {3, 15}, {7, 20}, {11, 15}, {14, 8}, {12, 0}}); }
Shape KnightShape() { return outline::Polygon({{3, 0}, {0, 14}, {3, 23}, {10, 28}, {17, 23}, {20, 14}, {17, 0}}); }
Shape TargetShape() { return outline::Polygon({{8, 0}, {0, 6}, {0, 13}, {8, 18}, {16, 13}, {16, 6}}); }
Shape DomeIn(const Rect& r) {
  const int32_t w = r.Width();
  const int32_t h = r.Height();
  return outline::Polygon(
      {{0, 0}, {0, h / 2}, {w / 5, h * 5 / 6}, {w / 2, h}, {w - w / 5, h * 5 / 6}, {w, h / 2}, {w, 0}});
}

// A one-shot effect at the place of whatever spawns it.
GameComponent* Effect(const std::vector<Bitmap>& pictures, int32_t ticks) {
  return new Igniter(Animation({0, 0}, Sequences().Once("End", Frames(Cels(pictures), ticks))));
}

// An enemy that walks `march` pixels right and back for ever, falling when
// its meter runs out.
Performer* Soldier(const EnemyArt& art, int32_t march) {
  const Shape shape = SoldierShape();
  const std::vector<Celluloid*> right = Cels(art.right, &shape);
  const std::vector<Celluloid*> left = Cels(art.left, &shape);
  Anime* anime = Animation({0, 0}, Sequences()
                                       .Loop("Start", Frames(right, kStepTicks))
                                       .Loop("Right", Frames(right, kStepTicks))
                                       .Loop("Left", Frames(left, kStepTicks))
                                       .Once("End", Frames(Cels(art.fall), kFallTicks)));
  // Two pixels a step, four ticks a step.
  const int32_t steps = march / 2;
  auto* walker =
      Scripted(anime, Scripts()
                          .Add("Start", {cmd::Sound(sound::kEnemySpawn), cmd::Do(steps), cmd::Move(4, 2, 0),
                                         cmd::Repeat(2), cmd::Play("Left"), cmd::Do(steps), cmd::Move(4, -2, 0),
                                         cmd::Repeat(6), cmd::Play("Right"), cmd::Jump(1)})
                          .Add("End", {cmd::Sound(sound::kEnemyDown)}));
  auto* phases = new List;
  phases->AddAtTail(new NormalHP(kSoldierHits, kSoldierScore, NamedSound(sound::kEnemyHit)));
  return new Performer(new LifeMeter(walker, phases, 0), kSolid);
}

// A thief that stands about and hops clear of the ball that strikes him.
Performer* Thief(const EnemyArt& art) {
  const Shape shape = ThiefShape();
  Anime* anime = Animation({0, 0}, Sequences()
                                       .Loop("Start", Frames(Cels(art.right, &shape), kStepTicks * 2))
                                       .Once("End", Frames(Cels(art.fall), kFallTicks)));
  auto* thief = Scripted(
      anime, Scripts().Add("Start", {cmd::Sound(sound::kEnemySpawn)}).Add("End", {cmd::Sound(sound::kEnemyDown)}));
  auto* phases = new List;
  phases->AddAtTail(new NormalHP(kThiefHits, kThiefScore, NamedSound(sound::kEnemyHit)));
  return new Recoiler(new LifeMeter(thief, phases, 0), kSolid, kSolid | kBalls);
}

// The armoured knight: an ordinary ball rings off his armour.
Performer* Knight(const EnemyArt& art) {
  const Shape shape = KnightShape();
  Anime* anime = Animation({0, 0}, Sequences()
                                       .Loop("Start", Frames(Cels(art.right, &shape), kStepTicks))
                                       .Once("End", Frames(Cels(art.fall), kFallTicks)));
  auto* knight = Scripted(anime, Scripts().Add("End", {cmd::Sound(sound::kBossDown)}));
  auto* phases = new List;
  phases->AddAtTail(new NormalHP(kKnightHits, kKnightScore, NamedSound(sound::kBossHit)));
  return new Performer(new LifeSpecial(knight, phases, 0), kSolid);
}

// The bank of shields: a wave of one per place, raised again a while after
// the last one fell.
GuerillaBase* Targets(const Layout& layout, const Art& art) {
  const Point origin = layout.targets.front();
  const Shape shape = TargetShape();
  List factories;  // the spawner takes its entries, not the list
  for (const Point at : layout.targets) {
    Anime* target = Animation(at, Sequences()
                                      .Once("Start", {{Cel(art.target.front(), shape), 1}})
                                      .Once("End", Frames(Cels({art.target.begin() + 1, art.target.end()}), 5)));
    factories.AddAtTail(
        new GameObjectFactory({at.x - origin.x, at.y - origin.y},
                              new Performer(new OneShot(target, kTargetScore, NamedSound(sound::kTarget)), kSolid)));
  }
  return new GuerillaBase(new TranslucentView(Sized(origin, {1, 1})), kTargetsAgain, kTargetInterval, &factories);
}

// A forge: it holds the ball over its fire, charges its weapon and throws
// it up the field with a burst of sparks.
GameComponent* Forge(const Rect& r, Vector kick, const Art& art) {
  const Shape shape = DomeIn(r);
  const std::vector<Celluloid*> glowing = Cels({art.forge.begin(), art.forge.end() - 1}, &shape);
  Celluloid* flare = Cel(art.forge.back(), shape);
  Anime* anime = Animation(Corner(r), Sequences()
                                          .Loop("Start", Frames(glowing, kGlowTicks))
                                          .Loop("Grab", {{flare, kGlowTicks}, {glowing.front(), kGlowTicks}})
                                          .Loop("Release", Frames(glowing, kGlowTicks)));
  auto* forge = Scripted(anime, Scripts()
                                    .Add("Grab", {cmd::Sound(sound::kKicker)})
                                    .Add("Release", {cmd::Sound(sound::kCharge),
                                                     cmd::Spawn(true, {0, 4}, Effect(art.sparks, kSparkTicks))}));
  const GrabberSettings settings{kForgeScore, kForgeHold, Grabber::KeepShown | Grabber::CentreHeld, Grabber::Centred,
                                 Grabber::After};
  return new Performer(new Charger(forge, settings, kick), kSolid);
}

// The well in the lower right: it carries the ball to the top left. Its
// lid opens for a while each time a soldier falls.
void Well(StageWriter& stage, const Layout& layout, const Art& art, ArmyBase& soldiers) {
  const Shape mouth = DomeIn(layout.teleporter);
  Anime* swirl =
      Animation(Corner(layout.teleporter), Sequences().Loop("Start", Frames(Cels(art.teleporter, &mouth), kGlowTicks)));
  auto* well = Scripted(swirl, Scripts().Add("Grab", {cmd::Sound(sound::kTeleport), cmd::AddBonusMultiplier(1)}));
  const GrabberSettings settings{kWellScore, 1, 0, Grabber::Unchanged, Grabber::Unchanged};
  stage.Act(new Performer(new Teleporter(well, settings, layout.teleportTo), kSolid));

  // Shut, the lid slopes down from the lane's wall, so that a ball on it
  // rolls back into the field.
  const int32_t w = layout.well.Width();
  const int32_t h = layout.well.Height();
  const Shape lidShape = outline::Polygon({{0, 0}, {0, h / 3}, {w, h}, {w, 0}});
  Celluloid* shut = Cel(art.lidClosed, lidShape);
  Anime* lid =
      Animation(Corner(layout.well),
                Sequences().Once("Start", {{shut, 1}}).Once("Grab", {{Cel(art.lidOpen), kLidOpenTicks}, {shut, 1}}));
  auto* actuator = new Actuator(Scripted(lid, Scripts().Add("Grab", {cmd::Sound(sound::kGate)})));
  soldiers.AddObserver(*actuator);
  stage.Act(new Performer(actuator, kSolid), 1);
}

// The extra ball's kicker in the left inlane, lit when the thief has been
// caught seven times (the stars count them).
void ExtraBallKicker(StageWriter& stage, const Layout& layout, const Art& art, Barracks& thieves) {
  const Rect r = layout.extraBall;
  const Shape shape = outline::Box(r.Width(), r.Height());
  Anime* kicker = Animation(Corner(r), Sequences()
                                           .Once("Start", {{Cel(art.kickerDark), 1}})
                                           .Loop("Star", Frames(Cels(art.kickerLit, &shape), kGlowTicks * 2)));
  auto* scripted = Scripted(
      kicker, Scripts().Add("Star", {cmd::Sound(sound::kExtraBallLit)}).Add("Grab", {cmd::Sound(sound::kExtraLife)}));
  const GrabberSettings settings{kKickerScore, kKickerHold, Grabber::KeepShown, Grabber::Unchanged, Grabber::Unchanged};
  auto* lit = new LitStar(new ExtraBall(scripted, settings, {2.5, -2.5}));
  thieves.AddObserver(*lit);
  stage.Act(new Performer(lit, kSolid));

  // The stars over the flippers.
  Sequences counted;
  const char* names[] = {"Zero", "One", "Two", "Three", "Four", "Five"};
  for (int i = 0; i < 6; ++i) counted.Once(names[i], {{Cel(art.stars[i]), 1}});
  std::vector<Frame> flash;
  for (int i = 0; i < 4; ++i) {
    flash.push_back({Cel(art.stars.back()), kGlowTicks * 2});
    flash.push_back({Cel(Bitmap(art.stars.back().Width(), art.stars.back().Height())), kGlowTicks * 2});
  }
  counted.Once("Star", flash);
  Scripts chimes;
  for (const char* name : {"Zero", "One", "Two", "Three", "Four", "Five", "Star"}) {
    chimes.Add(name, {cmd::Sound(sound::kStar)});
  }
  auto* stars = new LitStar(Scripted(Animation(Corner(layout.starRow), counted), chimes));
  thieves.AddObserver(*stars);
  stage.Act(stars, StageWriter::kBackground + 2);
}

// A doorway of the keep: its lamps light one by one as waves fall, and
// once the third is lit it opens on the stage `next` for good (the count
// goes on, and round again after seven waves, but only the lamps show it).
void PlaceDoorway(StageWriter& stage, const hub::Doorway& door, const DoorwayArt& art, const Art& all, StageIndex next,
                  Barracks& waves) {
  const Rect f = door.frame;
  const int32_t back = door.niche.y1 - f.y0;
  const int32_t side = door.niche.x0 - f.x0;
  // Open, the doorway takes a ball as soon as it rises into the niche.
  const int32_t right = side + door.niche.Width();
  const Shape inside = outline::Polygon({{side, 0}, {side, back}, {right, back}, {right, 0}});
  Anime* anime = Animation(Corner(f), Sequences()
                                          .Once("Start", {{Cel(art.closed), 1}})
                                          .Once("Opening", Frames(Cels(art.opening), kGlowTicks))
                                          .Loop("Open", Frames(Cels(art.swirl, &inside), kGlowTicks)));
  auto* scripted = Scripted(anime, Scripts()
                                       .Add("Zero", {cmd::Sound(sound::kStar), cmd::AddBonusMultiplier(1)})
                                       .Add("One", {cmd::Sound(sound::kStar), cmd::AddBonusMultiplier(1)})
                                       .Add("Two", {cmd::Sound(sound::kStar), cmd::AddBonusMultiplier(1),
                                                    cmd::Spawn(true, {0, 10}, Effect(all.fireworks, kSparkTicks)),
                                                    cmd::Play("Opening", true), cmd::Play("Open")})
                                       .Add("Grab", {cmd::Sound(sound::kPortal)}));
  const GrabberSettings settings{kPortalScore, kPortalHold, Grabber::CentreHeld, Grabber::Unchanged,
                                 Grabber::Unchanged};
  auto* portal = new LitStar(new ::Portal(scripted, settings, Code(next)));
  auto* lamps = new LitStar(Animation(Corner(f), Sequences()
                                                     .Once("Zero", {{Cel(art.lamps[0]), 1}})
                                                     .Once("One", {{Cel(art.lamps[1]), 1}})
                                                     .Once("Two", {{Cel(art.lamps[2]), 1}})));
  waves.AddObserver(*portal);
  waves.AddObserver(*lamps);
  stage.Act(new Performer(portal, kSolid));
  stage.Act(lamps, 1);
}

}  // namespace

void Assemble(StageWriter& stage, const Art& art) {
  const Layout& layout = TheLayout();
  stage.Music(music::kMain, -1);
  stage.Field(kField);
  stage.Act(new StillView(kField, art.field), StageWriter::kBackground);
  stage.Act(new Terrain(layout.moat, art.moatTile), StageWriter::kBackground + 1);

  PlaceFoot(stage, layout, art, kSlingshotScore, Code(StageIndex::Chance));
  for (const auto& bank : layout.banks) stage.Act(Wall(bank, kCobbleFriction));
  stage.Act(Wall(layout.keepFace));
  for (GameComponent* kicker : Kickers(layout.bumperWedges, art.bumperWedges, kBumperScore, sound::kBumper)) {
    stage.Act(kicker);
  }
  stage.Act(OneWayGate(layout.laneGate, art.laneGate, kGateOpenTicks, kGateScore, {}, sound::kGate));

  stage.Act(Forge(layout.leftForge, {2.0, 15.5}, art));
  stage.Act(Forge(layout.rightForge, {-2.0, 15.0}, art));
  GuerillaBase* targets = Targets(layout, art);

  // The enemies and the doorways their waves open.
  auto* soldiers = new ArmyBase(new TranslucentView(Sized(layout.barracks, {1, 1})), kWaveAgain, kSoldierInterval,
                                kWaveSize, GameObjectFactory({0, 0}, Soldier(art.soldier, layout.march)));
  auto* thieves = new GamePlayerBase(new TranslucentView(Sized(layout.thief, {1, 1})), kThiefAgain,
                                     GameObjectFactory({0, 0}, Thief(art.thief)));
  auto* knights = new MotionPublisher(new TranslucentView(Sized(layout.knight, {1, 1})), kKnightAgain,
                                      GameObjectFactory({0, 0}, Knight(art.knight)));
  const int32_t steps = layout.patrol / 2;
  auto* patrol = new Actor(
      Scripted(knights, Scripts().Add("Start", {cmd::Do(steps), cmd::Move(5, 2, 0), cmd::Repeat(1), cmd::Do(steps),
                                                cmd::Move(5, -2, 0), cmd::Repeat(4), cmd::Jump(0)})));
  PlaceDoorway(stage, layout.dragon, art.dragon, art, StageIndex::Dragon, *soldiers);
  PlaceDoorway(stage, layout.boss, art.boss, art, StageIndex::Boss, *knights);
  PlaceDoorway(stage, layout.ghost, art.ghost, art, StageIndex::Ghost, *targets);
  Well(stage, layout, art, *soldiers);
  ExtraBallKicker(stage, layout, art, *thieves);
  stage.Act(targets, 2);
  stage.Act(soldiers, 2);
  stage.Act(thieves, 2);
  stage.Act(patrol, 2);

  stage.Act(new SubscribeBM(LampRow(layout.bmLamps, art.lampOff, art.lampOn, 1)), StageWriter::kBackground + 2);
  stage.Act(new SubscribeBT(LampRow(layout.btLamps, art.lampOff, art.lampOn, 2)), StageWriter::kBackground + 2);
  stage.Act(Ball(ExitDoor::kRestart, art.ball, kPanelledView), kBallDepth);

  stage.Add(ScorePanel(art.panel), StageWriter::kOverlay);
  stage.Add(BonusPopup(art.panel, sound::kBonusTick, sound::kBonusDone), StageWriter::kOverlay + 1);
  // A life won shows over the field, wherever it is scrolled.
  stage.Add(
      new ExtraLife(new TranslucentView({110, 110, 210, 140}), GameObjectFactory({0, 0}, Effect(art.extraBall, 10))),
      StageWriter::kOverlay);
}

}  // namespace content::hub
