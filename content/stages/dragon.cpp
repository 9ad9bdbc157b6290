#include "stages/dragon.h"

#include <string>

#include "builder/animation.h"
#include "builder/outlines.h"
#include "builder/stage_writer.h"
#include "foundation/list.h"
#include "kernel/actor.h"
#include "kernel/anime.h"
#include "kernel/game_object_factory.h"
#include "kernel/performer.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/dragon_layout.h"
#include "table/grabbers.h"
#include "table/guerilla_base.h"
#include "table/wave_observers.h"
#include "tables/boss.h"
#include "tables/cels.h"
#include "tables/drain.h"
#include "tables/enemies.h"
#include "tables/flippers.h"
#include "tables/frame.h"
#include "tables/walls.h"

namespace content::dragon {

namespace {

using namespace tables;

// What the ball's view keeps clear: the panel along the bottom.
constexpr BallView kBallView{{0, 70, 320, 190}, {0, 60, 320, 200}};

constexpr int32_t kBumperScore = 100;
constexpr int32_t kImpScore = 500;
constexpr int32_t kCrystalScore = 5000;
constexpr int32_t kForgeScore = 1000;
// The heart stone's burst takes this much from every life on the field.
constexpr int32_t kBlast = 3;
constexpr int32_t kCrystalCharge = 5;  // one hit of a charged ball
// Ticks between two waves of imps, and between two imps of a wave.
constexpr int32_t kImpsAgain = 420;
constexpr int32_t kImpInterval = 30;

// Depths in the field: the boss, then what stands in front of it, the flames
// over both; the ball (kBallDepth) passes over all, the eyes sit in the walls.
constexpr int32_t kBossDepth = 1;
constexpr int32_t kFrontDepth = 2;
constexpr int32_t kFlameDepth = 3;
constexpr int32_t kEyeDepth = kBallDepth + 2;

// The phases: two awake, a shield, two breathing fire, a shield, two raging.
// Each hit-point phase's script is named after the phases left, as the
// gauge shows them; the first begins with the stage.
std::vector<BossPhase> DragonPhases() {
  return {{6, 1000, ""},      {6, 1000, "Life5"}, Shield(),           {6, 1500, "Life4"},
          {6, 1500, "Life3"}, Shield(),           {7, 2000, "Life2"}, {8, 2500, "Life1"}};
}

// A burst of fire, spawned at the jaws: it plays once and goes.
GameComponent* Flame(const Sequences& flame) {
  Anime* anime = Animation({0, 0}, flame);
  anime->SetZ(kFlameDepth);
  return new Igniter(anime);
}

// A fire-breathing round, from `first` in its script: it waits, opens its
// jaws, breathes and starts again.
std::vector<CommandType*> Breathing(const Sequences& flame, const Layout& l, int32_t first, int32_t rest) {
  return {cmd::Wait(rest),
          cmd::Play("Inhale", true),
          cmd::Sound(sound::kFireBreath),
          cmd::Spawn(false, l.mouth, Flame(flame)),
          cmd::Play("Breath", true),
          cmd::Play("Idle"),
          cmd::Jump(first)};
}

std::vector<CommandType*> Roars(std::vector<CommandType*> after) {
  std::vector<CommandType*> commands = {cmd::Sound(sound::kBossRoar), cmd::Play("Roar", true), cmd::Play("Idle")};
  commands.insert(commands.end(), after.begin(), after.end());
  return commands;
}

GameComponent* Dragon(const Layout& l, const Art& art) {
  const Shape body = outline::Polygon(l.dragonOutline);
  const Shape shell = outline::Polygon(l.shellOutline);
  const std::vector<Celluloid*> idle = Cels(art.idle, &body);
  const std::vector<Celluloid*> roar = Cels(art.roar, &body);
  const std::vector<Celluloid*> breath = Cels(art.breath, &body);
  const std::vector<Celluloid*> closing = Cels(art.shell, &shell);
  std::vector<Frame> ready = Frames(closing, 6);
  ready.back().ticks = 110;
  for (auto cel = closing.rbegin() + 1; cel != closing.rend(); ++cel) ready.push_back({*cel, 6});
  ready.push_back({idle.front(), 1});
  Anime* anime = Animation({0, 0}, Sequences()
                                       .Loop("Start", Frames(idle, 40))
                                       .Loop("Idle", Frames(idle, 40))
                                       .Once("Roar", Frames(roar, 12))
                                       .Once("Inhale", {{breath[0], 16}, {breath[1], 14}})
                                       .Once("Breath", {{breath[2], 30}, {breath[1], 10}})
                                       .Once("Ready", ready)
                                       .Once("End", Frames(Cels(art.death, nullptr), 12)));
  const std::vector<BossPhase> phases = DragonPhases();
  Anime* gauge = Animation({kGauge.x0, kGauge.y0}, GaugeSequences(phases, art.gauge, art.gaugeShielded));

  Sequences flame;
  flame.Once("Start", {{Cel(art.flame.front()), 1}}).Once("End", Frames(Cels(art.flame, nullptr), 4));
  // The breathing rounds follow the roar's three commands.
  constexpr int32_t kBreathFrom = 3;
  Scripts scripts;
  scripts.Add("Life5", Roars({}))
      .Add("Life4", Roars(Breathing(flame, l, kBreathFrom, 150)))
      .Add("Life3", Roars(Breathing(flame, l, kBreathFrom, 110)))
      .Add("Life2", Roars(Breathing(flame, l, kBreathFrom, 70)))
      .Add("Life1", Roars(Breathing(flame, l, kBreathFrom, 40)))
      .Add("Ready", {cmd::Sound(sound::kShield)})
      .Add("End", {cmd::Sound(sound::kBossDown), cmd::Wait(50),
                   cmd::Spawn(false, l.portal, ExitPortal(art.swirl, kSwirlHole, Code(StageIndex::DragonExit)))});
  return Boss(l.dragonAt, anime, gauge, scripts, phases, sound::kBossHit);
}

GameComponent* HeartStone(const Layout& l, const Art& art) {
  const Shape shape = outline::Polygon(l.crystalOutline);
  const std::vector<Celluloid*> whole = Cels(art.crystal, &shape);
  std::vector<Frame> breaks = Frames(Cels(art.crystalBreaks, nullptr), 8);
  breaks.back().ticks = 40;
  Anime* anime =
      Animation(l.crystalAt,
                Sequences().Once("Start", {{whole.front(), 1}}).Loop("Armed", Frames(whole, 10)).Once("Ready", breaks));
  return Special(anime, kCrystalCharge, kCrystalScore, kBlast, sound::kLaser, sound::kEnemyDown);
}

GuerillaBase* Imps(const Layout& l, const Art& art) {
  const Shape shape = outline::Polygon({{4, 0}, {12, 0}, {16, 6}, {14, 16}, {8, 18}, {2, 16}, {0, 6}});
  const std::vector<Celluloid*> hopping = Cels(art.imp, &shape);
  Sequences sequences;
  sequences.Once("Start", Frames(Cels(art.impAppears, nullptr), 4))
      .Loop("Walk", Frames(hopping, 8))
      .Once("End", Frames(Cels(art.impBursts, nullptr), 6));
  // Its first cel is a puff: the imp takes hits once it has appeared.
  List factories;
  WaveFactories(sequences, {l.impsAt, l.imps, l.impWalks, 1, kImpScore, false, kFrontDepth}, sound::kEnemySpawn,
                sound::kEnemyHit, factories);
  const Rect at{l.impsAt.x, l.impsAt.y, l.impsAt.x + 1, l.impsAt.y + 1};
  return new GuerillaBase(new TranslucentView(at), kImpsAgain, kImpInterval, &factories);
}

// The rune stone lights a rune for every wave of imps shot down to the last,
// each one worth a bonus multiplier.
LitStar* Runes(const Layout& l, const Art& art) {
  Sequences sequences;
  sequences.Once("Start", {{Cel(art.runes[0]), 1}});
  Scripts scripts;
  const char* names[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Star"};
  for (int i = 0; i < 7; ++i) {
    sequences.Once(names[i], {{Cel(art.runes[i + 1]), 1}});
    scripts.Add(names[i], {cmd::Sound(i == 6 ? sound::kExtraBallLit : sound::kStar), cmd::AddBonusMultiplier(1)});
  }
  Anime* anime = Animation({l.runes.x0, l.runes.y0}, sequences);
  return new LitStar(Scripted(anime, scripts));
}

}  // namespace

void Assemble(StageWriter& stage, const Art& art) {
  const Layout& l = TheLayout();
  stage.Music(music::kDragon, -1);
  stage.Field(kField);
  stage.Act(new StillView(kField, art.field), StageWriter::kBackground);
  PlaceFrame(stage, l.frame, {art.slingshots, art.laneGate}, {});
  stage.Act(Wall(l.splitter, kRubberFriction));
  for (GameComponent* kicker : Kickers(l.bumperWedges, art.bumperWedges, kBumperScore, sound::kBumper)) {
    stage.Act(kicker);
  }
  stage.Act(Flipper(l.frame.leftPivot, true, art.leftFlipper));
  stage.Act(Flipper(l.frame.rightPivot, false, art.rightFlipper));
  stage.Act(Plunger(art.plunger, sound::kPlungerPull, sound::kLaunch));
  stage.Act(Drain(l.frame.drain, Code(StageIndex::Chance), sound::kDrain));
  stage.Act(Dragon(l, art), kBossDepth);
  stage.Act(HeartStone(l, art), kFrontDepth);
  stage.Act(ChargerAt(l.forge, art.forge, art.forgeGlows, l.forgeKick, kForgeScore), kFrontDepth);
  LitStar* runes = Runes(l, art);
  GuerillaBase* imps = Imps(l, art);
  imps->AddObserver(*runes);
  // An actor, so that the stone shows its runes as the stage begins.
  stage.Act(new Actor(runes), kFrontDepth);
  stage.Act(imps);
  GameComponent* ball = stage.Act(Ball(ExitDoor::kRestart, art.ball, kBallView), kBallDepth);
  for (const Point at : l.eyes) stage.Act(Eye(at, art.eye, ball), kEyeDepth);

  stage.Add(ScorePanel(art.panel), StageWriter::kOverlay);
  stage.Add(BonusPopup(art.panel, sound::kBonusTick, sound::kBonusDone), StageWriter::kOverlay + 1);
}

}  // namespace content::dragon
