#include "table/accelerate_board.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "table/ball_commands.h"

REGISTER_STREAMABLE(AccelerateBoard);

AccelerateBoard::AccelerateBoard(StreamableInit init) : Grabber(init) {}

AccelerateBoard::AccelerateBoard(GameComponent* inner, const GrabberSettings& settings, Vector velocity)
    : Grabber(inner, settings), velocity(velocity) {}

bool AccelerateBoard::ReadyToRelease() {
  SendVelocity(*held, velocity);
  return true;
}

void AccelerateBoard::ReadFrom(ObjectInput& in) {
  Grabber::ReadFrom(in);
  in.Field(velocity.x, "velocity.x");
  in.Field(velocity.y, "velocity.y");
}

void AccelerateBoard::WriteTo(ObjectOutput& out) const {
  Grabber::WriteTo(out);
  out.Field(velocity.x, "velocity.x");
  out.Field(velocity.y, "velocity.y");
}
