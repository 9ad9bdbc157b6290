/*
 * Extends the grabber with a release velocity, which is sent to the held ball at the moment of
 * release and streamed after the grabber's own fields.
 */
#include "table/accelerate_board.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "table/ball_commands.h"

REGISTER_STREAMABLE(AccelerateBoard);

AccelerateBoard::AccelerateBoard(StreamableInit init) : Grabber(init) {}

AccelerateBoard::AccelerateBoard(GameComponent* inner, const GrabberSettings& settings, Vector velocity)
    : Grabber(inner, settings), velocity_(velocity) {}

bool AccelerateBoard::ReadyToRelease() {
  // A ball must be held here, as held_ is dereferenced unchecked. The answer is then always true,
  // so this class never delays the release.
  SendVelocity(*held_, velocity_);
  return true;
}

template <class Self, class IO>
void AccelerateBoard::Fields(Self& self, IO& io) {
  StreamBase<Grabber>(self, io);
  io.Field(self.velocity_.x, "velocity.x");
  io.Field(self.velocity_.y, "velocity.y");
}

void AccelerateBoard::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void AccelerateBoard::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
