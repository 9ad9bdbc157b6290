#include "kernel/game_decorator.h"

#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/packets.h"

REPORT_SOURCE("GAMEDECO");

GameDecorator::GameDecorator(StreamableInit) : inner(NilComponent()) {}

GameDecorator::GameDecorator(GameComponent* inner) : inner(inner), innerMask(inner->PeekMask()) {}

GameDecorator::GameDecorator(const GameDecorator& other)
    : GameComponent(other),
      inner(static_cast<GameComponent*>(CloneObject(other.inner))),
      innerMask(other.innerMask),
      ownMask(other.ownMask) {}

GameDecorator::~GameDecorator() {
  if (!IsNil(inner)) {
    delete inner;
  }
}

void GameDecorator::AddInterest(uint32_t kinds) {
  innerMask |= kinds;
  inner->AddInterest(kinds);
}

bool GameDecorator::Detect(ContourDetector& detector) { return inner->Detect(detector); }

void GameDecorator::Handle(MsgPkt& packet) {
  if ((packet.kind & innerMask) != 0) {
    inner->Handle(packet);
  }
  if ((packet.kind & ownMask) != 0) {
    packet.DispatchTo(*this);
  }
}

template <class Self, class IO>
void GameDecorator::Fields(Self& self, IO& io) {
  StreamBase<GameComponent>(self, io);
  io.Field(self.ownMask, "ownMask");
  io.Field(self.innerMask, "innerMask");
}

// The inner component is read as one the decorator owns.
void GameDecorator::ReadFrom(ObjectInput& in) {
  Fields(*this, in);
  Object* object = in.ReadOwned("inner");
  auto* component = dynamic_cast<GameComponent*>(object);
  // Without a component inside, the chain has no core: the stream is broken.
  if (!CHECK(component != nullptr)) {
    in.SetState(ObjectIO::HardFailure);
    return;
  }
  // Nor is one that broke the stream whole enough to wrap (reported where it broke).
  if (in.Broken()) return;
  if (!IsNil(inner)) {
    delete inner;
  }
  inner = component;
}

void GameDecorator::WriteTo(ObjectOutput& out) const {
  Fields(*this, out);
  out.WriteObject(inner, "inner");
}
