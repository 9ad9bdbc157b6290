#include "stages/ghost.h"

#include <algorithm>
#include <string>

#include "builder/animation.h"
#include "builder/outlines.h"
#include "builder/stage_writer.h"
#include "foundation/list.h"
#include "kernel/actor.h"
#include "kernel/anime.h"
#include "kernel/game_object_factory.h"
#include "kernel/views.h"
#include "music/music_names.h"
#include "sound/sound_names.h"
#include "stages/ghost_layout.h"
#include "table/boss_temp.h"
#include "table/grabbers.h"
#include "table/rotation_base.h"
#include "table/wave_observers.h"
#include "tables/boss.h"
#include "tables/cels.h"
#include "tables/drain.h"
#include "tables/enemies.h"
#include "tables/flippers.h"
#include "tables/frame.h"
#include "tables/walls.h"

namespace content::ghost {

namespace {

using namespace tables;

// What the ball's view keeps clear: the panel along the bottom.
constexpr BallView kBallView{{0, 70, 320, 190}, {0, 60, 320, 200}};

constexpr int32_t kLanternScore = 100;
constexpr int32_t kSpiritScore = 500;
constexpr int32_t kGemScore = 5000;
constexpr int32_t kFontScore = 1000;
// The soul gem's burst takes this much from every life on the field.
constexpr int32_t kBlast = 3;
constexpr int32_t kGemCharge = 5;  // one hit of a blessed ball
// Ticks between two waves of spirits, and between two spirits of a wave.
constexpr int32_t kSpiritsAgain = 360;
constexpr int32_t kSpiritInterval = 40;
// The least time the ghost stays away once it has faded.
constexpr int32_t kAwayTicks = 90;

// Depths in the field: the ghost, then what stands in front of it; the ball
// (kBallDepth) passes over all, the eyes look out of the walls.
constexpr int32_t kBossDepth = 1;
constexpr int32_t kFrontDepth = 2;
constexpr int32_t kEyeDepth = kBallDepth + 2;

// The phases: one floating, one fading in and out, a ward, two restless, a
// ward, two frantic. Each phase with a script is named after the phases
// left, as the gauge shows them; the first begins with the stage.
std::vector<BossPhase> GhostPhases() {
  return {{5, 1000, ""},      {6, 1000, "Life5"}, Shield(),           {6, 1500, "Life4"},
          {6, 1500, "Life3"}, Shield(),           {7, 2000, "Life2"}, {8, 2500, "Life1"}};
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
  const Shape body = outline::Polygon(l.ghostOutline);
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
  const std::vector<BossPhase> phases = GhostPhases();
  Anime* gauge = Animation({kGauge.x0, kGauge.y0}, GaugeSequences(phases, art.gauge, art.gaugeWarded));
  Scripts scripts;
  scripts.Add("Life5", Haunting(300))
      .Add("Life4", Haunting(220))
      .Add("Life3", Haunting(170))
      .Add("Life2", Haunting(120))
      .Add("Life1", Haunting(80))
      .Add("Ready", {cmd::Sound(sound::kShield)})
      .Add("End", {cmd::Sound(sound::kBossDown), cmd::Wait(40),
                   cmd::Spawn(false, l.portal, ExitPortal(art.swirl, kSwirlHole, Code(StageIndex::GhostExit)))});
  // Out of sight once it has faded, back in sight as it comes back.
  auto* haunting = new BossTemp(anime, kAwayTicks, 0, "Vanish", "Appear");
  return Boss(l.ghostAt, haunting, gauge, scripts, phases, sound::kBossHit);
}

GameComponent* SoulGem(const Layout& l, const Art& art) {
  const Shape shape = outline::Polygon(l.gemOutline);
  const std::vector<Celluloid*> whole = Cels(art.gem, &shape);
  std::vector<Frame> breaks = Frames(Cels(art.gemBreaks, nullptr), 8);
  breaks.back().ticks = 40;
  Anime* anime = Animation(
      l.gemAt, Sequences().Once("Start", {{whole.front(), 1}}).Loop("Armed", Frames(whole, 10)).Once("Ready", breaks));
  return Special(anime, kGemCharge, kGemScore, kBlast, sound::kLaser, sound::kEnemyDown);
}

// The wisps go at a touch; a skull jumps clear of the first hit and takes
// two. The two waves take turns.
RotationBase* SpiritWaves(const Layout& l, const Art& art) {
  const Shape shape = outline::Polygon({{4, 0}, {12, 0}, {16, 6}, {14, 16}, {8, 18}, {2, 16}, {0, 6}});
  const auto sequences = [&](const std::vector<Bitmap>& look) {
    Sequences made;
    made.Once("Start", Frames(Cels(art.spiritAppears, nullptr), 5))
        .Loop("Walk", Frames(Cels(look, &shape), 9))
        .Once("End", Frames(Cels(art.spiritFades, nullptr), 6));
    return made;
  };
  List wisps;
  List skulls;
  WaveFactories(sequences(art.wisp), {l.spiritsAt, l.waveAStarts, l.waveA, 1, kSpiritScore, false, kFrontDepth},
                sound::kEnemySpawn, sound::kEnemyHit, wisps);
  WaveFactories(sequences(art.skull), {l.spiritsAt, l.waveBStarts, l.waveB, 2, kSpiritScore, true, kFrontDepth},
                sound::kEnemySpawn, sound::kEnemyHit, skulls);
  const Rect at{l.spiritsAt.x, l.spiritsAt.y, l.spiritsAt.x + 1, l.spiritsAt.y + 1};
  return new RotationBase(new TranslucentView(at), kSpiritsAgain, kSpiritInterval, &wisps, &skulls);
}

// The candelabra lights a candle for every wave of spirits laid to rest to
// the last, each one worth a bonus multiplier.
LitStar* Candles(const Layout& l, const Art& art) {
  Sequences sequences;
  sequences.Once("Start", {{Cel(art.candles[0]), 1}});
  Scripts scripts;
  const char* names[] = {"Zero", "One", "Two", "Three", "Four", "Five", "Star"};
  for (int i = 0; i < 7; ++i) {
    sequences.Once(names[i], {{Cel(art.candles[i + 1]), 1}});
    scripts.Add(names[i], {cmd::Sound(i == 6 ? sound::kExtraBallLit : sound::kStar), cmd::AddBonusMultiplier(1)});
  }
  return new LitStar(Scripted(Animation({l.candles.x0, l.candles.y0}, sequences), scripts));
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

void Assemble(StageWriter& stage, const Art& art, const std::array<uint8_t, 768>& dac) {
  const Layout& l = TheLayout();
  stage.Music(music::kGhost, -1);
  stage.Field(kField);
  stage.Act(new StillView(kField, art.field), StageWriter::kBackground);
  PlaceFrame(stage, l.frame, {art.slingshots, art.laneGate}, {});
  stage.Act(Wall(l.splitter, kRubberFriction));
  for (GameComponent* kicker : Kickers(l.lanternWedges, art.lanternWedges, kLanternScore, sound::kBumper)) {
    stage.Act(kicker);
  }
  stage.Act(Flipper(l.frame.leftPivot, true, art.leftFlipper));
  stage.Act(Flipper(l.frame.rightPivot, false, art.rightFlipper));
  stage.Act(Plunger(art.plunger, sound::kPlungerPull, sound::kLaunch));
  stage.Act(Drain(l.frame.drain, Code(StageIndex::Chance), sound::kDrain));
  stage.Act(Ghost(l, art), kBossDepth);
  stage.Act(SoulGem(l, art), kFrontDepth);
  stage.Act(ChargerAt(l.font, art.font, art.fontGlows, l.fontKick, kFontScore), kFrontDepth);
  LitStar* candles = Candles(l, art);
  Actuator* bell = Bell(l, art);
  RotationBase* spirits = SpiritWaves(l, art);
  spirits->AddObserver(*candles);
  spirits->AddObserver(*bell);
  // Actors, so that they show themselves as the stage begins.
  stage.Act(new Actor(candles), kFrontDepth);
  stage.Act(new Actor(bell), kFrontDepth);
  stage.Act(spirits);
  GameComponent* ball = stage.Act(Ball(ExitDoor::kRestart, art.ball, kBallView), kBallDepth);
  for (const Point at : l.eyes) stage.Act(Eye(at, art.eye, ball), kEyeDepth);
  stage.Act(Lightning(dac));

  stage.Add(ScorePanel(art.panel), StageWriter::kOverlay);
  stage.Add(BonusPopup(art.panel, sound::kBonusTick, sound::kBonusDone), StageWriter::kOverlay + 1);
}

}  // namespace content::ghost
