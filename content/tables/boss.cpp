/*
 * Assembles the pieces of a boss table by nesting: an animation or group, scripts around it, then
 * a life meter, charger or portal, and outermost a Performer in kSolid, which balls meet. A boss's
 * phases are read twice, into the life meter's list by BossPhases and into the gauge's sequences
 * by GaugeSequences. The two are tied by the script names: a phase that begins plays its script's
 * name, and the gauge's sequence of that name shows the phases left. So both must be given the
 * same phases.
 */
#include "tables/boss.h"

#include <algorithm>

#include "builder/fail.h"
#include "builder/outlines.h"
#include "foundation/list.h"
#include "kernel/game_group.h"
#include "kernel/message_codes.h"
#include "kernel/performer.h"
#include "sound/sound_names.h"
#include "table/grabbers.h"
#include "table/life_meter.h"
#include "table/life_states.h"
#include "tables/ball.h"
#include "tables/cels.h"

namespace content::tables {

namespace {

constexpr int32_t kPortalScore = 50000;
constexpr int32_t kPortalHold = 60;
constexpr int32_t kSwirlTicks = 5;
constexpr int32_t kChargerHold = 45;

Rect RectOf(const GameComponent& component) {
  const Point at = component.PeekPosition();
  const Point size = component.PeekSize();
  return {at.x, at.y, at.x + size.x, at.y + size.y};
}

}  // namespace

// A default phase has 0 hit points, which is what IsShield tests.
BossPhase Shield() { return {}; }

List* BossPhases(const std::vector<BossPhase>& phases, const char* hitSound) {
  auto* list = new List;
  for (const BossPhase& phase : phases) {
    if (phase.IsShield()) {
      list->AddAtTail(new RockShield);
    } else if (phase.script.empty()) {
      list->AddAtTail(new NormalHP(phase.hitPoints, phase.scorePerHit, NamedSound(hitSound)));
    } else {
      list->AddAtTail(new PlayHP(phase.hitPoints, phase.scorePerHit, NamedSound(hitSound), phase.script.c_str()));
    }
  }
  return list;
}

Sequences GaugeSequences(const std::vector<BossPhase>& phases, const std::vector<Bitmap>& levels,
                         const Bitmap& shield) {
  // Shields do not count. Two hit-point phases and a shield need three pictures, for 2, 1 and 0
  // phases left.
  const auto left = std::count_if(phases.begin(), phases.end(), [](const BossPhase& p) { return !p.IsShield(); });
  if (levels.size() != size_t(left) + 1) Fail("a boss gauge needs a picture for each number of phases left");
  std::vector<Celluloid*> cels;
  for (const Bitmap& level : levels) cels.push_back(Cel(level));
  Sequences sequences;
  sequences.Once("Start", {{cels[left], 1}}).Once("Ready", {{Cel(shield), 1}}).Once("End", {{cels[0], 1}});
  // Counts down through the hit-point phases. With an unscripted phase, a shield and a phase
  // "Second", it starts at 2, which "Start" shows; the first phase lowers it to 1, the shield
  // leaves it alone, and "Second" shows levels[1].
  size_t ahead = left;
  for (const BossPhase& phase : phases) {
    if (phase.IsShield()) continue;
    if (phase.script.empty()) {
      // The comparison is by address, so an unscripted phase fails anywhere but at the front of
      // the vector, even when only a shield comes before it.
      if (&phase != &phases.front()) Fail("only a boss's first phase may go without a script");
    } else {
      sequences.Once(phase.script.c_str(), {{cels[ahead], 1}});
    }
    --ahead;
  }
  return sequences;
}

GameComponent* Boss(Point at, GameComponent* body, GameComponent* gauge, const Scripts& scripts,
                    const std::vector<BossPhase>& phases, const char* hitSound) {
  const Rect b = RectOf(*body);
  const Rect g = RectOf(*gauge);
  // The smallest rectangle around both parts. Either may reach further up or right than the other,
  // but together they must touch x = 0 and y = 0, or the group's corner would not be the boss's.
  const Rect all{std::min(b.x0, g.x0), std::min(b.y0, g.y0), std::max(b.x1, g.x1), std::max(b.y1, g.y1)};
  // The children stand in the group's own coordinates, its corner at (0, 0).
  if (all.x0 != 0 || all.y0 != 0) Fail("a boss's body and gauge must start at its corner");
  auto* group = new GameGroup(all.Moved(at.x, at.y));
  group->Add(body);
  group->Add(gauge);
  return new Performer(new LifeMeter(Scripted(group, scripts), BossPhases(phases, hitSound), 0), kSolid);
}

GameComponent* Special(GameComponent* anime, int32_t hitPoints, int32_t score, int32_t blast, const char* hitSound,
                       const char* blastSound) {
  // Whole and waiting for a charged ball, then broken, round and round: the
  // first phase must not be the blast, which would go off as the stage begins.
  auto* phases = new List;
  phases->AddAtTail(new PlayHP(hitPoints, score, NamedSound(hitSound), "Armed"));
  phases->AddAtTail(new RockShield);
  // "Ready" belongs to the shield phase, so the blast is posted once the hit points of "Armed" are
  // used up.
  auto* scripted =
      Scripted(anime, Scripts().Add("Ready", {cmd::Sound(blastSound), cmd::Post(MessageCode::Damage, blast)}));
  return new Performer(new LifeSpecial(scripted, phases, 1), kSolid);
}

GameComponent* ChargerAt(const Rect& rect, const Bitmap& cold, const std::vector<Bitmap>& glowing, Vector kick,
                         int32_t score) {
  const Shape shape = outline::Box(rect.Width(), rect.Height());
  Celluloid* still = Cel(cold, shape);
  // The resting and the glowing cels share one box, so the charger keeps its outline through all
  // its sequences. Three glowing pictures at 5 ticks each make a round of 15.
  Anime* anime = Animation({rect.x0, rect.y0}, Sequences()
                                                   .Once("Start", {{still, 1}})
                                                   .Loop("Grab", Frames(Cels(glowing, &shape), 5))
                                                   .Once("Release", {{still, 1}}));
  auto* scripted =
      Scripted(anime, Scripts().Add("Grab", {cmd::Sound(sound::kCharge)}).Add("Release", {cmd::Sound(sound::kKicker)}));
  const GrabberSettings settings{score, kChargerHold, 0, Grabber::Centred, Grabber::After};
  return new Performer(new Charger(scripted, settings, kick), kSolid);
}

GameComponent* ExitPortal(const std::vector<Bitmap>& swirl, const Rect& hole, int32_t next) {
  // Only the hole is solid, not the whole picture: kSwirlHole leaves a 16 by 12 box within the 36
  // by 28 swirl, so the ball can pass over the rim.
  const Shape shape =
      outline::Polygon({{hole.x0, hole.y0}, {hole.x0, hole.y1}, {hole.x1, hole.y1}, {hole.x1, hole.y0}});
  std::vector<Frame> frames;
  // Every cel carries the hole's outline, so the portal can take the ball whichever picture is
  // showing.
  for (const Bitmap& picture : swirl) frames.push_back({Cel(picture, shape), kSwirlTicks});
  // Placed at the origin because the spawn command in the boss's "End" script supplies the
  // position.
  Anime* anime = Animation({0, 0}, Sequences().Loop("Start", frames));
  auto* scripted = Scripted(anime, Scripts().Add("Grab", {cmd::Sound(sound::kPortal)}));
  const GrabberSettings settings{kPortalScore, kPortalHold, Grabber::CentreHeld, Grabber::Unchanged,
                                 Grabber::Unchanged};
  return new Performer(new Portal(scripted, settings, next), kSolid);
}

}  // namespace content::tables
