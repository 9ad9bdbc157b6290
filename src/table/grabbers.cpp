/*
 * Four kinds of Grabber that differ in what happens to the ball in held_ when ReadyToRelease is
 * asked: true lets it go, false keeps it for another hold. Teleporter and ExitDoor also act in
 * CanGrab, at the moment of capture, and Teleporter's later steps depend on the walk started
 * there. The ball is steered by packets and SendVelocity, while stage changes are posted as
 * commands.
 */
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
  // The packet carries the address of this function's own copy of the point, which is valid only
  // until the function returns.
  NotifyPkt move(MessageCode::PutAt, &to);
  Deliver(ball, move);
}

void PostCommand(MessageCode command, int32_t value) {
  CommandPkt packet(command, value);
  Post(packet);
}

}  // namespace

Charger::Charger(GameComponent* inner, const GrabberSettings& settings, Vector kick)
    : Grabber(inner, settings), kick_(kick) {}

bool Charger::ReadyToRelease() {
  CommandPkt charge(MessageCode::ChargeWeapon, kChargeTicks);
  Deliver(*held_, charge);
  SendVelocity(*held_, kick_);
  return true;
}

// Reading and writing both go through this one list, so a field added here keeps the same place in
// both directions.
template <class Self, class IO>
void Charger::Fields(Self& self, IO& io) {
  StreamBase<Grabber>(self, io);
  io.Field(self.kick_.x, "kick.x");
  io.Field(self.kick_.y, "kick.y");
}

void Charger::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Charger::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Portal::Portal(GameComponent* inner, const GrabberSettings& settings, int32_t nextStage)
    : Grabber(inner, settings), nextStage_(nextStage) {}

bool Portal::ReadyToRelease() {
  PostCommand(MessageCode::EndStage, nextStage_);
  return false;
}

template <class Self, class IO>
void Portal::Fields(Self& self, IO& io) {
  StreamBase<Grabber>(self, io);
  io.Field(self.nextStage_, "nextStage");
}

void Portal::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Portal::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Teleporter::Teleporter(GameComponent* inner, const GrabberSettings& settings, Point destination)
    : Grabber(inner, settings), destination_(destination) {}

bool Teleporter::CanGrab(GameComponent& toucher) {
  // The walk starts where the ball was touched, so each capture replaces what was left of an
  // earlier walk.
  walker_.Start(toucher.PeekPosition(), destination_);
  return true;
}

bool Teleporter::ReadyToRelease() {
  // The step that uses up the walk still returns false; the ball is dropped on the next call, when
  // nothing remains.
  if (walker_.Remaining() > 0) {
    const Point offset = walker_.Advance();
    const Point at = held_->PeekPosition();
    // Advance gives an offset, not a position: a ball at (100, 50) with offset (3, 0) is put at
    // (103, 50).
    MoveBall(*held_, {at.x + offset.x, at.y + offset.y});
    return false;
  }
  SendVelocity(*held_, kDropVelocity);
  return true;
}

template <class Self, class IO>
void Teleporter::Fields(Self& self, IO& io) {
  StreamBase<Grabber>(self, io);
  io.Field(self.destination_.x, "destination.x");
  io.Field(self.destination_.y, "destination.y");
}

void Teleporter::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void Teleporter::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

ExitDoor::ExitDoor(GameComponent* inner, const GrabberSettings& settings, int32_t nextStage)
    : Grabber(inner, settings), nextStage_(nextStage) {}

bool ExitDoor::CanGrab(GameComponent&) {
  // Posted at capture, before ReadyToRelease takes the life.
  PostCommand(MessageCode::BallDrained, 1);
  return true;
}

bool ExitDoor::ReadyToRelease() {
  ScoreCard* card = ScoreCard::Current();
  // Without a score card the count is taken as 0, so the stage ends instead of serving another
  // ball.
  const int32_t lives = card != nullptr ? card->AddLives(-1) : 0;
  if (lives == 0) {
    PostCommand(MessageCode::EndStage, nextStage_);
  } else {
    MoveBall(*held_, kRestart);
    SendVelocity(*held_, kDropVelocity);
  }
  return true;
}

template <class Self, class IO>
void ExitDoor::Fields(Self& self, IO& io) {
  StreamBase<Grabber>(self, io);
  io.Field(self.nextStage_, "nextStage");
}

void ExitDoor::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void ExitDoor::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
