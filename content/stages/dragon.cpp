#include "stages/dragon.h"

#include "builder/animation.h"
#include "builder/outlines.h"
#include "builder/stage_writer.h"
#include "foundation/list.h"
#include "kernel/anime.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "table/grabbers.h"
#include "table/guerilla_base.h"
#include "tables/cels.h"
#include "tables/enemies.h"

namespace content::dragon {

namespace {

using namespace tables;

constexpr int32_t kImpScore = 500;
// Ticks between two waves of imps, and between two imps of a wave.
constexpr int32_t kImpsAgain = 420;
constexpr int32_t kImpInterval = 30;

// Over the boss and the imps.
constexpr int32_t kFlameDepth = kArenaFrontDepth + 1;

Layout Make() {
  Layout l;
  // Peaked, so that a ball falling on its head rolls off.
  l.arena = MakeArena({{22, 0}, {78, 0}, {96, 22}, {100, 46}, {88, 62}, {50, 76}, {12, 62}, {0, 46}, {4, 22}});
  l.shellOutline = {{12, 0}, {88, 0}, {100, 28}, {88, 60}, {50, 74}, {12, 60}, {0, 28}};
  l.mouth = {38, -26};
  // Four imps hop to and fro across the middle of the field.
  l.impsAt = {56, 246};
  l.imps = {{0, 0}, {84, 10}, {104, 0}, {188, 10}};
  const std::vector<Point> hops = {{0, 0}, {8, 5}, {16, 0}, {24, 5}, {32, 0}, {24, 5}, {16, 0}, {8, 5}, {0, 0}};
  const std::vector<Point> back = {{0, 0}, {-8, 5}, {-16, 0}, {-24, 5}, {-32, 0}, {-24, 5}, {-16, 0}, {-8, 5}, {0, 0}};
  l.impWalks = {hops, back, hops, back};
  return l;
}

// The phases: two awake, a shield, two breathing fire, a shield, two raging.
// Each hit-point phase's script is named after the phases left, as the
// gauge shows them; the first begins with the stage.
std::vector<BossPhase> DragonPhases() {
  return {{10, 1000, ""}, {11, 1000, "Life5"}, Shield(),           {12, 1500, "Life4"}, {13, 1500, "Life3"},
          Shield(),       {14, 2000, "Life2"}, {16, 2500, "Life1"}};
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
  const Shape body = outline::Polygon(l.arena.bossOutline);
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
  Sequences flame;
  flame.Once("Start", {{Cel(art.flame.front()), 1}}).Once("End", Frames(Cels(art.flame, nullptr), 4));
  // The breathing rounds follow the roar's three commands.
  constexpr int32_t kBreathFrom = 3;
  Scripts scripts;
  scripts.Add("Life5", Roars({}))
      .Add("Life4", Roars(Breathing(flame, l, kBreathFrom, 150)))
      .Add("Life3", Roars(Breathing(flame, l, kBreathFrom, 110)))
      .Add("Life2", Roars(Breathing(flame, l, kBreathFrom, 70)))
      .Add("Life1", Roars(Breathing(flame, l, kBreathFrom, 40)));
  return ArenaBoss(l.arena, art.arena, anime, scripts, DragonPhases(), StageIndex::DragonExit, 50);
}

GuerillaBase* Imps(const Layout& l, const Art& art) {
  List factories;
  WaveFactories(MinionSequences(art.imp, 4, 8, 6),
                {l.impsAt, l.imps, l.impWalks, 1, kImpScore, false, kArenaFrontDepth}, sound::kEnemySpawn,
                sound::kEnemyHit, factories);
  const Rect at{l.impsAt.x, l.impsAt.y, l.impsAt.x + 1, l.impsAt.y + 1};
  return new GuerillaBase(new TranslucentView(at), kImpsAgain, kImpInterval, &factories);
}

}  // namespace

const Layout& TheLayout() {
  static const Layout layout = Make();
  return layout;
}

void Assemble(StageWriter& stage, const Art& art) {
  const Layout& l = TheLayout();
  OpenArena(stage, art.arena, music::kDragon);
  PlaceArena(stage, l.arena, art.arena, {Dragon(l, art), Imps(l, art), {}});
}

}  // namespace content::dragon
