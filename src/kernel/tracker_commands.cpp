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

void ReadDelta(ObjectInput& in, int32_t& ticks, Point& delta) {
  in.Field(ticks, "ticks");
  in.Field(delta.x, "dx");
  in.Field(delta.y, "dy");
}

void WriteDelta(ObjectOutput& out, int32_t ticks, Point delta) {
  out.Field(ticks, "ticks");
  out.Field(delta.x, "dx");
  out.Field(delta.y, "dy");
}

}  // namespace

void CommandType::PrintOn(std::ostream&) const {}

void WaitType::Execute(OnTracker& t) { t.Machine().wait += ticks; }

void WaitType::ReadFrom(ObjectInput& in) { in.Field(ticks, "ticks"); }

void WaitType::WriteTo(ObjectOutput& out) const { out.Field(ticks, "ticks"); }

void MoveType::Execute(OnTracker& t) {
  t.MoveBy(delta);
  t.Machine().wait += ticks;
}

void MoveType::ReadFrom(ObjectInput& in) { ReadDelta(in, ticks, delta); }

void MoveType::WriteTo(ObjectOutput& out) const { WriteDelta(out, ticks, delta); }

void ScrollType::Execute(OnTracker& t) {
  if (Playground* field = Playground::Current()) field->ScrollBy(delta);
  t.Machine().wait += ticks;
}

void ScrollType::ReadFrom(ObjectInput& in) { ReadDelta(in, ticks, delta); }

void ScrollType::WriteTo(ObjectOutput& out) const { WriteDelta(out, ticks, delta); }

void JumpType::Execute(OnTracker& t) { t.Machine().pc = target; }

void JumpType::ReadFrom(ObjectInput& in) { in.Field(target, "target"); }

void JumpType::WriteTo(ObjectOutput& out) const { out.Field(target, "target"); }

void DoType::Execute(OnTracker& t) {
  OnTracker::VirtualCPU& cpu = t.Machine();
  cpu.PushCount(cpu.loopCount);
  cpu.loopCount = count;
}

void DoType::ReadFrom(ObjectInput& in) { in.Field(count, "count"); }

void DoType::WriteTo(ObjectOutput& out) const { out.Field(count, "count"); }

void RepeatType::Execute(OnTracker& t) {
  OnTracker::VirtualCPU& cpu = t.Machine();
  if (--cpu.loopCount > 0) {
    cpu.pc = target;
  } else {
    cpu.loopCount = cpu.PopCount();
  }
}

void ShowType::Execute(OnTracker& t) {
  if (!t.TestState(GameComponent::Shown)) t.SetState(GameComponent::Shown, true);
}

void HideType::Execute(OnTracker& t) {
  if (t.TestState(GameComponent::Shown)) t.SetState(GameComponent::Shown, false);
}

void ZOrderType::Execute(OnTracker& t) { t.PeekCore()->SetZ(z); }

void ZOrderType::ReadFrom(ObjectInput& in) { in.Field(z, "z"); }

void ZOrderType::WriteTo(ObjectOutput& out) const { out.Field(z, "z"); }

void DoPlayType::Execute(OnTracker& t) {
  PlayPkt play(MessageCode::PlayNamed, name.Text());
  Deliver(*t.PeekInner(), play);
  if (waits != 0) t.Machine().wait += play.event.answer;
}

void DoPlayType::ReadFrom(ObjectInput& in) {
  in.Member(name, "name");
  in.Field(waits, "wait");
}

void DoPlayType::WriteTo(ObjectOutput& out) const {
  out.Member(name, "name");
  out.Field(waits, "wait");
}

void EvNotifyType::Execute(OnTracker& t) {
  GameComponent* self = t.PeekUtmostSkin();
  GameComponent* target = self;
  if (toStage != 0) {
    LookingGlass* stage = LookingGlass::Current();
    if (stage == nullptr) return;
    target = stage;
  }
  NotifyPkt notify(code, self);
  Deliver(*target, notify);
}

void EvNotifyType::ReadFrom(ObjectInput& in) {
  in.Field(code, "code");
  in.Field(toStage, "toStage");
}

void EvNotifyType::WriteTo(ObjectOutput& out) const {
  out.Field(code, "code");
  out.Field(toStage, "toStage");
}

void EvPostCommandType::Execute(OnTracker&) {
  CommandPkt post(command, value);
  Post(post);
}

void EvPostCommandType::ReadFrom(ObjectInput& in) {
  in.Field(command, "command");
  in.Field(value, "value");
}

void EvPostCommandType::WriteTo(ObjectOutput& out) const {
  out.Field(command, "command");
  out.Field(value, "value");
}

void SpawnType::Execute(OnTracker& t) {
  if (Playground* field = Playground::Current()) field->Add(factory.Create(t, centred != 0));
}

void SpawnType::ReadFrom(ObjectInput& in) {
  in.Field(centred, "centred");
  in.Member(factory, "factory");
}

void SpawnType::WriteTo(ObjectOutput& out) const {
  out.Field(centred, "centred");
  out.Member(factory, "factory");
}

void AddBMType::Execute(OnTracker&) {
  if (ScoreCard* card = ScoreCard::Current()) card->AddBM(amount);
}

void AddBMType::ReadFrom(ObjectInput& in) { in.Field(amount, "amount"); }

void AddBMType::WriteTo(ObjectOutput& out) const { out.Field(amount, "amount"); }
