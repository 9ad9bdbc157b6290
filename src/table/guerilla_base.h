#pragma once

#include "table/barracks.h"

// A wave of one performer per factory, spawned as fast as the interval
// allows; the next wave comes a period after the last one ended.
class GuerillaBase : public Barracks {
 public:
  explicit GuerillaBase(StreamableInit init) : Barracks(init) {}
  // Takes the factories in the list.
  GuerillaBase(GameComponent* inner, int32_t period, int32_t interval, List* factories);
  GuerillaBase(const GuerillaBase&) = delete;
  ~GuerillaBase() override;

  void OnTimer(TimerEvent* event) override;
  void PerformerEnded(Performer& performer) override;
  int32_t WaveSize() const override { return factories_.GetItemsInContainer(); }
  bool IsCleared() const override { return alive_ == 0 && !HasFactoriesLeft(); }

  // Not supported.
  Object* Clone() const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t PeekAlive() const { return alive_; }

 protected:
  void Forget(Performer& performer) override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // After the last of a wave: the pause, then the wave from its first factory.
  void RestartIfCleared();
  bool HasFactoriesLeft() const { return cursor_ < factories_.GetItemsInContainer(); }

  int32_t alive_ = 0;
  int32_t interval_ = 0;
  List factories_;
  int32_t cursor_ = 0;
};
