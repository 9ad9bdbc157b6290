/*
 * Runs a stage one loop pass per tick: find the ball, queue key presses for it, queue the releases
 * that are due, then hand the stage its packets until none are left. Presses go through the host's
 * queue, so the host stays installed for the whole run. Choices come from one seeded generator,
 * and the ball's previous position tells falling, resting and crossing the drain line.
 */
#include "content/table_player.h"

#include <algorithm>
#include <sstream>

#include "kernel/collision_detector.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/performer.h"
#include "kernel/playground.h"
#include "platform/scan_codes.h"
#include "tables/ball.h"

namespace table_player {

// The host remembers the one it replaced and its destructor puts that back, so nested hosts must
// end in reverse order.
Host::Host() : previous_(StageHost::Install(this)) {}
Host::~Host() { StageHost::Install(previous_); }

// With no key waiting, both outputs keep their old values.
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
  // Far from the field, so the first sighting counts neither as rest nor as a fall.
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
          // Pulls last 30 to 69 ticks: at tick 100 a draw of 47 gives 37, so the release comes at
          // 137 and the next pull no earlier than 217.
          const int32_t pull = 30 + static_cast<int32_t>(random() % 40);
          host.keys.push_back({scan::kEnter, 1});
          held.push_back({scan::kEnter, tick + pull});
          nextPull = tick + pull + 80;
        }
      } else if (!suspended) {
        // A launch counts once the ball is free and left of the lane; one that drops back down the
        // lane starts no record.
        if (!inPlay && !inLane) {
          inPlay = true;
          ball = Ball{};
        }
        if (inPlay) {
          ++ball.ticks;
          ball.topY = std::max(ball.topY, at.y);
          ++sinceFlip;
          ball.longestWithoutFlip = std::max(ball.longestWithoutFlip, sinceFlip);
          // A shift of one unit in total is still rest: (100, 50) to (101, 50) counts, to (101,
          // 51) resets.
          still = (std::abs(at.x - last.x) + std::abs(at.y - last.y) <= 1) ? still + 1 : 0;
          if (still > ball.longestRest) {
            ball.longestRest = still;
            ball.restedAt = at;
          }
          inside = InsideSolid(*b) ? inside + 1 : 0;
          report.longestInWall = std::max(report.longestInWall, inside);
          if (at.x < 0 || at.x > 320 || at.y < 0) ++report.outOfField;
          const bool falling = at.y <= last.y;
          // A later crossing replaces the one before, so a ball saved by a flipper is counted
          // where it last fell. With the line at 40, going from 43 to 38 records x.
          if (at.y < drainLine && last.y >= drainLine) crossed = at.x;
          for (const FlipperZone& z : flippers) {
            const bool inZone = at.x >= z.zone.x0 && at.x < z.zone.x1 && at.y >= z.zone.y0 && at.y < z.zone.y1;
            const bool pressed = std::any_of(held.begin(), held.end(), [&z](const Press& p) { return p.key == z.key; });
            // Not every time: a player misses now and then, and the flipper
            // must come back down to hit again.
            if (inZone && falling && !pressed && random() % 8 != 0) {
              host.keys.push_back({z.key, 1});
              held.push_back({z.key, tick + 10 + static_cast<int32_t>(random() % 10)});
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
    // Holds last at least 10 ticks, so no key is released in the pass that pressed it. Erasing
    // already yields the next entry, hence no increment there.
    for (auto p = held.begin(); p != held.end();) {
      if (p->until <= tick) {
        host.keys.push_back({p->key, 0});
        p = held.erase(p);
      } else {
        ++p;
      }
    }
    // Stops at the packet that ends the stage, leaving later ones unhandled.
    while (const std::unique_ptr<MsgPkt> packet = stage.NextPacket()) {
      stage.Handle(*packet);
      if (stage.PeekExitCode() != 0) break;
    }
    report.ticks = tick + 1;
  }
  // A ball still in play at the end keeps drainX at -1, even if it has crossed the line.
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

}  // namespace table_player
