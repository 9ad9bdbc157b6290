#pragma once

// A stage with a score card, and a view that stands for an animation: it
// records the sequences it is asked to play and answers their lengths.

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "counting_host.h"
#include "graphics/bitmap_font.h"
#include "kernel/game_state.h"
#include "kernel/game_view.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"
#include "kernel/stage_fixture.h"

namespace table_test {

class ScriptedView : public GameView {
 public:
  explicit ScriptedView(const Rect& rect = {0, 0, 16, 16}) : GameView(rect) { mask_ = kPlayKind | kNotifyKind; }
  // Notifications are recorded as "notify<code>".
  void OnNotify(NotifyEvent* event) override { played.push_back("notify" + std::to_string(event->code)); }
  void OnPlay(PlayEventType* event) override {
    played.push_back(event->name.Text());
    auto length = lengths.find(event->name.Text());
    if (length != lengths.end()) {
      event->answer = length->second;
    }
  }
  Object* Clone() const override { return new ScriptedView(*this); }

  std::vector<std::string> played;
  std::map<std::string, int32_t> lengths;
};

// The posted packets, taken from the stage, as "command|notify code value".
inline std::vector<std::string> TakePosted(LookingGlass& glass) {
  std::vector<std::string> posted;
  while (const std::unique_ptr<MsgPkt> p = glass.NextPacket()) {
    if (auto* c = dynamic_cast<CommandPkt*>(p.get())) {
      posted.push_back("command " + std::to_string(c->event.command) + " " + std::to_string(c->event.value));
    } else if (auto* n = dynamic_cast<NotifyPkt*>(p.get())) {
      posted.push_back("notify " + std::to_string(n->event.code) + " " + std::to_string(n->event.value));
    }
  }
  return posted;
}

// Packets handed to a component as the stage loop hands them.
inline void SendTimer(GameComponent& component, uint32_t ticks = 1) {
  TimerPkt packet(ticks);
  Deliver(component, packet);
}
inline void SendCommand(GameComponent& component, PacketCode command, int32_t value) {
  CommandPkt packet(command, value);
  Deliver(component, packet);
}
// Hands an edit field the run of a high-score line: its editing flag, then
// the 8 bytes where the index of its name (the one name given) belongs.
template <class Slot>
inline void SendEditLine(GameComponent& field, int32_t editing, Slot nameSlot, const ObjString& name) {
  static_assert(sizeof(Slot) == sizeof(uint64_t));
  char run[sizeof editing + sizeof nameSlot];
  std::memcpy(run, &editing, sizeof editing);
  std::memcpy(run + sizeof editing, &nameSlot, sizeof nameSlot);
  const ObjString* names[] = {&name};
  BroadcastPkt packet(MessageCode::ValueChanged, run, sizeof run, names, 1);
  Deliver(field, packet);
}

inline void SendPlay(GameComponent& component, const char* name) {
  PlayPkt packet(MessageCode::PlayNamed, name);
  Deliver(component, packet);
}

inline BitmapFont SmallFont() { return BitmapFont(new BitmapFontRep(4, 6)); }

// A stage root to post to, a card of 3 lives, and the play field moving.
struct CardStage {
  CardStage() { GameState::Current().pauseCount = 0; }
  ~CardStage() { GameState::Current().pauseCount = 0; }

  stage::ScriptedHost host;
  LookingGlass glass{Rect{0, 0, 320, 240}};
  ScoreCard card{3};
};

}  // namespace table_test
