#include "kernel/game_decorator.h"

#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/packets.h"

REPORT_SOURCE("GAMEDECO");

GameDecorator::GameDecorator(StreamableInit) : inner_(NilComponent()) {}

GameDecorator::GameDecorator(GameComponent* inner) : inner_(inner), innerMask_(inner->PeekMask()) {}

GameDecorator::GameDecorator(const GameDecorator& other)
    : GameComponent(other),
      inner_(static_cast<GameComponent*>(CloneObject(other.inner_))),
      innerMask_(other.innerMask_),
      ownMask_(other.ownMask_) {}

GameDecorator::~GameDecorator() {
  if (!IsNil(inner_)) {
    delete inner_;
  }
}

void GameDecorator::AddInterest(uint32_t kinds) {
  innerMask_ |= kinds;
  inner_->AddInterest(kinds);
}

bool GameDecorator::Detect(ContourDetector& detector) { return inner_->Detect(detector); }

void GameDecorator::Handle(MsgPkt& packet) {
  if ((packet.kind & innerMask_) != 0) {
    inner_->Handle(packet);
  }
  if ((packet.kind & ownMask_) != 0) {
    packet.DispatchTo(*this);
  }
}

template <class Self, class IO>
void GameDecorator::Fields(Self& self, IO& io) {
  StreamBase<GameComponent>(self, io);
  io.Field(self.ownMask_, "ownMask");
  io.Field(self.innerMask_, "innerMask");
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
  if (!IsNil(inner_)) {
    delete inner_;
  }
  inner_ = component;
}

void GameDecorator::WriteTo(ObjectOutput& out) const {
  Fields(*this, out);
  out.WriteObject(inner_, "inner");
}
