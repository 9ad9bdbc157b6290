#pragma once

// Table elements on a bare outline, a ball that a tracker moves, and the
// contact reports the collision code would hand them.

#include <map>
#include <string>
#include <vector>

#include "kernel/collision_detector.h"
#include "kernel/game_decorator.h"
#include "kernel/motion_fixture.h"
#include "kernel/packets.h"
#include "kernel/vector_tracker.h"

namespace element_test {

// An outline that stands for an element's animation: it records the scripts
// it is asked to play and answers their lengths.
class ScriptedOutline : public GameDecorator {
 public:
  explicit ScriptedOutline(Rect r, std::map<std::string, int32_t> lengths = {})
      : GameDecorator(motion_test::Outline(r)), lengths(std::move(lengths)) {
    AddOwnMask(kPlayKind);
  }
  Object* Clone() const override { return new ScriptedOutline(*this); }
  void OnPlay(PlayEventType* event) override {
    played.push_back(event->name.Text());
    const auto length = lengths.find(event->name.Text());
    if (length != lengths.end()) event->answer = length->second;
  }

  std::map<std::string, int32_t> lengths;
  std::vector<std::string> played;
};

// A shown ball of 8 x 8 with a tracker (no gravity) around it.
inline VectorTracker* NewBall(Point at, Vector velocity = {}) {
  auto* ball = new VectorTracker(motion_test::Outline({at.x, at.y, at.x + 8, at.y + 8}), 1, false, velocity);
  ball->SetState(GameComponent::Shown, true);
  return ball;
}

// The outermost skin of a ball: it goes where a PutAt notify says
// and records the commands it is given.
class BallSkin : public GameDecorator {
 public:
  explicit BallSkin(VectorTracker* tracker) : GameDecorator(tracker), tracker(tracker) {
    AddOwnMask(kNotifyKind | kCommandKind);
  }
  Object* Clone() const override { return new BallSkin(*this); }
  void OnNotify(NotifyEvent* event) override {
    if (event->code == MessageCode::PutAt) MoveTo(*event->where);
  }
  void OnCommand(CommandEvent* event) override { commands.push_back({event->command, event->value}); }

  VectorTracker* tracker;
  std::vector<std::pair<int32_t, int32_t>> commands;  // (command, value)
};

// Reports the ball touching the element; answers the code the element left.
inline int32_t Touch(GameComponent& element, GameComponent& ball) {
  CollisionDetector detector(ball.PeekRect(), ball, motion_test::kWall);
  CollideFromPkt from(MessageCode::Reflect, &element, &detector);
  Deliver(element, from);
  return from.event.code;
}

inline void Tick(GameComponent& component, uint32_t ticks = 1) {
  TimerPkt timer(ticks);
  component.Handle(timer);
}

inline void Key(GameComponent& component, int32_t code, bool pressed) {
  KeyPkt key(pressed ? 1 : 0, code);
  component.Handle(key);
}

}  // namespace element_test
