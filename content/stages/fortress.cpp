#include "stages/fortress.h"

#include <string>

#include "builder/animation.h"
#include "builder/fail.h"
#include "builder/outlines.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/anime.h"
#include "kernel/game_object_factory.h"
#include "kernel/performer.h"
#include "kernel/vector_tracker.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "table/accelerate_board.h"
#include "table/boss_controller.h"
#include "table/boss_temp.h"
#include "table/chrono_gear_box.h"
#include "table/game_player_base.h"
#include "table/grabbers.h"
#include "table/wait_notify_base.h"
#include "tables/boss.h"
#include "tables/boss_table.h"
#include "tables/cels.h"
#include "tables/enemies.h"

namespace content::fortress {

namespace {

using namespace tables;

constexpr int32_t kBumperScore = 150;
constexpr int32_t kTurretScore = 750;
constexpr int32_t kTurretHits = 3;
// Ticks before the turrets are rebuilt after the works restart.
constexpr int32_t kTurretsBack = 150;
// The works' split strikes the core this hard.
constexpr int32_t kBlast = 3;
// The armour plate stays up this long, then open this long.
constexpr int32_t kPlateShut = 200;
constexpr int32_t kPlateOpen = 260;
// How far in from its sides the core's underside begins.
constexpr int32_t kCoreUnderside = 6;
constexpr int32_t kGearTicks = 5;
constexpr int32_t kKickbackScore = 250;
constexpr int32_t kKickbackHold = 30;
constexpr int32_t kKickbackRecharge = 60 * 90;
constexpr int32_t kDroneScore = 1000;
constexpr int32_t kDroneHits = 2;
constexpr int32_t kDroneBack = 400;
// Sparks thrown from the works as they split: how they fly, how long they last.
const std::vector<Vector> kSparks = {{-2.5, 3.0}, {-1.5, 4.0}, {-0.5, 2.0}, {0.7, 3.5}, {1.6, 2.5}, {2.6, 4.0}};
constexpr int32_t kSparkTicks = 45;

constexpr int32_t kWorksDepth = 1;
constexpr int32_t kCoreDepth = 2;
constexpr int32_t kFrontDepth = 3;
// Over the ball: what bursts in front of it.
constexpr int32_t kBurstDepth = kBallDepth + 1;

// The pictures in turn, each shown `ticks`, with `outline` (none when null).
std::vector<Frame> Shown(const std::vector<Bitmap>& pictures, int32_t ticks, const Shape* outline = nullptr) {
  return Frames(Cels(pictures, outline), ticks);
}

Layout Make() {
  Layout l;
  l.frame = MakeTableFrame(kField.Height());
  l.coreAt = {116, 348};
  // A roof over the housing: a ball cannot come to rest on top of the core.
  l.coreOutline = {{kCoreUnderside, 0},     {0, 14}, {0, 36}, {12, 44}, {32, 52}, {52, 44}, {64, 36}, {64, 14},
                   {64 - kCoreUnderside, 0}};
  l.portal = {(kCoreSize.x - kSwirlSize.x) / 2, 8};
  // The outlanes run down between the side walls and the posts over the
  // inlanes. The left one fires the ball up the wall into the arch's rails;
  // the right one into the wedge that turns balls off the lane's wall.
  l.kickbacks = {{11, 30, 23, 36}, {274, 30, 286, 36}};
  l.kicks = {{0.3, 15.5}, {-0.3, 12.0}};
  l.turrets = {{58, 318}, {204, 318}};
  l.plateAt = {l.coreAt.x + (kCoreSize.x - kPlateSize.x) / 2, l.coreAt.y - kPlateSize.y};
  // The drone's rail spans the bay over the works, under the arch.
  l.trolleyAt = {80, 440};
  l.railLength = 142;
  l.droneBelow = {(kTrolleySize.x - kDroneSize.x) / 2, -kDroneSize.y - 2};
  l.bumperCentres = {{64, 262}, {232, 262}};
  for (const Vector c : l.bumperCentres) {
    for (const KickFace& face : BumperWedges(c, kBumperRadius, kWedges)) l.bumperWedges.push_back(face);
  }
  return l;
}

// The phases: two plain, a shield while the works cool, two raging. Each
// hit-point phase's script is named after the phases left.
std::vector<BossPhase> CorePhases() {
  return {{14, 1000, "Life4"}, {14, 1500, "Life3"}, Shield(), {15, 2000, "Life2"}, {17, 3000, "Life1"}};
}

GameComponent* Core(const Layout& l, const Art& art) {
  const Shape body = outline::Polygon(l.coreOutline);
  std::vector<Frame> pulse = Shown(art.core, 8, &body);
  std::vector<Frame> shielded = Shown({art.core.front()}, 150, &body);
  Anime* anime =
      Animation({0, 0}, Sequences().Loop("Start", pulse).Once("Ready", shielded).Once("End", Shown(art.coreDeath, 8)));
  const std::vector<BossPhase> phases = CorePhases();
  Anime* gauge = Animation({kGauge.x0, kGauge.y0}, GaugeSequences(phases, art.gauge, art.gaugeShielded));
  Scripts scripts;
  for (const char* name : {"Life4", "Life3", "Life2", "Life1"}) scripts.Add(name, {cmd::Sound(sound::kBossRoar)});
  scripts.Add("Ready", {cmd::Sound(sound::kShield)})
      .Add("End", {cmd::Sound(sound::kBossDown), cmd::Depth(kBurstDepth), cmd::Wait(16),
                   cmd::Spawn(false, l.portal, ExitPortal(art.swirl, kSwirlHole, Code(StageIndex::End)))});
  return Boss(l.coreAt, anime, gauge, scripts, phases, sound::kBossHit);
}

// The gear works: they turn at the controller's pace; when both turrets are
// down they race, split open with a blast at the core, and close again.
// A spark thrown out under gravity; it goes out by itself.
GameComponent* Spark(Vector velocity, const Art& art) {
  Anime* anime = Animation({0, 0}, Sequences().Loop("Start", Shown(art.spark, 3)));
  anime->SetZ(kBurstDepth);
  auto* scripted =
      Scripted(anime, Scripts().Add("Start", {cmd::Wait(kSparkTicks), cmd::Notify(MessageCode::EndActor, false)}));
  return new Actor(new VectorTracker(scripted, 1, true, velocity));
}

GameComponent* Works(const Art& art) {
  std::vector<Frame> opening = Shown(art.split, 6);
  opening.back().ticks = 30;
  Anime* anime =
      Animation({kWorks.x0, kWorks.y0}, Sequences().Loop("Start", Shown(art.gears, kGearTicks)).Once("Split", opening));
  std::vector<CommandType*> split = {cmd::Sound(sound::kThunder), cmd::Wait(12)};
  const Point mouth{kWorks.Width() / 2, kWorks.Height() / 3};
  for (const Vector v : kSparks) split.push_back(cmd::Spawn(false, mouth, Spark(v, art)));
  split.push_back(cmd::Post(MessageCode::Damage, kBlast));
  auto* scripted = Scripted(anime, Scripts().Add("Start", {cmd::Sound(sound::kMachine)}).Add("Split", split));
  return new Actor(new BossController(new ChronoGearBox(scripted)));
}

// A turret: it rises, swings its barrel to and fro, and bursts when shot
// down.
Performer* Turret(Point at, const Art& art) {
  const Shape shape = outline::Polygon({{3, 0}, {0, 10}, {6, 24}, {17, 30}, {28, 24}, {34, 10}, {31, 0}});
  Sequences sequences;
  sequences.Once("Start", {{Cel(art.turret.front(), shape), 12}})
      .Loop("Aim", Shown(art.turret, 14, &shape))
      .Once("End", Shown(art.turretDeath, 6));
  Anime* anime = Animation(at, sequences);
  auto* scripted =
      Scripted(anime, Scripts().Add("Start", {cmd::Sound(sound::kEnemySpawn), cmd::Wait(12), cmd::Play("Aim")}));
  auto* turret = dynamic_cast<Performer*>(Minion(scripted, kTurretHits, kTurretScore, sound::kEnemyHit, false));
  if (turret == nullptr) Fail("a turret must be a performer");
  return turret;
}

// A turret's base: it stands from the start and is rebuilt a while after
// the works restart.
GameComponent* TurretBase(StageWriter& stage, Point at, const Art& art) {
  Performer* first = Turret(at, art);
  stage.Act(first, kFrontDepth);
  return new WaitNotifyBase(new GameView(Rect{at.x, at.y, at.x + 1, at.y + 1}), kTurretsBack,
                            GameObjectFactory({0, 0}, Turret(at, art)), *first);
}

// A kickback at the foot of an outlane: it catches the ball and fires it
// back up into the field, then lies dark a while, when a ball falls past
// it into the drain.
GameComponent* Kickback(const Rect& area, Vector kick, const Art& art) {
  const Shape shape = outline::Box(area.Width(), area.Height());
  Celluloid* armed = Cel(art.kickback[1], shape);
  Anime* anime =
      Animation({area.x0, area.y0}, Sequences()
                                        .Once("Start", {{armed, 1}})
                                        .Once("Grab", {{Cel(art.kickback[2], shape), kKickbackHold}})
                                        .Once("Release", {{Cel(art.kickback[0]), kKickbackRecharge}, {armed, 1}}));
  auto* scripted = Scripted(anime, Scripts().Add("Release", {cmd::Sound(sound::kKicker)}));
  const GrabberSettings settings{kKickbackScore, kKickbackHold, Grabber::KeepShown, Grabber::Unchanged,
                                 Grabber::Unchanged};
  return new Performer(new AccelerateBoard(scripted, settings, kick), kSolid);
}

// A drone that hangs from a trolley running to and fro along its rail over
// the works; it dodges the ball, and a new one comes down a while after it
// is shot down.
GameComponent* DroneGantry(const Layout& l, const Art& art) {
  const Shape shape = outline::Polygon({{2, 0}, {0, 8}, {9, 16}, {18, 8}, {16, 0}});
  const Point at{l.trolleyAt.x + l.droneBelow.x, l.trolleyAt.y + l.droneBelow.y};
  Anime* drone = Animation(at, Sequences()
                                   .Once("Start", {{Cel(art.drone.front(), shape), 10}})
                                   .Loop("Hover", Shown(art.drone, 5, &shape))
                                   .Once("End", Shown(art.droneDeath, 6)));
  auto* scripted =
      Scripted(drone, Scripts().Add("Start", {cmd::Sound(sound::kEnemySpawn), cmd::Wait(10), cmd::Play("Hover")}));
  GameComponent* prototype = Minion(scripted, kDroneHits, kDroneScore, sound::kEnemyHit, true);
  Anime* trolley = Animation(l.trolleyAt, Sequences().Once("Start", {{Cel(art.trolley), 1}}));
  auto* carrier = new MotionPublisher(trolley, kDroneBack, GameObjectFactory(l.droneBelow, prototype));
  return new Actor(Scripted(carrier, Scripts().Add("Start", Patrol({{0, 0}, {l.railLength, 0}, {0, 0}}, 2, 3, 0))));
}

// The armour under the core: up for a while, then open, over and over.
GameComponent* Plate(const Layout& l, const Art& art) {
  // Its ends slope up to the core's underside: a flat top reaching past the
  // core would be a shelf a ball comes to rest on.
  const int32_t inset = (kPlateSize.x - kCoreSize.x) / 2 + kCoreUnderside;
  const Shape shape =
      outline::Polygon({{0, 0}, {inset, kPlateSize.y}, {kPlateSize.x - inset, kPlateSize.y}, {kPlateSize.x, 0}});
  Celluloid* shut = Cel(art.plate, shape);
  Anime* anime = Animation(l.plateAt, Sequences()
                                          .Once("Start", {{shut, 1}})
                                          .Once("Show", {{shut, 1}})
                                          .Once("Hide", {{Cel(Bitmap(kPlateSize.x, kPlateSize.y)), 1}}));
  // The script plays on what it wraps: the plate's times and its showing
  // and hiding come from the decorator there.
  auto* timed = new BossTemp(anime, kPlateOpen, kPlateShut, "Hide", "Show");
  return new Performer(
      Scripted(timed, Scripts().Add("Start", {cmd::Play("Show", true), cmd::Play("Hide", true), cmd::Jump(0)})),
      kSolid);
}

}  // namespace

const Layout& TheLayout() {
  static const Layout layout = Make();
  return layout;
}

void Assemble(StageWriter& stage, const Art& art) {
  const Layout& l = TheLayout();
  stage.Music(music::kBoss, -1);
  stage.Field(kField);
  stage.Act(new StillView(kField, art.field), StageWriter::kBackground);
  for (size_t i = 0; i < l.kickbacks.size(); ++i) stage.Act(Kickback(l.kickbacks[i], l.kicks[i], art));
  for (GameComponent* kicker : Kickers(l.bumperWedges, art.bumperWedges, kBumperScore, sound::kBumper)) {
    stage.Act(kicker);
  }
  stage.Act(Works(art), kWorksDepth);
  stage.Act(Core(l, art), kCoreDepth);
  stage.Act(Plate(l, art), kFrontDepth);
  for (const Point at : l.turrets) stage.Act(TurretBase(stage, at, art));
  stage.Act(DroneGantry(l, art), kFrontDepth);
  PlaceTable(stage, l.frame, art.kit);
}

}  // namespace content::fortress
