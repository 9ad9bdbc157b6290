#include "tables/boss_table.h"

#include "builder/animation.h"
#include "builder/outlines.h"
#include "builder/stage_writer.h"
#include "kernel/actor.h"
#include "kernel/anime.h"
#include "kernel/views.h"
#include "sound/sound_names.h"
#include "table/barracks.h"
#include "table/grabbers.h"
#include "table/wave_observers.h"
#include "tables/ball.h"
#include "tables/cels.h"
#include "tables/drain.h"
#include "tables/flippers.h"
#include "tables/lane.h"
#include "tables/panel.h"
#include "tables/walls.h"

namespace content::tables {

namespace {

constexpr int32_t kBumperScore = 100;
constexpr int32_t kSpecialScore = 5000;
constexpr int32_t kChargerScore = 1000;
// The special's burst takes this much from every life on the field.
constexpr int32_t kBlast = 3;
constexpr int32_t kSpecialCharge = 5;  // one hit of a charged ball

// Over the ball: the eyes look out of the walls.
constexpr int32_t kEyeDepth = kBallDepth + 2;

GameComponent* ArenaSpecial(const Arena& arena, const ArenaArt& art) {
  const Shape shape = outline::Polygon(arena.specialOutline);
  const std::vector<Celluloid*> whole = Cels(art.special, &shape);
  std::vector<Frame> breaks = Frames(Cels(art.specialBreaks, nullptr), 8);
  breaks.back().ticks = 40;
  Anime* anime =
      Animation(arena.specialAt,
                Sequences().Once("Start", {{whole.front(), 1}}).Loop("Armed", Frames(whole, 10)).Once("Ready", breaks));
  return Special(anime, kSpecialCharge, kSpecialScore, kBlast, sound::kLaser, sound::kEnemyDown);
}

// The counter lights a lamp for every wave of minions shot down to the last,
// the third, the fifth and the seventh each worth a bonus multiplier: one
// for each would make the bonus of a long ball count for half a minute.
LitStar* Counter(const Arena& arena, const ArenaArt& art) {
  Sequences sequences;
  sequences.Once("Start", {{Cel(art.counter[0]), 1}});
  Scripts scripts;
  const char* names[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Star"};
  for (int i = 0; i < 7; ++i) {
    sequences.Once(names[i], {{Cel(art.counter[i + 1]), 1}});
    std::vector<CommandType*> lit = {cmd::Sound(i == 6 ? sound::kExtraBallLit : sound::kStar)};
    if (i > 0 && i % 2 == 0) lit.push_back(cmd::AddBonusMultiplier(1));
    scripts.Add(names[i], lit);
  }
  return new LitStar(Scripted(Animation({arena.counter.x0, arena.counter.y0}, sequences), scripts));
}

}  // namespace

GameComponent* PlaceTable(StageWriter& stage, const TableFrame& frame, const KitArt& art) {
  PlaceFrame(stage, frame, {art.slingshots, art.laneGate}, {});
  stage.Act(Flipper(frame.leftPivot, true, art.leftFlipper));
  stage.Act(Flipper(frame.rightPivot, false, art.rightFlipper));
  stage.Act(Plunger(art.plunger, sound::kPlungerPull, sound::kLaunch));
  stage.Act(Drain(frame.drain, Code(StageIndex::Chance), sound::kDrain));
  GameComponent* ball = stage.Act(Ball(ExitDoor::kRestart, art.ball, kBallOverPanel), kBallDepth);
  stage.Add(ScorePanel(art.panel), StageWriter::kOverlay);
  stage.Add(BonusPopup(art.panel, sound::kBonusTick, sound::kBonusDone), StageWriter::kOverlay + 1);
  return ball;
}

Arena MakeArena(std::vector<Point> bossOutline) {
  Arena a;
  a.frame = MakeTableFrame(kArenaField.Height());
  // The boss stands under the arch; the ball runs round the arch over it
  // and falls past it on either side.
  a.bossAt = {98, 372};
  a.bossOutline = std::move(bossOutline);
  a.portal = {(kBossSize.x - kSwirlSize.x) / 2, (kBossSize.y - kSwirlSize.y) / 2};
  // Pointed at both ends, so that nothing rests on it.
  a.specialAt = {139, 316};
  a.specialOutline = {{9, 0}, {18, 10}, {18, 21}, {9, 25}, {0, 21}, {0, 10}};
  a.splitter = {{148, 304}, {178, 280}, {118, 280}};
  a.bumperCentres = {{52, 372}, {244, 372}};
  for (const Vector c : a.bumperCentres) {
    for (const KickFace& face : BumperWedges(c, kArenaBumperRadius, kArenaWedges)) a.bumperWedges.push_back(face);
  }
  // By the left wall, throwing the ball at the special.
  a.charger = {11, 296, 27, 308};
  a.chargerKick = {4.4, 4.2};
  a.eyes = {{16, 404}, {258, 404}};
  a.counter = {116, 120, 180, 134};
  return a;
}

GameComponent* ArenaBoss(const Arena& arena, const ArenaArt& art, GameComponent* body, Scripts scripts,
                         const std::vector<BossPhase>& phases, StageIndex exit, int32_t fall) {
  Anime* gauge = Animation({kBossGauge.x0, kBossGauge.y0}, GaugeSequences(phases, art.gauge, art.gaugeShielded));
  scripts.Add("Ready", {cmd::Sound(sound::kShield)})
      .Add("End", {cmd::Sound(sound::kBossDown), cmd::Wait(fall),
                   cmd::Spawn(false, arena.portal, ExitPortal(art.swirl, kSwirlHole, Code(exit)))});
  return Boss(arena.bossAt, body, gauge, scripts, phases, sound::kBossHit);
}

void OpenArena(StageWriter& stage, const ArenaArt& art, const char* music) {
  stage.Music(music, -1);
  stage.Field(kArenaField);
  stage.Act(new StillView(kArenaField, art.field), StageWriter::kBackground);
}

GameComponent* PlaceArena(StageWriter& stage, const Arena& arena, const ArenaArt& art, const ArenaCast& cast) {
  stage.Act(Wall(arena.splitter, kRubberFriction));
  for (GameComponent* kicker : Kickers(arena.bumperWedges, art.bumperWedges, kBumperScore, sound::kBumper)) {
    stage.Act(kicker);
  }
  stage.Act(cast.boss, kArenaBossDepth);
  stage.Act(ArenaSpecial(arena, art), kArenaFrontDepth);
  stage.Act(ChargerAt(arena.charger, art.charger, art.chargerGlows, arena.chargerKick, kChargerScore),
            kArenaFrontDepth);
  std::vector<BaseObserver*> watchers = {Counter(arena, art)};
  watchers.insert(watchers.end(), cast.watchers.begin(), cast.watchers.end());
  for (BaseObserver* watcher : watchers) {
    cast.minions->AddObserver(*watcher);
    // An actor, so that it shows itself as the stage begins.
    stage.Act(new Actor(watcher), kArenaFrontDepth);
  }
  stage.Act(cast.minions);
  GameComponent* ball = PlaceTable(stage, arena.frame, art.kit);
  for (const Point at : arena.eyes) stage.Act(Eye(at, art.eye, ball), kEyeDepth);
  return ball;
}

}  // namespace content::tables
