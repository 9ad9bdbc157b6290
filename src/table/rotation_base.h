#pragma once

#include "table/barracks.h"

// Two waves taking turns, one performer per interval; the other wave comes
// a period after the last of one ended.
class RotationBase : public Barracks {
 public:
  explicit RotationBase(StreamableInit init) : Barracks(init) {}
  // Takes the factories in both lists.
  RotationBase(GameComponent* inner, int32_t period, int32_t interval, List* a, List* b);
  RotationBase(const RotationBase&) = delete;
  ~RotationBase() override;

  void OnTimer(TimerEvent* event) override;
  void PerformerEnded(Performer& performer) override;
  int32_t WaveSize() const override { return Current().GetItemsInContainer(); }
  bool IsCleared() const override { return alive_ == 0 && !HasFactoriesLeft(); }

  // Not supported.
  Object* Clone() const override;
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t PeekAlive() const { return alive_; }
  bool IsOnSecondWave() const { return onB_; }

 protected:
  void Forget(Performer& performer) override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  // After the last of a wave: the pause, then the other wave.
  void RotateIfCleared();
  const List& Current() const { return onB_ ? listB_ : listA_; }
  bool HasFactoriesLeft() const { return cursor_ < Current().GetItemsInContainer(); }

  int32_t alive_ = 0;
  int32_t interval_ = 0;
  List listA_;
  List listB_;
  bool onB_ = false;
  int32_t cursor_ = 0;
};
