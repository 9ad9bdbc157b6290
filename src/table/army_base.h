#pragma once

#include "table/barracks.h"

// A wave of a fixed number of copies of one prototype.
class ArmyBase : public Barracks {
 public:
  explicit ArmyBase(StreamableInit init) : Barracks(init), factory_(init) {}
  ArmyBase(GameComponent* inner, int32_t period, int32_t interval, int32_t waveSize, const GameObjectFactory& factory);
  // The copy has spawned nothing yet.
  ArmyBase(const ArmyBase& other);
  ~ArmyBase() override;

  void OnTimer(TimerEvent* event) override;
  void PerformerEnded(Performer& performer) override;
  int32_t WaveSize() const override { return waveSize_; }
  bool IsCleared() const override { return alivePerformers_.GetItemsInContainer() == 0; }

  Object* Clone() const override { return new ArmyBase(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  int32_t PeekAlive() const { return alivePerformers_.GetItemsInContainer(); }
  int32_t PeekSpawned() const { return spawned_; }

 protected:
  // Off the alive list; the last of a full wave starts the pause.
  void Forget(Performer& performer) override;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
  int32_t waveSize_ = 0;
  int32_t spawned_ = 0;
  int32_t interval_ = 0;
  List alivePerformers_;
  GameObjectFactory factory_;
};
