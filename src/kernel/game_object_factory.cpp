/*
 * Stamps out components by cloning one shared prototype and moving the clone to another
 * component's position plus a fixed offset. Reading and writing run through one field list, so
 * both keep the same order.
 */
#include "kernel/game_object_factory.h"

#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"

REGISTER_STREAMABLE(GameObjectFactory);

GameObjectFactory::GameObjectFactory(Point offset, GameComponent* prototype) : offset_(offset), prototype_(prototype) {}

GameComponent* GameObjectFactory::Create(const GameComponent& where, bool centred) const {
  // Without a prototype the caller gets the nil component, not a null pointer.
  if (!prototype_.IsSet()) {
    return NilComponent();
  }
  auto* copy = static_cast<GameComponent*>(CloneObject(prototype_.Get()));
  const Point at = where.PeekPosition();
  Point p{at.x + offset_.x, at.y + offset_.y};
  // Half the size difference comes on top of the offset: a copy 20 wide in a place 50 wide moves
  // 15 further right.
  if (centred) {
    const Point size = where.PeekSize();
    const Point own = copy->PeekSize();
    p.x += (size.x - own.x) / 2;
    p.y += (size.y - own.y) / 2;
  }
  copy->MoveTo(p);
  return copy;
}

void GameObjectFactory::PrintOn(std::ostream& os) const {
  os << offset_.x << offset_.y;
  if (prototype_.IsSet()) {
    prototype_->PrintOn(os);
  }
}

template <class Self, class IO>
void GameObjectFactory::Fields(Self& self, IO& io) {
  io.Field(self.offset_.x, "offsetX");
  io.Field(self.offset_.y, "offsetY");
  io.Shared(self.prototype_, "prototype");
}

void GameObjectFactory::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void GameObjectFactory::WriteTo(ObjectOutput& out) const { Fields(*this, out); }

Object* GameObjectFactory::Clone() const { return new GameObjectFactory(*this); }
