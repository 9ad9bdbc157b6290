/*
 * Puts a decorator on one of the score card's watcher lists, and calls the card again from the
 * destructors. The concrete classes differ in the member function pointer they hand the base,
 * which Subscribe calls on the current card. Built around a component, a subscriber is listed at
 * once; made for a stream, only after a successful read.
 */
#include "table/score_subscribers.h"

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "foundation/report.h"
#include "kernel/score_card.h"

REPORT_SOURCE("SUBSCRBR");

namespace {

void Unwatch(GameComponent& component) {
  // There may be no current card by the time a subscriber ends; then there is nothing to leave.
  if (ScoreCard* card = ScoreCard::Current()) {
    card->Unwatch(component);
  }
}

void DropBMBT() {
  if (ScoreCard* card = ScoreCard::Current()) {
    card->DropBMBTWatchers();
  }
}

}  // namespace

ScoreSubscriber::ScoreSubscriber(GameComponent* inner, Watch watch) : GameDecorator(inner), watch_(watch) {}

void ScoreSubscriber::Subscribe() {
  ScoreCard* card = ScoreCard::Current();
  if (card == nullptr || IsNil(inner_)) {
    return;
  }
  // Listed once, however often the subscriber is (re)read.
  card->Unwatch(*this);
  (card->*watch_)(*this);
}

void ScoreSubscriber::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  // A broken stream may leave the inner component unread, so nothing is listed then.
  if (!in.Broken()) {
    Subscribe();
  }
}

Object* ScoreSubscriber::Clone() const {
  POSTCONDITION(false);
  return NILOBJECT;
}

// The inner component is still to be read here, so this constructor only chooses the list and
// leaves subscribing to ReadFrom.
SubscribeScore::SubscribeScore(StreamableInit init) : ScoreSubscriber(init, &ScoreCard::WatchScore) {}
SubscribeScore::SubscribeScore(GameComponent* inner) : ScoreSubscriber(inner, &ScoreCard::WatchScore) { Subscribe(); }
SubscribeScore::~SubscribeScore() { Unwatch(*this); }

SubscribeLife::SubscribeLife(StreamableInit init) : ScoreSubscriber(init, &ScoreCard::WatchLives) {}
SubscribeLife::SubscribeLife(GameComponent* inner) : ScoreSubscriber(inner, &ScoreCard::WatchLives) { Subscribe(); }
SubscribeLife::~SubscribeLife() { Unwatch(*this); }

SubscribeBM::SubscribeBM(StreamableInit init) : ScoreSubscriber(init, &ScoreCard::WatchBM) {}
SubscribeBM::SubscribeBM(GameComponent* inner) : ScoreSubscriber(inner, &ScoreCard::WatchBM) { Subscribe(); }
SubscribeBM::~SubscribeBM() { DropBMBT(); }

SubscribeBT::SubscribeBT(StreamableInit init) : ScoreSubscriber(init, &ScoreCard::WatchBT) {}
SubscribeBT::SubscribeBT(GameComponent* inner) : ScoreSubscriber(inner, &ScoreCard::WatchBT) { Subscribe(); }
SubscribeBT::~SubscribeBT() { DropBMBT(); }

REGISTER_STREAMABLE(SubscribeScore);
REGISTER_STREAMABLE(SubscribeLife);
REGISTER_STREAMABLE(SubscribeBM);
REGISTER_STREAMABLE(SubscribeBT);
