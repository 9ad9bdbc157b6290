#include "table/grabbers.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"
#include "table/ball_commands.h"

REGISTER_STREAMABLE(Charger);
REGISTER_STREAMABLE(Portal);
REGISTER_STREAMABLE(Teleporter);
REGISTER_STREAMABLE(ExitDoor);

namespace {

const Vector kDropVelocity{0.0, -1.0};

void MoveBall(GameComponent& ball, Point to) {
  NotifyPkt move(MessageCode::PutAt, &to);
  Deliver(ball, move);
}

void PostCommand(MessageCode command, int32_t value) {
  CommandPkt packet(command, value);
  Post(packet);
}

}  // namespace

Charger::Charger(GameComponent* inner, const GrabberSettings& settings, Vector kick)
    : Grabber(inner, settings), kick(kick) {}

bool Charger::ReadyToRelease() {
  CommandPkt charge(MessageCode::ChargeWeapon, kChargeTicks);
  Deliver(*held, charge);
  SendVelocity(*held, kick);
  return true;
}

template <class Self, class IO>
void Charger::Fields(Self& self, IO& io) {
  StreamBase<Grabber>(self, io);
  io.Field(self.kick.x, "kick.x");
  io.Field(self.kick.y, "kick.y");
}

void Charger::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Charger::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Portal::Portal(GameComponent* inner, const GrabberSettings& settings, int32_t nextStage)
    : Grabber(inner, settings), nextStage(nextStage) {}

bool Portal::ReadyToRelease() {
  PostCommand(MessageCode::EndStage, nextStage);
  return false;
}

template <class Self, class IO>
void Portal::Fields(Self& self, IO& io) {
  StreamBase<Grabber>(self, io);
  io.Field(self.nextStage, "nextStage");
}

void Portal::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Portal::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Teleporter::Teleporter(GameComponent* inner, const GrabberSettings& settings, Point destination)
    : Grabber(inner, settings), destination(destination) {}

bool Teleporter::CanGrab(GameComponent& toucher) {
  walker.Start(toucher.PeekPosition(), destination);
  return true;
}

bool Teleporter::ReadyToRelease() {
  if (walker.Remaining() > 0) {
    const Point offset = walker.Advance();
    const Point at = held->PeekPosition();
    MoveBall(*held, {at.x + offset.x, at.y + offset.y});
    return false;
  }
  SendVelocity(*held, kDropVelocity);
  return true;
}

template <class Self, class IO>
void Teleporter::Fields(Self& self, IO& io) {
  StreamBase<Grabber>(self, io);
  io.Field(self.destination.x, "destination.x");
  io.Field(self.destination.y, "destination.y");
}

void Teleporter::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Teleporter::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

ExitDoor::ExitDoor(GameComponent* inner, const GrabberSettings& settings, int32_t nextStage)
    : Grabber(inner, settings), nextStage(nextStage) {}

bool ExitDoor::CanGrab(GameComponent&) {
  PostCommand(MessageCode::BallDrained, 1);
  return true;
}

bool ExitDoor::ReadyToRelease() {
  ScoreCard* card = ScoreCard::Current();
  const int32_t lives = card != nullptr ? card->AddLives(-1) : 0;
  if (lives == 0) {
    PostCommand(MessageCode::EndStage, nextStage);
  } else {
    MoveBall(*held, kRestart);
    SendVelocity(*held, kDropVelocity);
  }
  return true;
}

template <class Self, class IO>
void ExitDoor::Fields(Self& self, IO& io) {
  StreamBase<Grabber>(self, io);
  io.Field(self.nextStage, "nextStage");
}

void ExitDoor::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void ExitDoor::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
