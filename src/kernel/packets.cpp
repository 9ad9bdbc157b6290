/*
 * Builds the packets and hands them to components. Each constructor sets the kind bit and fills
 * the event; DispatchTo then picks the handler by the packet's class. Handlers get a pointer to
 * the packet's own event, so what they change in it, such as a play answer or the position in a
 * broadcast's run, is there for the next handler and for the sender.
 */
#include "kernel/packets.h"

#include <cstring>
#include <ostream>

#include "kernel/game_component.h"

void MsgPkt::PrintOn(std::ostream& os) const { os << NameOf() << '\n'; }

// Joins the two words bit by bit, in memory order. On a little-endian machine 1.0 travels as value
// 0 and value2 0x3FF00000.
double CommandEvent::AsDouble() const {
  double d;
  const int32_t words[2] = {value, value2};
  std::memcpy(&d, words, sizeof d);
  return d;
}

// Any nonzero pressed gives the press kind, while the event keeps the number as passed.
KeyPkt::KeyPkt(int32_t pressed, int32_t code)
    : MsgPkt(pressed ? kKeyPressKind : kKeyReleaseKind), event{pressed, code} {}
void KeyPkt::DispatchTo(GameComponent& component) { component.OnKey(&event); }

CommandPkt::CommandPkt(PacketCode command, int32_t value) : CommandPkt(command, value, 0) {}
CommandPkt::CommandPkt(PacketCode command, int32_t value, int32_t value2)
    : MsgPkt(kCommandKind), event{command.value, value, value2} {}
// The argument's type selects this form: 2.0 comes here and is split over both words, but 2 is
// stored as a plain integer in value.
CommandPkt::CommandPkt(PacketCode command, double value) : MsgPkt(kCommandKind), event{command.value, 0, 0} {
  int32_t words[2];
  std::memcpy(words, &value, sizeof value);
  event.value = words[0];
  event.value2 = words[1];
}
void CommandPkt::DispatchTo(GameComponent& component) { component.OnCommand(&event); }

NotifyPkt::NotifyPkt(PacketCode code, GameComponent* sender)
    : MsgPkt(kNotifyKind), event{code.value, sender, 0, 0, nullptr} {}
NotifyPkt::NotifyPkt(PacketCode code, GameComponent* sender, int32_t extra)
    : MsgPkt(kNotifyKind), event{code.value, sender, 0, extra, nullptr} {}
// With no sender to name, the event carries NilComponent(), which receivers can test with IsNil.
NotifyPkt::NotifyPkt(PacketCode code, int32_t value)
    : MsgPkt(kNotifyKind), event{code.value, NilComponent(), value, 0, nullptr} {}
// Only the pointer is kept, also by clones, so the point must outlive every copy of the packet
// that is still to be handled.
NotifyPkt::NotifyPkt(PacketCode code, const Point* where)
    : MsgPkt(kNotifyKind), event{code.value, NilComponent(), 0, 0, where} {}
void NotifyPkt::DispatchTo(GameComponent& component) { component.OnNotify(&event); }

BroadcastPkt::BroadcastPkt(PacketCode code, int32_t value) : BroadcastPkt(code, value, 0) {}
BroadcastPkt::BroadcastPkt(PacketCode code, int32_t value, int32_t value2)
    : MsgPkt(kBroadcastKind), event{code.value, value, value2, nullptr, nullptr} {}
// The run and the names stay the caller's and must outlive the packet. The end is fixed here while
// handlers move the run towards it: with a size of 8, two int32 values can be taken and a third
// take gives 0.
BroadcastPkt::BroadcastPkt(PacketCode code, void* run, size_t size, const ObjString* const* names, size_t nameCount)
    : MsgPkt(kBroadcastKind), event{code.value, 0, 0, run, static_cast<char*>(run) + size, names, nameCount} {}
void BroadcastPkt::DispatchTo(GameComponent& component) { component.OnBroadcast(&event); }

TimerPkt::TimerPkt(uint32_t ticks) : MsgPkt(kTimerKind), event{ticks} {}
void TimerPkt::DispatchTo(GameComponent& component) { component.OnTimer(&event); }

// The answer starts at 0, which is what the sender reads if no handler stores a length.
PlayPkt::PlayPkt(PacketCode event, const char* name) : MsgPkt(kPlayKind), event{event.value, name, 0} {}
void PlayPkt::DispatchTo(GameComponent& component) { component.OnPlay(&event); }

CollideToPkt::CollideToPkt(PacketCode code, GameComponent* touched, CollisionDetector* collider)
    : MsgPkt(kCollideToKind), event{code.value, touched, collider} {}
void CollideToPkt::DispatchTo(GameComponent& component) { component.OnCollideTo(&event); }

CollideFromPkt::CollideFromPkt(PacketCode code, GameComponent* touched, CollisionDetector* collider)
    : MsgPkt(kCollideFromKind), event{code.value, touched, collider} {}
void CollideFromPkt::DispatchTo(GameComponent& component) { component.OnCollideFrom(&event); }

IdlePkt::IdlePkt() : MsgPkt(kIdleKind) {}
void IdlePkt::DispatchTo(GameComponent& component) { component.OnIdle(&event); }

MousePkt::MousePkt(uint32_t kind, uint8_t button, int32_t value, Point position)
    : MsgPkt(kind), event{button, value, position} {}
void MousePkt::DispatchTo(GameComponent& component) { component.OnMouse(&event); }
