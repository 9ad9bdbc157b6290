#include "kernel/score_card.h"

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
  BroadcastPkt packet(MessageCode::ValueChanged, &copy, sizeof copy);
  Deliver(subscriber, packet);
}

}  // namespace

template <class T>
void ScoreCard::ValuePublisher<T>::Broadcast() {
  Iterator* it = subscribers.InitIterator();
  while (it->HasMore()) {
    DeliverCopy(static_cast<GameComponent&>(*it->Current()), value);
    it->Next();
  }
  delete it;
}

template <class T>
void ScoreCard::ValuePublisher<T>::Watch(GameComponent& component) {
  subscribers.Add(&component);
  DeliverCopy(component, value);
}

template class ScoreCard::ValuePublisher<int32_t>;
template class ScoreCard::ValuePublisher<double>;

ScoreCard* ScoreCard::Current() { return currentCard; }

ScoreCard::ScoreCard(int32_t initialLives) : initialLives(initialLives) {
  lives.value = initialLives;
  currentCard = this;
}

ScoreCard::~ScoreCard() {
  if (currentCard == this) {
    currentCard = nullptr;
  }
}

void ScoreCard::AddScore(double d) {
  score.value += d;
  if (score.value >= kMaxScore) {
    score.value = kMaxScore;
    CommandPkt leave(MessageCode::EndStage, Code(StageIndex::End));
    Post(leave);
  }
  score.Broadcast();
}

int32_t ScoreCard::AddLives(int32_t n) {
  lives.value += n;
  lives.Broadcast();
  return lives.value;
}

void ScoreCard::AddBM(int32_t n) {
  bm.value += n;
  bm.Broadcast();
}

void ScoreCard::AddBT(int32_t n) {
  bt.value += n;
  if (bt.value > kMaxBT) {
    bt.value = 0;
    NotifyPkt extraLife(MessageCode::ExtraLife, 1);
    Post(extraLife);
  }
  bt.Broadcast();
}

void ScoreCard::AddHits(int32_t n) { hits += n; }

double ScoreCard::TakeBonus() {
  const int32_t h = hits;
  const int32_t m = bm.value;
  const int32_t t = bt.value;
  AddHits(-h);
  AddBM(-m);
  AddBT(-t);
  return static_cast<double>((h / 50) * 100) * t * m;
}

void ScoreCard::Stash() {
  stash.score = score.value;
  AddScore(-score.value);
  stash.lives = lives.value;
  stash.bm = bm.value;
  AddBM(-bm.value);
  stash.hits = hits;
  AddHits(-hits);
  stash.bt = bt.value;
  AddBT(-bt.value);
}

void ScoreCard::Restore() {
  score.value = 0.0;
  AddScore(stash.score);
  lives.value = 0;
  AddLives(stash.lives);
  bm.value = 0;
  AddBM(stash.bm);
  hits = 0;
  AddHits(stash.hits);
  bt.value = 0;
  AddBT(stash.bt);
}

void ScoreCard::NewGame() {
  bt.value = 0;
  bm.value = 0;
  lives.value = 0;
  score.value = 0.0;
  AddScore(0.0);
  AddLives(initialLives);
  AddBM(0);
  AddBT(0);
}

void ScoreCard::SetLives(int32_t n) {
  lives.value = 0;
  initialLives = n;
  AddLives(n);
}

void ScoreCard::DropBMBTWatchers() {
  bm.subscribers.Flush();
  bt.subscribers.Flush();
}

void ScoreCard::Unwatch(GameComponent& component) {
  for (List* list : {&score.subscribers, &lives.subscribers, &bm.subscribers, &bt.subscribers}) {
    while (list->Detach(component) != NILOBJECT) {
    }
  }
}

void ScoreCard::PrintOn(std::ostream& os) const {
  os << score.value << ", " << lives.value << ", " << bm.value << ", " << (hits / 50) * 100 << ", " << bt.value;
}

Object* ScoreCard::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}
