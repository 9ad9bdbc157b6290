#pragma once

#include "table/barracks.h"

// One performer, brought back a period after a HalvesReturn notify; its end
// is announced with a HalfEnded notify.
class WaitNotifyBase : public Barracks {
 public:
  explicit WaitNotifyBase(StreamableInit init) : Barracks(init), factory_(init) {}
  WaitNotifyBase(GameComponent* inner, int32_t period, const GameObjectFactory& factory);
  // With its first performer already on the stage, which it waits on to end.
  WaitNotifyBase(GameComponent* inner, int32_t period, const GameObjectFactory& factory, Performer& first);
  WaitNotifyBase(const WaitNotifyBase& other);

  void OnNotify(NotifyEvent* event) override;
  void OnTimer(TimerEvent* event) override;
  void PerformerEnded(Performer& performer) override;

  Object* Clone() const override { return new WaitNotifyBase(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  GameComponent* PeekCurrent() const { return current_; }

 protected:
  void Forget(Performer&) override { current_ = NilComponent(); }

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  GameComponent* current_ = NilComponent();
  GameObjectFactory factory_;
};
