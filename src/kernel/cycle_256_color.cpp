#include "kernel/cycle_256_color.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"

REGISTER_STREAMABLE(Cycle256Color);

Cycle256Color::Cycle256Color(GameComponent* inner, int32_t interval, int32_t first, int32_t count)
    : GameDecorator(inner), cycle(interval, first, count) {
  Activate(cycle);
}

Cycle256Color::~Cycle256Color() { Deactivate(cycle); }

void Cycle256Color::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  in.Member(cycle, "cycle");
  Activate(cycle);
}

void Cycle256Color::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.Member(cycle, "cycle");
}
