#pragma once

// Small stages built in code: components that log what reaches them, a root
// that records what it is asked to repaint, and a host with scripted keys and
// ticks.

#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "graphics/buffer_medium.h"
#include "graphics/video_medium.h"
#include "kernel/game_group.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/stage_host.h"
#include "platform/machine.h"
#include "platform/vga.h"

namespace stage {

inline std::vector<std::string>& Log() {
  static std::vector<std::string> log;
  return log;
}

// A view that logs every packet it handles as "name:kind[:detail]".
class Probe : public GameView {
 public:
  Probe(const char* name, const Rect& rect, uint32_t kinds) : GameView(rect), name_(name) { mask_ = kinds; }

  void OnKey(KeyEvent* e) override { Note("key" + std::to_string(e->code)); }
  void OnTimer(TimerEvent* e) override { Note("timer" + std::to_string(e->ticks)); }
  void OnCommand(CommandEvent* e) override { Note("command" + std::to_string(e->command)); }
  void OnNotify(NotifyEvent* e) override { Note("notify" + std::to_string(e->code)); }
  void OnBroadcast(BroadcastEvent* e) override {
    Note("broadcast" + std::to_string(e->code));
    received.push_back(e->TakeInt32());
  }
  Object* Clone() const override { return new Probe(*this); }

  // Packets this probe posts while it handles the next packet.
  std::vector<std::shared_ptr<MsgPkt>> postNext;
  std::vector<int32_t> received;

 protected:
  void Note(const std::string& what) {
    Log().push_back(name_ + ":" + what);
    for (auto& p : postNext) {
      ::Post(*p);
    }
    postNext.clear();
  }

 private:
  std::string name_;
};

// A displayed root group that records the rectangles it must repaint.
class RecordingRoot : public GameGroup {
 public:
  explicit RecordingRoot(const Rect& rect = {0, 0, 320, 240}) : GameGroup(rect) {
    attributes_ = 0;
    state_ |= Displayed;
  }
  void Invalidate(Point pos, Point size) override {
    invalidated.push_back({pos.x, pos.y, pos.x + size.x, pos.y + size.y});
  }
  std::vector<Rect> invalidated;
};

// Keys and ticks on a script; waiting lets one tick pass.
class ScriptedHost : public StageHost {
 public:
  ScriptedHost() : previous_(StageHost::Install(this)) {}
  ~ScriptedHost() override { StageHost::Install(previous_); }

  bool TakeKey(int32_t& scanCode, int32_t& pressed) override {
    if (keys.empty()) {
      return false;
    }
    scanCode = keys.front().first;
    pressed = keys.front().second;
    keys.pop_front();
    return true;
  }
  uint32_t TickCount() override { return ticks; }
  void Wait() override {
    ++waits;
    ticks += ticksPerWait;
  }
  void PlayModule(std::ifstream& file, int32_t repeat) override { modulePlays.push_back({file.is_open(), repeat}); }
  void FadeOut(int32_t steps) override { fades.push_back(steps); }
  void ClearResources() override { ++clears; }

  std::deque<std::pair<int32_t, int32_t>> keys;  // (scan code, pressed)
  uint32_t ticks = 0;
  uint32_t ticksPerWait = 1;
  int32_t waits = 0;
  std::vector<std::pair<bool, int32_t>> modulePlays;  // (opened, repeat)
  std::vector<int32_t> fades;
  int32_t clears = 0;

 private:
  StageHost* previous_;
};

// The virtual PC with the screen and the canvas up.
struct Screen {
  platform::Machine machine;
  VideoMedium video{nullptr};
  BufferMedium canvas{76800};

  // Pixel (x, y) of the virtual screen (y up).
  uint8_t At(int x, int y) { return machine.Vga().Plane(x & 3)[(818 - y) * 80 + x / 4]; }
};

}  // namespace stage
