#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "foundation/obj_string.h"
#include "foundation/object.h"
#include "graphics/rect.h"
#include "kernel/message_codes.h"

class GameComponent;
class CollisionDetector;

// Packet kinds: one bit each.
enum : uint32_t {
  kKeyPressKind = 0x20,
  kKeyReleaseKind = 0x40,
  kCommandKind = 0x100,
  kNotifyKind = 0x200,
  kBroadcastKind = 0x400,
  kTimerKind = 0x800,
  kPlayKind = 0x1000,
  kCollideToKind = 0x2000,
  kCollideFromKind = 0x4000,
  kIdleKind = 0x80000000u,
};

// A message to components. Packets are not streamed.
class MsgPkt : public Object {
 public:
  explicit MsgPkt(uint32_t kind) : kind(kind) {}
  // Calls the component's handler for this packet class with the payload.
  virtual void DispatchTo(GameComponent& component) = 0;
  // The class name and an end of line.
  void PrintOn(std::ostream& os) const override;

  uint32_t kind;

 protected:
  MsgPkt(const MsgPkt&) = default;
};

struct KeyEvent {
  int32_t pressed;  // 1 press, 0 release
  int32_t code;     // scan code, 0..127
};

struct CommandEvent {
  int32_t command;
  int32_t value;
  int32_t value2;
  // SetTimeRatio carries a float64 in value and value2.
  double AsDouble() const;
};

struct NotifyEvent {
  int32_t code;
  GameComponent* sender;  // the notifying component, or NilComponent()
  int32_t value;
  int32_t extra;
  // What a notify about a place points at (PutAt: the new position).
  const Point* where;
};

// A ValueChanged broadcast points at a run of values: a display takes the next
// one and moves the run past it, so one packet fills a chain of displays.
struct BroadcastEvent {
  int32_t code;
  int32_t value;
  int32_t value2;
  void* run;
  // The end of the run. Its values are taken one after another by the
  // displays a stage puts there, as many as it likes and of any kind: past
  // the end there is nothing to take (a 0).
  const void* end;
  // Texts are not in the run but here, named there by their index, so that a
  // display taking a number as a name finds none rather than any memory.
  const ObjString* const* names = nullptr;
  size_t nameCount = 0;

  int32_t* PeekInt32() const { return Holds(sizeof(int32_t)) ? static_cast<int32_t*>(run) : nullptr; }
  int32_t TakeInt32() { return Take<int32_t>(); }
  double TakeFloat64() { return Take<double>(); }
  template <class T>
  T Take() {
    T v{};
    if (!Holds(sizeof v)) return v;
    std::memcpy(&v, run, sizeof v);
    run = static_cast<char*>(run) + sizeof v;
    return v;
  }
  // The name the run's next 8 bytes give the index of, or nullptr.
  const ObjString* TakeName() {
    const auto index = Take<uint64_t>();
    return index < nameCount ? names[index] : nullptr;
  }
  bool Holds(size_t size) const {
    return run != nullptr && static_cast<size_t>(static_cast<const char*>(end) - static_cast<const char*>(run)) >= size;
  }
};

struct TimerEvent {
  uint32_t ticks;
};

struct PlayEventType {
  int32_t event;
  ObjString name;
  int32_t answer;  // a handler may store a number of ticks here
};

struct CollideEvent {
  int32_t code;
  GameComponent* touched;
  CollisionDetector* collider;
};

struct IdleEvent {};

struct MouseEvent {
  uint8_t button;
  int32_t value;
  Point position;
};

class KeyPkt : public MsgPkt {
 public:
  KeyPkt(int32_t pressed, int32_t code);
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new KeyPkt(*this); }
  KeyEvent event;
};

class CommandPkt : public MsgPkt {
 public:
  CommandPkt(PacketCode command, int32_t value);
  CommandPkt(PacketCode command, int32_t value, int32_t value2);
  // The float64 form of SetTimeRatio.
  CommandPkt(PacketCode command, double value);
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new CommandPkt(*this); }
  CommandEvent event;
};

class NotifyPkt : public MsgPkt {
 public:
  NotifyPkt(PacketCode code, GameComponent* sender);
  NotifyPkt(PacketCode code, GameComponent* sender, int32_t extra);
  NotifyPkt(PacketCode code, int32_t value);
  NotifyPkt(PacketCode code, const Point* where);
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new NotifyPkt(*this); }
  NotifyEvent event;
};

class BroadcastPkt : public MsgPkt {
 public:
  BroadcastPkt(PacketCode code, int32_t value);
  BroadcastPkt(PacketCode code, int32_t value, int32_t value2);
  // A broadcast pointing at a run of values, size bytes long, and the texts it names.
  BroadcastPkt(PacketCode code, void* run, size_t size, const ObjString* const* names = nullptr, size_t nameCount = 0);
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new BroadcastPkt(*this); }
  BroadcastEvent event;
};

class TimerPkt : public MsgPkt {
 public:
  explicit TimerPkt(uint32_t ticks);
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new TimerPkt(*this); }
  TimerEvent event;
};

class PlayPkt : public MsgPkt {
 public:
  PlayPkt(PacketCode event, const char* name);
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new PlayPkt(*this); }
  PlayEventType event;
};

class CollideToPkt : public MsgPkt {
 public:
  CollideToPkt(PacketCode code, GameComponent* touched, CollisionDetector* collider);
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new CollideToPkt(*this); }
  CollideEvent event;
};

class CollideFromPkt : public MsgPkt {
 public:
  CollideFromPkt(PacketCode code, GameComponent* touched, CollisionDetector* collider);
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new CollideFromPkt(*this); }
  CollideEvent event;
};

class IdlePkt : public MsgPkt {
 public:
  IdlePkt();
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new IdlePkt(*this); }
  IdleEvent event;
};

class MousePkt : public MsgPkt {
 public:
  MousePkt(uint32_t kind, uint8_t button, int32_t value, Point position);
  void DispatchTo(GameComponent& component) override;
  Object* Clone() const override { return new MousePkt(*this); }
  MouseEvent event;
};
