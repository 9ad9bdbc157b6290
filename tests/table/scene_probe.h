#pragma once

// A view that records the scripts played on it and the runs broadcast to it,
// to stand below the menus, reels and tables under test.

#include <cstring>
#include <string>
#include <vector>

#include "kernel/game_view.h"
#include "kernel/packets.h"

namespace t4 {

class ScriptProbe : public GameView {
 public:
  explicit ScriptProbe(const Rect& rect = {0, 0, 16, 16}, int32_t answer = 0) : GameView(rect), answer_(answer) {
    mask_ = kPlayKind | kBroadcastKind;
  }

  void OnPlay(PlayEventType* event) override {
    played.emplace_back(event->name.Text());
    event->answer = answer_;
  }
  void OnBroadcast(BroadcastEvent* event) override {
    codes.push_back(event->code);
    if (event->code == MessageCode::Movement) {
      Point movement;
      std::memcpy(&movement, event->run, sizeof movement);
      moved.push_back(movement);
    } else if (takeInts > 0) {
      for (int i = 0; i < takeInts; ++i) ints.push_back(event->TakeInt32());
    }
  }
  Object* Clone() const override { return new ScriptProbe(*this); }

  std::vector<std::string> played;
  std::vector<int32_t> codes;
  std::vector<Point> moved;
  std::vector<int32_t> ints;
  int takeInts = 0;

 private:
  int32_t answer_;
};

inline void Press(GameComponent& component, int32_t code) {
  KeyPkt packet(1, code);
  Deliver(component, packet);
}

inline void Tick(GameComponent& component, uint32_t ticks) {
  TimerPkt packet(ticks);
  Deliver(component, packet);
}

}  // namespace t4
