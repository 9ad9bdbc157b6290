#pragma once

#include <cstdint>
#include <vector>

#include "foundation/list.h"
#include "kernel/game_object_factory.h"
#include "kernel/performer.h"

class Barracks;

// Told by spawners of every end of one of their performers. Either side may
// be deleted first: each takes itself off the other's list.
class BaseObserver : public GameDecorator {
 public:
  explicit BaseObserver(StreamableInit init) : GameDecorator(init) {}
  explicit BaseObserver(GameComponent* inner) : GameDecorator(inner) {}
  // The copy is told by no spawner.
  BaseObserver(const BaseObserver& other) : GameDecorator(other) {}
  ~BaseObserver() override;

  virtual void Observe(Barracks& spawner, bool shotDown) = 0;

 private:
  friend class Barracks;
  std::vector<Barracks*> tellers_;
};

// A spawner: makes performers from prototypes after a pause and hears of
// their ends. A StageEnds notify stops it for good.
class Barracks : public DeathObserver {
  friend class BaseObserver;

 public:
  explicit Barracks(StreamableInit init) : DeathObserver(init) {}
  Barracks(GameComponent* inner, int32_t period);
  // The copy tells the same observers.
  Barracks(const Barracks& other);
  ~Barracks() override;

  // How many performers a full wave has.
  virtual int32_t WaveSize() const { return 1; }
  // Nothing of the wave is left alive or still to come.
  virtual bool IsCleared() const { return true; }

  void OnNotify(NotifyEvent* event) override;
  void Handle(MsgPkt& packet) override;
  // One that ended was told of already; one deleted without ending (the
  // field cleared) is forgotten untold.
  void PerformerGone(Performer& performer) final;

  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  void AddObserver(BaseObserver& observer);
  int32_t PeekCountdown() const { return countdown_; }

  // Ended by playing its "End" script, not removed at once.
  static bool IsShotDown(const Performer& performer);

 protected:
  // A copy of the factory's prototype at this spawner's place, put on the
  // play field and watched; nullptr (nothing placed) when the copy is not a
  // performer or there is no play field.
  Performer* Spawn(const GameObjectFactory& factory);
  void TellObservers(bool shotDown);
  // Takes a performer that is gone off the books.
  virtual void Forget(Performer&) {}

  int32_t period_ = 0;
  int32_t countdown_ = 0;
  List observers_;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};
