#pragma once

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "kernel/contour.h"
#include "kernel/game_decorator.h"
#include "kernel/packets.h"
#include "kernel/performer.h"
#include "kernel/playground.h"
#include "kernel/polygon.h"
#include "kernel/vector_tracker.h"

namespace motion_test {

// A clockwise rectangle outline (y up), the way solid outlines face outwards.
inline Shape Box(int32_t w, int32_t h) {
  const Point points[] = {{0, 0}, {0, h}, {w, h}, {w, 0}, {0, 0}};
  return Shape(5, points);
}

inline Contour* Outline(Rect r) { return new Contour(r, Box(r.Width(), r.Height())); }

// Writes what reaches it into a log shared by a test; answers "End" with
// endTicks and rewrites collision codes when told to.
class Recorder : public GameDecorator {
 public:
  Recorder(GameComponent* inner, std::string name, std::vector<std::string>& log, uint32_t kinds)
      : GameDecorator(inner), name_(std::move(name)), log_(&log) {
    AddOwnMask(kinds);
  }
  Object* Clone() const override { return new Recorder(*this); }

  void OnPlay(PlayEventType* e) override {
    Write(std::string("play ") + e->name.Text());
    if (std::strcmp(e->name.Text(), "End") == 0) e->answer = endTicks;
  }
  void OnCollideFrom(CollideEvent* e) override {
    Write("from " + std::to_string(e->code));
    if (fromCode) e->code = *fromCode;
  }
  void OnCollideTo(CollideEvent*) override { Write("to"); }
  void OnCommand(CommandEvent* e) override {
    Write("command " + std::to_string(e->command));
    last = *e;
  }
  void OnNotify(NotifyEvent* e) override { Write("notify " + std::to_string(e->code)); }
  void OnTimer(TimerEvent*) override {}

  int32_t endTicks = 0;
  std::optional<int32_t> fromCode;
  CommandEvent last{};

 private:
  void Write(const std::string& line) { log_->push_back(name_ + ": " + line); }

  std::string name_;
  std::vector<std::string>* log_;
};

// A 7 x 7 octagon: a ball whose slanted edges meet walls first.
inline Contour* Ball(Point at) {
  const Point points[] = {{2, 0}, {0, 2}, {0, 5}, {2, 7}, {5, 7}, {7, 5}, {7, 2}, {5, 0}, {2, 0}};
  return new Contour({at.x, at.y, at.x + 7, at.y + 7}, Shape(9, points));
}

constexpr uint32_t kWall = 2;
constexpr uint32_t kBall = 1;

// A registered solid wall of the given rectangle.
inline Performer* Wall(Rect r) { return new Performer(Outline(r), kWall); }

}  // namespace motion_test
