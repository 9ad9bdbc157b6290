#include "stages/ghost.h"

#include <algorithm>

#include "builder/animation.h"
#include "builder/outlines.h"
#include "builder/stage_writer.h"
#include "foundation/list.h"
#include "kernel/actor.h"
#include "kernel/anime.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "table/boss_temp.h"
#include "table/rotation_base.h"
#include "table/wave_observers.h"
#include "tables/cels.h"
#include "tables/enemies.h"

namespace content::ghost {

namespace {

using namespace tables;

constexpr int32_t kSpiritScore = 500;
// Ticks between two waves of spirits, and between two spirits of a wave.
constexpr int32_t kSpiritsAgain = 360;
constexpr int32_t kSpiritInterval = 40;
// The least time the ghost stays away once it has faded.
constexpr int32_t kAwayTicks = 90;

Layout Make() {
  Layout l;
  // Peaked, so that a ball falling on its head rolls off.
  l.arena = MakeArena({{18, 0}, {82, 0}, {96, 22}, {98, 46}, {88, 62}, {50, 76}, {12, 62}, {2, 46}, {4, 22}});
  // Wave A: four wisps in a ring round the middle of the hall, one after the
  // other on the one path. Wave B: three skulls on two smaller rings, the
  // other way round.
  l.spiritsAt = {96, 222};
  const std::vector<Point> ring = Orbit(52, 30, true);
  l.waveA = {ring, ring, ring, ring};
  l.waveAStarts = {{0, 0}, {0, 0}, {0, 0}, {0, 0}};
  l.waveBStarts = {{-24, 10}, {128, 10}, {-24, 10}};
  const std::vector<Point> left = Orbit(28, 26, false, 16);
  const std::vector<Point> right = Orbit(-28, 26, false, 16);
  l.waveB = {left, right, left};
  l.bellAt = {262, 296};
  return l;
}

// The phases: one floating, one fading in and out, a ward, two restless, a
// ward, two frantic. Each phase with a script is named after the phases
// left, as the gauge shows them; the first begins with the stage.
std::vector<BossPhase> GhostPhases() {
  return {{9, 1000, ""}, {10, 1000, "Life5"}, Shield(),           {12, 1500, "Life4"}, {12, 1500, "Life3"},
          Shield(),      {14, 2000, "Life2"}, {16, 2500, "Life1"}};
}

// A phase's script: the ghost comes back if it was away, wails, floats a
// while, fades out, stays away, comes back, and so on; the restless it is,
// the shorter it floats.
std::vector<CommandType*> Haunting(int32_t floats) {
  constexpr int32_t kLoop = 4;
  return {cmd::Play("Appear", true), cmd::Sound(sound::kGhostWail),
          cmd::Play("Wail", true),   cmd::Play("Idle"),
          cmd::Wait(floats),         cmd::Play("Fade", true),
          cmd::Play("Vanish", true), cmd::Play("Appear", true),
          cmd::Play("Idle"),         cmd::Jump(kLoop)};
}

GameComponent* Ghost(const Layout& l, const Art& art) {
  const Shape body = outline::Polygon(l.arena.bossOutline);
  const std::vector<Celluloid*> idle = Cels(art.idle, &body);
  const std::vector<Celluloid*> fading = Cels({art.fade.begin(), art.fade.end() - 1}, &body);
  // Gone, it has no outline: the ball passes where it was.
  Celluloid* gone = Cel(art.fade.back());
  std::vector<Frame> appear;
  appear.push_back({gone, 6});
  for (auto cel = fading.rbegin(); cel != fading.rend(); ++cel) appear.push_back({*cel, 6});
  appear.push_back({idle.front(), 1});
  std::vector<Frame> ward = Frames(Cels(art.ward, &body), 8);
  for (int k = 0; k < 5; ++k) ward.push_back(ward[k % 2 + 1]);
  ward.push_back({idle.front(), 1});
  Anime* anime = Animation({0, 0}, Sequences()
                                       .Loop("Start", Frames(idle, 18))
                                       .Loop("Idle", Frames(idle, 18))
                                       .Once("Wail", Frames(Cels(art.wail, &body), 14))
                                       .Once("Fade", Frames(fading, 8))
                                       .Loop("Vanish", {{gone, 10}})
                                       .Once("Appear", appear)
                                       .Once("Ready", ward)
                                       .Once("End", Frames(Cels(art.death, nullptr), 10)));
  Scripts scripts;
  scripts.Add("Life5", Haunting(300))
      .Add("Life4", Haunting(220))
      .Add("Life3", Haunting(170))
      .Add("Life2", Haunting(120))
      .Add("Life1", Haunting(80));
  // Out of sight once it has faded, back in sight as it comes back.
  auto* haunting = new BossTemp(anime, kAwayTicks, 0, "Vanish", "Appear");
  return ArenaBoss(l.arena, art.arena, haunting, scripts, GhostPhases(), StageIndex::GhostExit, 40);
}

// The wisps go at a touch; a skull jumps clear of the first hit and takes
// two. The two waves take turns.
RotationBase* SpiritWaves(const Layout& l, const Art& art) {
  List wisps;
  List skulls;
  WaveFactories(MinionSequences(art.wisp, 5, 9, 6),
                {l.spiritsAt, l.waveAStarts, l.waveA, 1, kSpiritScore, false, kArenaFrontDepth}, sound::kEnemySpawn,
                sound::kEnemyHit, wisps);
  WaveFactories(MinionSequences(art.skull, 5, 9, 6),
                {l.spiritsAt, l.waveBStarts, l.waveB, 2, kSpiritScore, true, kArenaFrontDepth}, sound::kEnemySpawn,
                sound::kEnemyHit, skulls);
  const Rect at{l.spiritsAt.x, l.spiritsAt.y, l.spiritsAt.x + 1, l.spiritsAt.y + 1};
  return new RotationBase(new TranslucentView(at), kSpiritsAgain, kSpiritInterval, &wisps, &skulls);
}

// The bell tolls for every spirit laid to rest.
Actuator* Bell(const Layout& l, const Art& art) {
  const std::vector<Celluloid*> cels = Cels(art.bell, nullptr);
  std::vector<Frame> toll;
  for (int k = 0; k < 2; ++k) {
    for (size_t i = 1; i < cels.size(); ++i) toll.push_back({cels[i], 5});
  }
  toll.push_back({cels[0], 1});
  Anime* anime = Animation(l.bellAt, Sequences().Once("Start", {{cels[0], 1}}).Once("Grab", toll));
  return new Actuator(Scripted(anime, Scripts().Add("Grab", {cmd::Sound(sound::kRollover)})));
}

// Now and then lightning over the manor: the hall flashes pale and dims
// back, and the thunder follows.
GameComponent* Lightning(const std::array<uint8_t, 768>& dac) {
  std::array<uint8_t, 768> flash;
  // Towards a cold white, keeping a trace of each colour.
  for (size_t i = 0; i < dac.size(); ++i) flash[i] = static_cast<uint8_t>(std::min(63, 40 + dac[i] / 2));
  const auto strike = [&](std::vector<CommandType*>& commands) {
    for (CommandType* command :
         {cmd::FadeTo(1, 3, flash.data()), cmd::FadeTo(2, 6, dac.data()), cmd::FadeTo(1, 2, flash.data()),
          cmd::FadeTo(3, 10, dac.data()), cmd::Sound(sound::kThunder)}) {
      commands.push_back(command);
    }
  };
  std::vector<CommandType*> storm = {cmd::Wait(700)};
  strike(storm);
  storm.push_back(cmd::Wait(1100));
  strike(storm);
  storm.push_back(cmd::Jump(0));
  return new Actor(Scripted(new TranslucentView(Rect{0, 0, 1, 1}), Scripts().Add("Start", storm)));
}

}  // namespace

const Layout& TheLayout() {
  static const Layout layout = Make();
  return layout;
}

void Assemble(StageWriter& stage, const Art& art, const std::array<uint8_t, 768>& dac) {
  const Layout& l = TheLayout();
  OpenArena(stage, art.arena, music::kGhost);
  PlaceArena(stage, l.arena, art.arena, {Ghost(l, art), SpiritWaves(l, art), {Bell(l, art)}});
  stage.Act(Lightning(dac));
}

}  // namespace content::ghost
