#pragma once

// Spawners on a small play field: a prototype enemy that answers its "End"
// script, and an outline that records what reaches it.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/motion_fixture.h"
#include "kernel/packets.h"
#include "kernel/playground.h"
#include "kernel/stage_fixture.h"
#include "table/barracks.h"

namespace enemy_test {

// Records the scripts played on it ("name" or "event:name" for events other
// than 13) and the timer ticks that reach it; answers scripts by name.
class Tape : public GameDecorator {
 public:
  explicit Tape(Rect r, std::map<std::string, int32_t> lengths = {})
      : GameDecorator(motion_test::Outline(r)), lengths(std::move(lengths)) {
    AddOwnMask(kPlayKind | kTimerKind);
  }
  Object* Clone() const override { return new Tape(*this); }
  void OnPlay(PlayEventType* event) override {
    const std::string name = event->name.Text();
    played.push_back(event->event == MessageCode::PlayNamed ? name : std::to_string(event->event) + ":" + name);
    const auto length = lengths.find(name);
    if (length != lengths.end()) event->answer = length->second;
  }
  void OnTimer(TimerEvent* event) override { ticks.push_back(event->ticks); }

  std::map<std::string, int32_t> lengths;
  std::vector<std::string> played;
  std::vector<uint32_t> ticks;
};

// An enemy whose "End" lasts 5 ticks: ended by 18 it counts as shot down.
inline Performer* Enemy() { return new Performer(new Tape({0, 0, 6, 6}, {{"End", 5}}), 4); }

inline GameObjectFactory EnemyFactory(Point offset = {}) { return GameObjectFactory(offset, Enemy()); }

inline void Tick(GameComponent& component, uint32_t ticks = 1) {
  TimerPkt timer(ticks);
  component.Handle(timer);
}

// The performers standing on the field, oldest first.
inline std::vector<Performer*> Standing(const Playground& field) {
  std::vector<Performer*> standing;
  for (Playground::Cursor c(field, false); c.Current() != nullptr; c.Forward()) {
    standing.push_back(&Performer::Of(*c.Current()));
  }
  return standing;
}

// Shot down (EndYourLife) plays "End"; EndActor removes the performer at once.
inline void EndPerformer(Performer& performer, MessageCode code) {
  NotifyPkt end(code, &performer);
  Deliver(performer, end);
}

// The packets posted to the stage, taken from it: code and sender of each
// notification; anything else shows as code -1.
using Notices = std::vector<std::pair<int32_t, const GameComponent*>>;
inline Notices TakeNotices(LookingGlass& glass) {
  Notices notices;
  while (const std::unique_ptr<MsgPkt> p = glass.NextPacket()) {
    const auto* notify = dynamic_cast<const NotifyPkt*>(p.get());
    notices.emplace_back(notify != nullptr ? notify->event.code : -1,
                         notify != nullptr ? notify->event.sender : nullptr);
  }
  return notices;
}

// A stage root for what spawners post, and an empty play field.
struct Field {
  Field() { GameState::Current().pauseCount = 0; }
  ~Field() { GameState::Current().pauseCount = 0; }

  stage::ScriptedHost host;
  LookingGlass glass{Rect{0, 0, 320, 240}};
  Playground field{Rect{0, 0, 640, 480}};
};

}  // namespace enemy_test
