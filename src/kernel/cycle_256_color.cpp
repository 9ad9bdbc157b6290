/*
 * Ties a palette cycle to a component's lifetime: construction or reading activates it,
 * destruction deactivates it.
 */
#include "kernel/cycle_256_color.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"

REGISTER_STREAMABLE(Cycle256Color);

Cycle256Color::Cycle256Color(GameComponent* inner, int32_t interval, int32_t first, int32_t count)
    : GameDecorator(inner), cycle_(interval, first, count) {
  Activate(cycle_);
}

Cycle256Color::~Cycle256Color() { Deactivate(cycle_); }

template <class Self, class IO>
void Cycle256Color::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Member(self.cycle_, "cycle");
}

void Cycle256Color::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  // The stream constructor leaves the cycle idle, so it starts here, once its settings have been
  // read.
  Activate(cycle_);
}

void Cycle256Color::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
