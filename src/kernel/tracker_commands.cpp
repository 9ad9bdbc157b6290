/*
 * Carries out the commands of a tracker script and streams their operands. Execute works through
 * the tracker it is given: timing goes to the machine's wait, flow to its pc and loopCount, and
 * the remaining effects to the component, play field, stage or score card. Operands are listed
 * once in a template that serves both reading and writing, so the two directions cannot drift
 * apart in order or names.
 */
#include "kernel/tracker_commands.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/game_view.h"
#include "kernel/looking_glass.h"
#include "kernel/on_tracker.h"
#include "kernel/packets.h"
#include "kernel/playground.h"
#include "kernel/score_card.h"

REGISTER_STREAMABLE(WaitType);
REGISTER_STREAMABLE(MoveType);
REGISTER_STREAMABLE(ScrollType);
REGISTER_STREAMABLE(JumpType);
REGISTER_STREAMABLE(DoType);
REGISTER_STREAMABLE(RepeatType);
REGISTER_STREAMABLE(ShowType);
REGISTER_STREAMABLE(HideType);
REGISTER_STREAMABLE(ZOrderType);
REGISTER_STREAMABLE(DoPlayType);
REGISTER_STREAMABLE(EvNotifyType);
REGISTER_STREAMABLE(EvPostCommandType);
REGISTER_STREAMABLE(SpawnType);
REGISTER_STREAMABLE(AddBMType);

namespace {

// The fields of a move and of a scroll.
template <class IO, class Ticks, class Delta>
void DeltaFields(IO& io, Ticks& ticks, Delta& delta) {
  // Ticks and Delta are deduced, so WriteTo can pass const members and ReadFrom mutable ones
  // through the same three calls.
  io.Field(ticks, "ticks");
  io.Field(delta.x, "dx");
  io.Field(delta.y, "dy");
}

}  // namespace

void CommandType::PrintOn(std::ostream&) const {}

// Adds to the wait instead of setting it, so ticks still pending are kept: 3 pending and ticks_ of
// 5 make 8.
void WaitType::Execute(OnTracker& t) { t.Machine().wait += ticks_; }

template <class Self, class IO>
void WaitType::Fields(Self& self, IO& io) {
  io.Field(self.ticks_, "ticks");
}

void WaitType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void WaitType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void MoveType::Execute(OnTracker& t) {
  // The whole delta is applied at once; the ticks only hold back what follows.
  t.MoveBy(delta_);
  t.Machine().wait += ticks_;
}

void MoveType::ReadFrom(ObjectInput& in) { DeltaFields(in, ticks_, delta_); }

void MoveType::WriteTo(ObjectOutput& out) const { DeltaFields(out, ticks_, delta_); }

void ScrollType::Execute(OnTracker& t) {
  // Without a play field nothing scrolls, yet the wait below still counts, so the script keeps its
  // timing.
  if (Playground* field = Playground::Current()) field->ScrollBy(delta_);
  t.Machine().wait += ticks_;
}

void ScrollType::ReadFrom(ObjectInput& in) { DeltaFields(in, ticks_, delta_); }

void ScrollType::WriteTo(ObjectOutput& out) const { DeltaFields(out, ticks_, delta_); }

void JumpType::Execute(OnTracker& t) { t.Machine().pc = target_; }

template <class Self, class IO>
void JumpType::Fields(Self& self, IO& io) {
  io.Field(self.target_, "target");
}

void JumpType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void JumpType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void DoType::Execute(OnTracker& t) {
  OnTracker::VirtualCPU& cpu = t.Machine();
  // The enclosing count must be pushed before it is overwritten. The Repeat that ends this loop
  // pops it again, so the two have to pair up or an outer loop goes on with a wrong count.
  cpu.PushCount(cpu.loopCount);
  cpu.loopCount = count_;
}

template <class Self, class IO>
void DoType::Fields(Self& self, IO& io) {
  io.Field(self.count_, "count");
}

void DoType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void DoType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void RepeatType::Execute(OnTracker& t) {
  OnTracker::VirtualCPU& cpu = t.Machine();
  // Counts down before testing, so a count of 3 gives three passes: 2 and 1 jump back, 0 falls
  // through. A count of 0 or less still runs the body once. The target has to lie behind the Do,
  // since running the Do again would push another count and restart the loop.
  if (--cpu.loopCount > 0) {
    cpu.pc = target_;
  } else {
    cpu.loopCount = cpu.PopCount();
  }
}

void ShowType::Execute(OnTracker& t) {
  // SetState is called on a real change only, so showing a component twice does nothing the second
  // time.
  if (!t.TestState(GameComponent::Shown)) t.SetState(GameComponent::Shown, true);
}

void HideType::Execute(OnTracker& t) {
  if (t.TestState(GameComponent::Shown)) t.SetState(GameComponent::Shown, false);
}

void ZOrderType::Execute(OnTracker& t) { t.PeekCore()->SetZ(z_); }

template <class Self, class IO>
void ZOrderType::Fields(Self& self, IO& io) {
  io.Field(self.z_, "z");
}

void ZOrderType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void ZOrderType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void DoPlayType::Execute(OnTracker& t) {
  PlayPkt play(MessageCode::PlayNamed, name_.Text());
  Deliver(*t.PeekInner(), play);
  // The answer is read from the same packet after delivery, so it holds what the receiver left
  // there. It is added to the wait, like the ticks of the other commands.
  if (waits_ != 0) t.Machine().wait += play.event.answer;
}

template <class Self, class IO>
void DoPlayType::Fields(Self& self, IO& io) {
  io.Member(self.name_, "name");
  io.Field(self.waits_, "wait");
}

void DoPlayType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void DoPlayType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void EvNotifyType::Execute(OnTracker& t) {
  GameComponent* self = t.PeekUtmostSkin();
  GameComponent* target = self;
  if (toStage_ != 0) {
    LookingGlass* stage = LookingGlass::Current();
    // With no stage the notification is dropped; it does not fall back to the tracker's own chain.
    if (stage == nullptr) return;
    target = stage;
  }
  // The outermost wrapper goes into the packet for either target, so the stage is told about the
  // same component as the chain.
  NotifyPkt notify(code_, self);
  Deliver(*target, notify);
}

template <class Self, class IO>
void EvNotifyType::Fields(Self& self, IO& io) {
  io.Field(self.code_, "code");
  io.Field(self.toStage_, "toStage");
}

void EvNotifyType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void EvNotifyType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void EvPostCommandType::Execute(OnTracker&) {
  CommandPkt post(command_, value_);
  Post(post);
}

template <class Self, class IO>
void EvPostCommandType::Fields(Self& self, IO& io) {
  io.Field(self.command_, "command");
  io.Field(self.value_, "value");
}

void EvPostCommandType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void EvPostCommandType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void SpawnType::Execute(OnTracker& t) {
  // Create runs only once a field is found, so no object is made that nobody would take over.
  if (Playground* field = Playground::Current()) field->Add(factory_.Create(t, centred_ != 0));
}

template <class Self, class IO>
void SpawnType::Fields(Self& self, IO& io) {
  io.Field(self.centred_, "centred");
  io.Member(self.factory_, "factory");
}

void SpawnType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void SpawnType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

void AddBMType::Execute(OnTracker&) {
  // Without a score card the amount is lost, not kept for later.
  if (ScoreCard* card = ScoreCard::Current()) card->AddBM(amount_);
}

template <class Self, class IO>
void AddBMType::Fields(Self& self, IO& io) {
  io.Field(self.amount_, "amount");
}

void AddBMType::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void AddBMType::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
