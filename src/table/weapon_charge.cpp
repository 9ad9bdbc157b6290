/*
 * Deals timed special damage and grants extra lives. WeaponSpecial is charged by a ChargeWeapon
 * command, loses charge with each timer event and, while some is left, sends its power as damage
 * to what it touches. ExtraLife answers its notification with a life and, where possible, a token.
 * Power and tokens are streamed; the charge is not, so a loaded weapon starts empty.
 */
#include "table/weapon_charge.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/playground.h"
#include "kernel/score_card.h"

WeaponSpecial::WeaponSpecial(GameComponent* inner, int32_t power) : GameDecorator(inner), power_(power) {
  AddOwnMask(kCommandKind | kTimerKind | kCollideToKind);
}

void WeaponSpecial::PlayOnSelf(const char* name) {
  PlayPkt packet(MessageCode::PlayNamed, name);
  Deliver(*this, packet);
}

void WeaponSpecial::OnCommand(CommandEvent* event) {
  if (event->command != MessageCode::ChargeWeapon) {
    return;
  }
  // A recharge while charged only renews the time.
  if (charge_ < 1) {
    PlayOnSelf("Charge");
  }
  // The new value replaces the rest instead of adding to it: 40 left and a command of 300 give
  // 300.
  charge_ = event->value;
}

void WeaponSpecial::OnTimer(TimerEvent* event) {
  if (charge_ <= 0) {
    return;
  }
  charge_ -= static_cast<int32_t>(event->ticks);
  if (charge_ < 1) {
    // With 10 left, 16 ticks give -6, which is set to 0; the guard above then keeps Drain from
    // playing again.
    charge_ = 0;
    PlayOnSelf("Drain");
  }
}

void WeaponSpecial::OnCollideTo(CollideEvent* event) {
  if (charge_ <= 0 || IsNil(event->touched)) {
    return;
  }
  CommandPkt damage(MessageCode::SpecialDamage, power_);
  Deliver(*event->touched, damage);
}

template <class Self, class IO>
void WeaponSpecial::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.power_, "power");
}

void WeaponSpecial::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void WeaponSpecial::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

ExtraLife::ExtraLife(StreamableInit init) : GameDecorator(init), tokens_(streamableInit) {}

ExtraLife::ExtraLife(GameComponent* inner, const GameObjectFactory& tokens) : GameDecorator(inner), tokens_(tokens) {
  AddOwnMask(kNotifyKind);
}

void ExtraLife::OnNotify(NotifyEvent* event) {
  if (event->code != MessageCode::ExtraLife) {
    return;
  }
  ScoreCard::Current()->AddLives(1);
  Playground* playground = Playground::Current();
  // The life is already counted here, so lacking a playground or a prototype costs only the token.
  if (playground == nullptr || !tokens_.PeekPrototype().IsSet()) {
    return;
  }
  GameComponent* token = tokens_.Create(*this, true);
  // The token keeps its place on the screen wherever the field is scrolled.
  const Rect view = playground->PeekViewRect();
  // With the view at (0, 200), a token created at (40, 30) goes to (40, 230).
  token->MoveBy({view.x0, view.y0});
  playground->Add(token);
}

template <class Self, class IO>
void ExtraLife::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Member(self.tokens_, "tokens");
}

void ExtraLife::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void ExtraLife::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

REGISTER_STREAMABLE(WeaponSpecial);
REGISTER_STREAMABLE(ExtraLife);
