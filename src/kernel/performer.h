#pragma once

#include <cstdint>
#include <vector>

#include "foundation/list.h"
#include "kernel/actor.h"

class Performer;

// A component told when a performer it watches ends (spawners of the table).
// Either side may be deleted first: each takes itself off the other's list.
class DeathObserver : public GameDecorator {
 public:
  explicit DeathObserver(StreamableInit init) : GameDecorator(init) {}
  explicit DeathObserver(GameComponent* inner) : GameDecorator(inner) {}
  // The copy watches nothing.
  DeathObserver(const DeathObserver& other) : GameDecorator(other) {}
  ~DeathObserver() override;

  virtual void PerformerEnded(Performer& performer) = 0;
  // The performer is being deleted, ended or not; it is no longer watched.
  virtual void PerformerGone(Performer&) {}

 private:
  friend class Performer;
  std::vector<Performer*> watched_;
};

// An actor that can be touched: registered with the play field from its
// start to its end, with collision category bits.
class Performer : public Actor, public GameLink {
 public:
  explicit Performer(StreamableInit init) : Actor(init) {}
  Performer(GameComponent* inner, uint32_t category) : Actor(inner), category_(category) {}
  // The copy watches nothing and is not registered.
  Performer(const Performer& other) : Actor(other), GameLink(other), category_(other.category_) {}
  ~Performer() override;

  void Start() override;
  void End(bool immediately) override;
  void OnNotify(NotifyEvent* event) override;

  Object* Clone() const override { return new Performer(*this); }
  void ReadFrom(ObjectInput& in) override;
  void WriteTo(ObjectOutput& out) const override;

  uint32_t PeekCategory() const { return category_; }
  void AddDeathObserver(DeathObserver& observer);

  // The performer a link of the play field's list belongs to.
  static Performer& Of(GameLink& link) { return static_cast<Performer&>(link); }

 protected:
  friend class DeathObserver;
  uint32_t category_ = 0;
  List deathObservers_;

 private:
  template <class Self, class IO>
  static void Fields(Self& self, IO& io);
};
