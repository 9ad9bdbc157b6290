#pragma once

#include <cstdint>

#include "kernel/performer.h"

// A performer that looks for contacts with the other performers once per
// timer packet, after its inner components have moved.
class Collider : public Performer {
 public:
  explicit Collider(StreamableInit init) : Performer(init) {}
  Collider(GameComponent* inner, uint32_t category, uint32_t detectMask);
  Collider(const Collider& other) = default;

  void OnTimer(TimerEvent* event) override;

  Object* Clone() const override { return new Collider(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  uint32_t detectMask_ = 0;
};
