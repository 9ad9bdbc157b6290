#include "table/life_meter.h"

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

LifeMeter::LifeMeter(StreamableInit init) : GameDecorator(init), highlight(LitContext()) {}

LifeMeter::LifeMeter(GameComponent* inner, List* phases, int32_t repeat)
    : GameDecorator(inner), repeat(repeat), highlight(LitContext()), phases(phases) {
  AddOwnMask(kCommandKind | kPlayKind | kTimerKind);
}

LifeMeter::LifeMeter(const LifeMeter& other)
    : GameDecorator(other),
      hitPoints(other.hitPoints),
      repeat(other.repeat),
      highlight(LitContext()),
      phases(other.phases) {}

LifeMeter::~LifeMeter() {
  Unlight();
  if (phases.Count() == 1) {
    phases->FlushDestroy();
  }
}

LifeState* LifeMeter::PeekPhase() const {
  if (!phases.IsSet() || cursor < 0 || cursor >= phases->GetItemsInContainer()) {
    return nullptr;
  }
  return static_cast<LifeState*>(phases->ItemRef(cursor));
}

void LifeMeter::Light() {
  if (!lit) {
    PeekCore()->AddContext(&highlight);
    lit = true;
  }
}

void LifeMeter::Unlight() {
  if (lit) {
    PeekCore()->RemoveContext(&highlight);
    lit = false;
  }
}

// The sequence plays inside the meter: a phase whose script shares a name
// with the meter's own events must not restart the meter.
int32_t LifeMeter::PlayOnSelf(const char* name) {
  PlayPkt packet(MessageCode::PlayNamed, name);
  Deliver(*inner, packet);
  return packet.event.answer;
}

void LifeMeter::Begin() {
  cursor = phases.IsSet() && phases->GetItemsInContainer() > 0 ? 0 : -1;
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
  if (++cursor >= phases->GetItemsInContainer()) {
    if (repeat == 0) {
      ownMask &= ~uint32_t{kTimerKind};
      ScoreCard::Current()->AddBT(1);
      GameComponent* skin = PeekUtmostSkin();
      NotifyPkt end(MessageCode::EndYourLife, skin);
      // The owner may end at once: nothing of this meter is touched after.
      Deliver(*skin, end);
      return;
    }
    cursor = 0;
  }
  PeekPhase()->Enter(*this);
}

void LifeMeter::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  in.Field(hitPoints, "hitPoints");
  in.Field(repeat, "repeat");
  {
    // The last holder deletes the phases.
    ObjectInput::Owning entries(in, *this, ObjectInput::Owning::Tree);
    phases.ReadFrom(in, "phases");
  }
  if (!phases.IsSet()) {
    return;
  }
  Iterator* it = phases->InitIterator();
  for (; it->HasMore(); it->Next()) {
    // Only phases may stand in the list: anything else is a broken stage.
    if (!CHECK(dynamic_cast<LifeState*>(it->Current()) != nullptr)) {
      in.SetState(ObjectIO::HardFailure);
      break;
    }
  }
  delete it;
}

void LifeMeter::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.Field(hitPoints, "hitPoints");
  out.Field(repeat, "repeat");
  phases.WriteTo(out, "phases");
}

REGISTER_STREAMABLE(LifeMeter);
REGISTER_STREAMABLE(LifeSpecial);
