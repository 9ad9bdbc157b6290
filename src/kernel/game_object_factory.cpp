#include "kernel/game_object_factory.h"

#include <ostream>

#include "foundation/factory.h"
#include "foundation/object_io.h"

REGISTER_STREAMABLE(GameObjectFactory);

GameObjectFactory::GameObjectFactory(Point offset, GameComponent* prototype) : offset(offset), prototype(prototype) {}

GameComponent* GameObjectFactory::Create(const GameComponent& where, bool centred) const {
  if (!prototype.IsSet()) {
    return NilComponent();
  }
  auto* copy = static_cast<GameComponent*>(CloneObject(prototype.Get()));
  const Point at = where.PeekPosition();
  Point p{at.x + offset.x, at.y + offset.y};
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
  os << offset.x << offset.y;
  if (prototype.IsSet()) {
    prototype->PrintOn(os);
  }
}

void GameObjectFactory::ReadFrom(ObjectInput& in) {
  Object::ReadFrom(in);
  in.Field(offset.x, "offsetX");
  in.Field(offset.y, "offsetY");
  prototype.ReadFrom(in, "prototype");
}

void GameObjectFactory::WriteTo(ObjectOutput& out) const {
  Object::WriteTo(out);
  out.Field(offset.x, "offsetX");
  out.Field(offset.y, "offsetY");
  prototype.WriteTo(out, "prototype");
}

Object* GameObjectFactory::Clone() const { return new GameObjectFactory(*this); }
