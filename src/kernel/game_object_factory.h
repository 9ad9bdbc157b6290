#pragma once

#include "foundation/reference_count.h"
#include "graphics/rect.h"
#include "kernel/game_component.h"

// Makes copies of a shared prototype component at a place.
class GameObjectFactory : public Object {
 public:
  explicit GameObjectFactory(StreamableInit) {}
  GameObjectFactory(Point offset, GameComponent* prototype);
  GameObjectFactory(const GameObjectFactory& other) = default;
  GameObjectFactory& operator=(const GameObjectFactory&) = delete;

  // A new component, in no group yet, placed at `where` plus the offset;
  // centred places it in the middle of `where`.
  GameComponent* Create(const GameComponent& where, bool centred) const;

  void PrintOn(std::ostream& os) const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;
  Object* Clone() const override;

  Point PeekOffset() const { return offset_; }
  const RefCount<GameComponent>& PeekPrototype() const { return prototype_; }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  Point offset_;
  RefCount<GameComponent> prototype_;
};
