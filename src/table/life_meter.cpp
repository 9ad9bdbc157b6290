/*
 * Runs a component through a list of LifeState phases. A "Start" event enters the first phase,
 * damage commands go to the current one, and the phase answers by setting hitPoints and flash on
 * the meter. OnTimer counts flash down and, once it has run out, asks the phase whether it is
 * over; NextPhase then enters the next one, wraps round or ends the component. A flash of 0 means
 * that nothing is being timed, so a phase that wants to be asked must set another value.
 */
#include "table/life_meter.h"

#include <memory>
#include <string_view>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "graphics/painter.h"
#include "kernel/game_view.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"
#include "table/life_states.h"

REPORT_SOURCE("LIFEMETR");

namespace {

// Row 20 of the shade table: the third block, level 4.
HighLightContext LitContext() { return HighLightContext(Painter::ShadeTable() + 2 * LookingGlass::kShadeBlockSize, 4); }

}  // namespace

LifeMeter::LifeMeter(StreamableInit init) : GameDecorator(init), highlight_(LitContext()) {}

LifeMeter::LifeMeter(GameComponent* inner, List* phases, int32_t repeat)
    : GameDecorator(inner), repeat_(repeat), highlight_(LitContext()), phases_(phases) {
  AddOwnMask(kCommandKind | kPlayKind | kTimerKind);
}

// The copy shares the phases but not the progress: it is unlit, has no flash and stands before its
// first phase until it gets its own "Start".
LifeMeter::LifeMeter(const LifeMeter& other)
    : GameDecorator(other),
      hitPoints(other.hitPoints),
      repeat_(other.repeat_),
      highlight_(LitContext()),
      phases_(other.phases_) {}

LifeMeter::~LifeMeter() {
  // The core was given the address of highlight_, so it must let go of it before this object
  // disappears.
  Unlight();
  // Copies use the same phases, so they are destroyed only by the last holder.
  if (phases_.Count() == 1) {
    phases_->FlushDestroy();
  }
}

// Null without a list, before "Start" and after the last phase, which is why hits at those times
// do nothing.
LifeState* LifeMeter::PeekPhase() const {
  if (!phases_.IsSet() || cursor_ < 0 || cursor_ >= phases_->GetItemsInContainer()) {
    return nullptr;
  }
  return static_cast<LifeState*>(phases_->ItemRef(cursor_));
}

void LifeMeter::Light() {
  // lit_ keeps adding and removing paired, so repeated calls do not register the context twice.
  if (!lit_) {
    PeekCore()->AddContext(&highlight_);
    lit_ = true;
  }
}

void LifeMeter::Unlight() {
  if (lit_) {
    PeekCore()->RemoveContext(&highlight_);
    lit_ = false;
  }
}

// The sequence plays inside the meter: a phase whose script shares a name
// with the meter's own events must not restart the meter.
int32_t LifeMeter::PlayOnSelf(const char* name) {
  PlayPkt packet(MessageCode::PlayNamed, name);
  Deliver(*inner_, packet);
  return packet.event.answer;
}

void LifeMeter::Begin() {
  cursor_ = phases_.IsSet() && phases_->GetItemsInContainer() > 0 ? 0 : -1;
  if (LifeState* phase = PeekPhase()) {
    phase->Enter(*this);
  }
}

void LifeMeter::Hit(int32_t damage) {
  if (LifeState* phase = PeekPhase()) {
    phase->Hit(*this, damage);
  }
}

void LifeMeter::OnCommand(CommandEvent* event) {
  if (event->command == MessageCode::Damage) {
    Hit(event->value);
  }
}

// Replaces the base handler instead of extending it, so a plain Damage command has no effect on
// this meter.
void LifeSpecial::OnCommand(CommandEvent* event) {
  if (event->command == MessageCode::SpecialDamage) {
    Hit(event->value);
  }
}

void LifeMeter::OnPlay(PlayEventType* event) {
  if (event->event == MessageCode::PlayNamed && event->name.Text() == std::string_view("Start")) {
    Begin();
  }
}

void LifeMeter::OnTimer(TimerEvent* event) {
  if (flash == 0) {
    return;
  }
  // A flash of 19 with 4 ticks an event goes 15, 11, 7, 3, -1 and runs out on the fifth. A phase
  // that sets -1 is asked at the very next event.
  flash -= static_cast<int32_t>(event->ticks);
  if (flash >= 1) {
    return;
  }
  LifeState* phase = PeekPhase();
  if (phase == nullptr) {
    flash = 0;
    return;
  }
  if (phase->IsOver(*this)) {
    NextPhase();
  }
}

void LifeMeter::NextPhase() {
  if (++cursor_ >= phases_->GetItemsInContainer()) {
    // repeat_ is a switch, not a count: any value but 0 starts the phases again without limit.
    if (repeat_ == 0) {
      // With timer events off, the run cannot be ended a second time.
      ownMask_ &= ~uint32_t{kTimerKind};
      ScoreCard::Current()->AddBT(1);
      GameComponent* skin = PeekUtmostSkin();
      NotifyPkt end(MessageCode::EndYourLife, skin);
      // The owner may end at once: nothing of this meter is touched after.
      Deliver(*skin, end);
      return;
    }
    cursor_ = 0;
  }
  PeekPhase()->Enter(*this);
}

template <class Self, class IO>
void LifeMeter::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.hitPoints, "hitPoints");
  io.Field(self.repeat_, "repeat");
  // The last holder deletes the phases.
  io.Owned(self, ObjectInput::Owning::Tree, [&] { io.Shared(self.phases_, "phases"); });
}

void LifeMeter::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  if (!phases_.IsSet()) {
    return;
  }
  // PeekPhase casts the items without checking them, so their type is verified here, once, after
  // reading.
  const std::unique_ptr<Iterator> it(phases_->InitIterator());
  for (; it->HasMore(); it->Next()) {
    // Only phases may stand in the list: anything else is a broken stage.
    if (!CHECK(dynamic_cast<LifeState*>(it->Current()) != nullptr)) {
      in.SetState(ObjectIO::HardFailure);
      break;
    }
  }
}

void LifeMeter::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

REGISTER_STREAMABLE(LifeMeter);
REGISTER_STREAMABLE(LifeSpecial);
