#pragma once

#include <cstdint>

#include "foundation/obj_string.h"
#include "kernel/game_decorator.h"

// Shows or hides what is inside when its show or hide script plays, and
// makes the script last at least a given time.
class BossTemp : public GameDecorator {
 public:
  explicit BossTemp(StreamableInit init) : GameDecorator(init), hideName_(init), showName_(init) {}
  BossTemp(GameComponent* inner, int32_t hideTime, int32_t showTime, const char* hideName, const char* showName);
  BossTemp(const BossTemp& other) = default;

  void OnPlay(PlayEventType* event) override;

  Object* Clone() const override { return new BossTemp(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t hideTime_ = 0;
  int32_t showTime_ = 0;
  ObjString hideName_;
  ObjString showName_;
};
