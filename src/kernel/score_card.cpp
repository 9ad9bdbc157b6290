/*
 * Keeps the score, the lives and the bonus counters, and pushes each published value to the
 * components that watch it. The adders change a value first and broadcast it afterwards, so most
 * other methods go through them to keep displays current. The hit count has no publisher and
 * changes silently. Two limits also post packets: a full score asks for the end of the stage, and
 * a BT overflow announces an extra life.
 */
#include "kernel/score_card.h"

#include <memory>
#include <ostream>

#include "foundation/report.h"
#include "kernel/game_component.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"

REPORT_SOURCE("SCORECRD");

namespace {

constexpr int32_t kMaxBT = 99;

ScoreCard* currentCard = nullptr;

// Every subscriber gets a pointer at its own copy of the value: a display
// may change what it reads (a lamp row counts down a BM or BT value).
template <class T>
void DeliverCopy(GameComponent& subscriber, T copy) {
  // The packet points at this function's parameter, so a receiver must read the value during the
  // delivery and not keep the pointer.
  BroadcastPkt packet(MessageCode::ValueChanged, &copy, sizeof copy);
  Deliver(subscriber, packet);
}

}  // namespace

template <class T>
void ScoreCard::ValuePublisher<T>::Broadcast() {
  const std::unique_ptr<Iterator> it(subscribers.InitIterator());
  for (; it->HasMore(); it->Next()) {
    DeliverCopy(static_cast<GameComponent&>(*it->Current()), value);
  }
}

template <class T>
void ScoreCard::ValuePublisher<T>::Watch(GameComponent& component) {
  // A new watcher gets the present value at once instead of waiting for the next change.
  subscribers.Add(&component);
  DeliverCopy(component, value);
}

// The template bodies are only in this source file, so both value types used by the header's
// inline Watch methods are instantiated here.
template class ScoreCard::ValuePublisher<int32_t>;
template class ScoreCard::ValuePublisher<double>;

ScoreCard* ScoreCard::Current() { return currentCard; }

ScoreCard::ScoreCard(int32_t initialLives) : initialLives_(initialLives) {
  lives_.value = initialLives;
  currentCard = this;
}

ScoreCard::~ScoreCard() {
  // If a later card has taken over, it stays current when this one goes.
  if (currentCard == this) {
    currentCard = nullptr;
  }
}

void ScoreCard::AddScore(double d) {
  score_.value += d;
  // At the limit each further call posts the command again, even one that adds 0.
  if (score_.value >= kMaxScore) {
    score_.value = kMaxScore;
    CommandPkt leave(MessageCode::EndStage, Code(StageIndex::End));
    Post(leave);
  }
  score_.Broadcast();
}

int32_t ScoreCard::AddLives(int32_t n) {
  lives_.value += n;
  lives_.Broadcast();
  return lives_.value;
}

void ScoreCard::AddBM(int32_t n) {
  bm_.value += n;
  bm_.Broadcast();
}

void ScoreCard::AddBT(int32_t n) {
  bt_.value += n;
  // The excess is dropped: 98 + 5 gives 103, which becomes 0 and not 4. A value of exactly 99
  // stays.
  if (bt_.value > kMaxBT) {
    bt_.value = 0;
    NotifyPkt extraLife(MessageCode::ExtraLife, 1);
    Post(extraLife);
  }
  bt_.Broadcast();
}

void ScoreCard::AddHits(int32_t n) { hits_ += n; }

// Copies the counters before clearing them through the adders, which show watchers the zeros. Only
// full fifties of hits count: 120 hits, BT 4 and BM 3 give 2 * 100 * 4 * 3 = 2400. If BT or BM is
// 0, so is the bonus.
double ScoreCard::TakeBonus() {
  const int32_t h = hits_;
  const int32_t m = bm_.value;
  const int32_t t = bt_.value;
  AddHits(-h);
  AddBM(-m);
  AddBT(-t);
  return static_cast<double>((h / 50) * 100) * t * m;
}

void ScoreCard::Stash() {
  stash_.score = score_.value;
  AddScore(-score_.value);
  // Lives are only copied; unlike the other values they stay in play.
  stash_.lives = lives_.value;
  stash_.bm = bm_.value;
  AddBM(-bm_.value);
  stash_.hits = hits_;
  AddHits(-hits_);
  stash_.bt = bt_.value;
  AddBT(-bt_.value);
}

// Each value is zeroed without a broadcast, so that its adder lands on the stashed amount and
// watchers hear once. The stash itself is kept.
void ScoreCard::Restore() {
  score_.value = 0.0;
  AddScore(stash_.score);
  lives_.value = 0;
  AddLives(stash_.lives);
  bm_.value = 0;
  AddBM(stash_.bm);
  hits_ = 0;
  AddHits(stash_.hits);
  bt_.value = 0;
  AddBT(stash_.bt);
}

void ScoreCard::NewGame() {
  bt_.value = 0;
  bm_.value = 0;
  lives_.value = 0;
  score_.value = 0.0;
  AddScore(0.0);
  AddLives(initialLives_);
  AddBM(0);
  AddBT(0);
}

void ScoreCard::SetLives(int32_t n) {
  lives_.value = 0;
  initialLives_ = n;
  AddLives(n);
}

void ScoreCard::DropBMBTWatchers() {
  bm_.subscribers.Flush();
  bt_.subscribers.Flush();
}

void ScoreCard::Unwatch(GameComponent& component) {
  for (List* list : {&score_.subscribers, &lives_.subscribers, &bm_.subscribers, &bt_.subscribers}) {
    // Detaching repeats until nothing is found, so a component entered twice in one list leaves it
    // completely.
    while (list->Detach(component) != NILOBJECT) {
    }
  }
}

void ScoreCard::PrintOn(std::ostream& os) const {
  os << score_.value << ", " << lives_.value << ", " << bm_.value << ", " << (hits_ / 50) * 100 << ", " << bt_.value;
}

Object* ScoreCard::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}
