#include "content/table_player.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <sstream>

#include "foundation/object_stream.h"
#include "kernel/collision_detector.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/performer.h"
#include "kernel/playground.h"
#include "kernel/score_card.h"
#include "kernel/vector_tracker.h"
#include "platform/scan_codes.h"
#include "tables/ball.h"

namespace table_player {

const std::vector<FlipperZone> kFootFlippers = {{{60, 62, 140, 110}, scan::kLeftFlipper},
                                                {{150, 62, 228, 110}, scan::kRightFlipper}};

bool DrainsFromFoot(int32_t x) { return x < 24 || x >= 272 || (x >= 76 && x < 211); }

std::unique_ptr<LookingGlass> ReadStage(const std::string& name) {
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  if (data == nullptr) return nullptr;
  std::ifstream file(std::string(data) + "/" + name, std::ios::binary);
  if (!file) return nullptr;
  ObjectStreamInput in(file);
  return std::unique_ptr<LookingGlass>(ReadLookingGlass(in));
}

// The packets that came due this tick, handled until the stage ends.
void HandleDue(LookingGlass& stage) {
  while (const std::unique_ptr<MsgPkt> packet = stage.NextPacket()) {
    stage.Handle(*packet);
    if (stage.PeekExitCode() != 0) break;
  }
}

Host::Host() : previous_(StageHost::Install(this)) {}
Host::~Host() { StageHost::Install(previous_); }

bool Host::TakeKey(int32_t& scanCode, int32_t& pressed) {
  if (keys.empty()) return false;
  scanCode = keys.front().first;
  pressed = keys.front().second;
  keys.pop_front();
  return true;
}

namespace {

Performer* FindBall(Playground& field) {
  for (Playground::Cursor c(field, false); c.Current() != nullptr; c.Forward()) {
    Performer& p = Performer::Of(*c.Current());
    if (p.PeekCategory() == content::tables::kBalls) return &p;
  }
  return nullptr;
}

// Whether a registered solid outline other than a flipper in motion crosses
// the ball's: the ball has got into it.
bool InsideSolid(Performer& ball) {
  const Point at = ball.PeekPosition();
  const Point size = ball.PeekSize();
  CollisionDetector detector(Rect{at.x, at.y, at.x + size.x, at.y + size.y}, ball, content::tables::kSolid);
  for (Playground::Cursor c(*Playground::Current(), true); c.Current() != nullptr; c.Back()) {
    Performer& p = Performer::Of(*c.Current());
    if (detector.Accepts(p)) return true;
  }
  return false;
}

VectorTracker& Motion(Performer& ball) {
  GameComponent* component = &ball;
  while (dynamic_cast<VectorTracker*>(component) == nullptr) {
    component = static_cast<GameDecorator*>(component)->PeekInner();
  }
  return *static_cast<VectorTracker*>(component);
}

const FlipperZone* FlipperUnder(const std::vector<FlipperZone>& flippers, Point at) {
  for (const FlipperZone& z : flippers) {
    if (at.x >= z.zone.x0 && at.x < z.zone.x1 && at.y >= z.zone.y0 && at.y < z.zone.y1) return &z;
  }
  return nullptr;
}

// A key held for a number of ticks.
struct Press {
  int32_t key;
  int32_t until;
};

}  // namespace

Report Play(LookingGlass& stage, const std::vector<FlipperZone>& flippers, int32_t drainLine, uint32_t seed,
            int32_t ticks) {
  Host host;
  std::mt19937 random(seed);
  Report report;
  LookingGlass::SyncTicks();
  std::vector<Press> held;
  Point last{-1000, -1000};
  int32_t still = 0;
  int32_t sinceFlip = 0;
  int32_t nextPull = 0;
  int32_t crossed = -1;
  std::vector<Point> trail;
  int32_t inside = 0;
  bool inPlay = false;
  Ball ball;
  for (int32_t tick = 0; tick < ticks && stage.PeekExitCode() == 0; ++tick) {
    ++host.ticks;
    Playground& field = *Playground::Current();
    Performer* b = FindBall(field);
    if (b != nullptr) {
      const Point at = b->PeekPosition();
      const bool suspended = b->TestState(GameComponent::Suspended);
      const bool inLane = at.x >= 286;
      if (suspended && inLane && at.y < 120) {
        // On the plunger: pull it for a while, unless already pulling.
        // The spring runs back before the ball goes: pulling again meanwhile
        // would charge it again.
        if (tick >= nextPull) {
          const int32_t pull = 30 + static_cast<int32_t>(random() % 40);
          host.keys.push_back({scan::kEnter, 1});
          held.push_back({scan::kEnter, tick + pull});
          nextPull = tick + pull + 80;
        }
      } else if (!suspended) {
        if (!inPlay && !inLane) {
          inPlay = true;
          ball = Ball{};
        }
        if (inPlay) {
          ++ball.ticks;
          ball.topY = std::max(ball.topY, at.y);
          ++sinceFlip;
          ball.longestWithoutFlip = std::max(ball.longestWithoutFlip, sinceFlip);
          still = (std::abs(at.x - last.x) + std::abs(at.y - last.y) <= 1) ? still + 1 : 0;
          if (still > ball.longestRest) {
            ball.longestRest = still;
            ball.restedAt = at;
          }
          inside = InsideSolid(*b) ? inside + 1 : 0;
          report.longestInWall = std::max(report.longestInWall, inside);
          if (at.x < 0 || at.x > 320 || at.y < 0) ++report.outOfField;
          const bool falling = at.y <= last.y;
          if (at.y < drainLine && last.y >= drainLine) crossed = at.x;
          if (const FlipperZone* z = FlipperUnder(flippers, at)) {
            const bool pressed = std::any_of(held.begin(), held.end(), [z](const Press& p) { return p.key == z->key; });
            // Not every time: a player misses now and then, and the flipper
            // must come back down to hit again.
            if (falling && !pressed && random() % 8 != 0) {
              host.keys.push_back({z->key, 1});
              held.push_back({z->key, tick + 10 + static_cast<int32_t>(random() % 10)});
              ++ball.flips;
              sinceFlip = 0;
            }
          }
        }
      } else if (inPlay && at.y < 20) {
        // Taken by the drain.
        ball.drainX = crossed;
        report.balls.push_back(ball);
        inPlay = false;
      }
      // Held by anything else (a kicker, a portal), the ball is still in
      // play: it comes back, or the stage ends with it.
      last = at;
    }
    for (auto p = held.begin(); p != held.end();) {
      if (p->until <= tick) {
        host.keys.push_back({p->key, 0});
        p = held.erase(p);
      } else {
        ++p;
      }
    }
    HandleDue(stage);
    report.ticks = tick + 1;
  }
  if (inPlay) report.balls.push_back(ball);
  report.answer = stage.PeekExitCode();
  report.selection = GameState::Current().lastSelection;
  return report;
}

std::string Describe(const Report& report) {
  std::ostringstream out;
  out << "ticks " << report.ticks << ", answer " << report.answer << ", selection " << report.selection
      << ", longest in a wall " << report.longestInWall << ", out of field " << report.outOfField << "\n";
  for (const Ball& b : report.balls) {
    out << "  ball: " << b.ticks << " ticks, top " << b.topY << ", drained at " << b.drainX << ", flips " << b.flips
        << ", longest rest " << b.longestRest << " at (" << b.restedAt.x << ", " << b.restedAt.y << ")"
        << ", longest without a flip " << b.longestWithoutFlip << "\n";
  }
  return out.str();
}

std::vector<Report> PlayGames(const std::string& name, int32_t drainLine, uint32_t games, int32_t ticks) {
  std::vector<Report> reports;
  for (uint32_t seed = 1; seed <= games; ++seed) {
    ScoreCard card(3);
    card.NewGame();
    std::unique_ptr<LookingGlass> stage = ReadStage(name);
    if (stage == nullptr) {
      ADD_FAILURE() << name << " is not in $JADEFLIP_GAMEDATA";
      break;
    }
    reports.push_back(Play(*stage, kFootFlippers, drainLine, seed, ticks));
    std::cout << name << " seed " << seed << ": " << Describe(reports.back());
  }
  return reports;
}

std::vector<Ball> ExpectFlowing(const std::vector<Report>& games, const std::function<bool(int32_t)>& mayDrain) {
  std::vector<Ball> balls;
  int32_t inWall = 0;
  int32_t outOfField = 0;
  for (const Report& game : games) {
    balls.insert(balls.end(), game.balls.begin(), game.balls.end());
    inWall = std::max(inWall, game.longestInWall);
    outOfField += game.outOfField;
  }
  // A flipper may push the ball into a wall for a moment; it must get out
  // within a second.
  EXPECT_LT(inWall, 60) << "the ball was caught in a wall";
  EXPECT_EQ(outOfField, 0);
  for (const Ball& ball : balls) {
    EXPECT_LT(ball.longestRest, 120) << "the ball came to rest at (" << ball.restedAt.x << ", " << ball.restedAt.y
                                     << ")";
    EXPECT_LT(ball.longestWithoutFlip, 60 * 30) << "the ball kept away from the flippers";
    if (ball.drainX >= 0) {
      EXPECT_TRUE(mayDrain(ball.drainX)) << "drained at x " << ball.drainX;
    }
  }
  return balls;
}

Drop LeaveAlone(LookingGlass& stage, Point at, const std::vector<FlipperZone>& flippers, int32_t drainLine,
                int32_t ticks) {
  Host host;
  LookingGlass::SyncTicks();
  Drop drop;
  Performer* ball = FindBall(*Playground::Current());
  if (ball == nullptr) return drop;
  ball->MoveTo(at);
  Motion(*ball).SetVelocity({0.0, 0.0});
  if (InsideSolid(*ball)) return drop;
  drop.dropped = true;
  Point last = at;
  int32_t still = 0;
  int32_t flips = 0;
  for (int32_t tick = 0; tick < ticks && stage.PeekExitCode() == 0; ++tick) {
    ++host.ticks;
    HandleDue(stage);
    const Point now = ball->PeekPosition();
    // Held, the ball rests by design: in the drain it is lost, in anything
    // else it comes back.
    const bool held = ball->TestState(GameComponent::Suspended);
    if (held && now.y < 20) {
      drop.drained = true;
      break;
    }
    if (now.y < drainLine && last.y >= drainLine) drop.crossed = now.x;
    still = !held && std::abs(now.x - last.x) + std::abs(now.y - last.y) <= 1 ? still + 1 : 0;
    last = now;
    if (still < 60) continue;
    // A ball cradled on a flipper waits for the player; anywhere else it is
    // stuck.
    const FlipperZone* flipper = FlipperUnder(flippers, now);
    if (flipper == nullptr || ++flips > 3) {
      drop.restedAt = now;
      break;
    }
    host.keys.push_back({flipper->key, 1});
    for (int32_t i = 0; i < 15; ++i, ++host.ticks) HandleDue(stage);
    host.keys.push_back({flipper->key, 0});
    still = 0;
  }
  return drop;
}

void ExpectEveryBallLeftAloneDrains(const std::string& name, int32_t height, int32_t drainLine,
                                    const std::function<bool(Point)>& inField, int32_t atLeast) {
  std::ostringstream faults;
  int32_t dropped = 0;
  // Across the field and pixel by pixel down the middle, where the peaks of
  // what stands there are; from above the inlane guides: under them no ball
  // can get.
  std::vector<int32_t> columns;
  for (int32_t x = 16; x < 280; x += 12) columns.push_back(x);
  for (int32_t x = 138; x < 154; ++x) columns.push_back(x);
  for (int32_t y = 150; y < height - 30; y += 40) {
    for (const int32_t x : columns) {
      if (!inField({x, y})) continue;
      ScoreCard card(3);
      card.NewGame();
      std::unique_ptr<LookingGlass> stage = ReadStage(name);
      if (stage == nullptr) {
        ADD_FAILURE() << name << " is not in $JADEFLIP_GAMEDATA";
        return;
      }
      const Drop drop = LeaveAlone(*stage, {x, y}, kFootFlippers, drainLine, 60 * 120);
      if (!drop.dropped) continue;
      ++dropped;
      if (drop.restedAt) {
        faults << "dropped at (" << x << ", " << y << "): rests at (" << drop.restedAt->x << ", " << drop.restedAt->y
               << ")\n";
      } else if (drop.drained && !DrainsFromFoot(drop.crossed)) {
        faults << "dropped at (" << x << ", " << y << "): drained at x " << drop.crossed << "\n";
      } else if (!drop.drained && stage->PeekExitCode() == 0) {
        faults << "dropped at (" << x << ", " << y << "): still going after two minutes\n";
      }
    }
  }
  EXPECT_EQ(faults.str(), "");
  EXPECT_GE(dropped, atLeast);
}

}  // namespace table_player
