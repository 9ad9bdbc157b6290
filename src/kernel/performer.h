#pragma once

#include <cstdint>

#include "foundation/list.h"
#include "kernel/actor.h"

class Performer;

// A component told when a performer it watches ends (spawners of the table).
class DeathObserver : public GameDecorator {
 public:
  explicit DeathObserver(StreamableInit init) : GameDecorator(init) {}
  explicit DeathObserver(GameComponent* inner) : GameDecorator(inner) {}
  DeathObserver(const DeathObserver& other) = default;

  virtual void PerformerEnded(Performer& performer) = 0;
};

// An actor that can be touched: registered with the play field from its
// start to its end, with collision category bits.
class Performer : public Actor, public GameLink {
 public:
  explicit Performer(StreamableInit init) : Actor(init) {}
  Performer(GameComponent* inner, uint32_t category) : Actor(inner), category(category) {}
  // The copy watches nothing and is not registered.
  Performer(const Performer& other) : Actor(other), GameLink(other), category(other.category) {}
  ~Performer() override;

  void Start() override;
  void End(bool immediately) override;
  void OnNotify(NotifyEvent* event) override;

  Object* Clone() const override { return new Performer(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  uint32_t PeekCategory() const { return category; }
  void AddDeathObserver(DeathObserver& observer) { deathObservers.Add(&observer); }
  void RemoveDeathObserver(DeathObserver& observer) { deathObservers.Detach(observer); }

  // The performer a link of the play field's list belongs to.
  static Performer& Of(GameLink& link) { return static_cast<Performer&>(link); }

 protected:
  uint32_t category = 0;
  List deathObservers;
};
