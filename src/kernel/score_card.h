#pragma once

#include <cstdint>

#include "foundation/list.h"

class GameComponent;

// The one score card of the run: score, lives and the bonus counters. Each
// published value hands its subscribers a ValueChanged broadcast when it changes.
class ScoreCard : public Object {
 public:
  static constexpr double kMaxScore = 999999999.0;

  // A value with the components that watch it; the card never deletes them.
  template <class T>
  class ValuePublisher {
   public:
    T value{};
    List subscribers;
    void Watch(GameComponent& component);
    void Broadcast();
  };
  using Publisher = ValuePublisher<int32_t>;
  using DoublePublisher = ValuePublisher<double>;

  // Becomes the current card.
  explicit ScoreCard(int32_t initialLives = 3);
  ScoreCard(const ScoreCard&) = delete;
  ScoreCard& operator=(const ScoreCard&) = delete;
  ~ScoreCard() override;

  void AddScore(double d);
  int32_t AddLives(int32_t n);
  void AddBM(int32_t n);
  void AddBT(int32_t n);
  void AddHits(int32_t n);
  double TakeBonus();
  void Stash();
  void Restore();
  void NewGame();
  void SetLives(int32_t n);
  void WatchScore(GameComponent& component) { score_.Watch(component); }
  void WatchLives(GameComponent& component) { lives_.Watch(component); }
  void WatchBM(GameComponent& component) { bm_.Watch(component); }
  void WatchBT(GameComponent& component) { bt_.Watch(component); }
  void DropBMBTWatchers();
  // Takes a component off every list, so that none delivers to it after it is gone.
  void Unwatch(GameComponent& component);

  void PrintOn(std::ostream& os) const override;
  Object* Clone() const override;

  double Score() const { return score_.value; }
  int32_t Lives() const { return lives_.value; }
  int32_t BM() const { return bm_.value; }
  int32_t BT() const { return bt_.value; }
  int32_t Hits() const { return hits_; }
  int32_t InitialLives() const { return initialLives_; }

  // The card of the run; nullptr before the services make it.
  static ScoreCard* Current();

 private:
  int32_t initialLives_;
  DoublePublisher score_;
  Publisher lives_;
  Publisher bm_;
  Publisher bt_;
  int32_t hits_ = 0;
  struct {
    double score = 0.0;
    int32_t lives = 0;
    int32_t bm = 0;
    int32_t hits = 0;
    int32_t bt = 0;
  } stash_;
};
