/*
 * Moves a bonus into the score card in steps of a hundred. A command (PopupBonus) or a named
 * script (ComputeBonus) fills run_ and arms countdown_; the shared OnTimer then pays until
 * run_.remaining is used up. Both classes send run_ to themselves as a broadcast and play "Beep"
 * and "Stop" on themselves, so what they wrap can follow along.
 */
#include "table/bonus_payers.h"

#include <cstddef>
#include <cstring>

#include "foundation/factory.h"
#include "kernel/game_state.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"

namespace {

bool Named(const PlayEventType& event, const char* name) {
  return event.event == MessageCode::PlayNamed && std::strcmp(event.name.Text(), name) == 0;
}

}  // namespace

void BonusPayer::BroadcastRun() {
  BroadcastPkt packet(MessageCode::ValueChanged, &run_, sizeof run_);
  Deliver(*this, packet);
}

void BonusPayer::PlayOnSelf(const char* name) {
  PlayPkt packet(MessageCode::PlayNamed, name);
  Deliver(*this, packet);
}

void BonusPayer::OnTimer(TimerEvent* event) {
  // Zero or below means idle, so ticks do nothing until a derived class sets kWait.
  if (countdown_ <= 0) {
    return;
  }
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ >= 1) {
    return;
  }
  if (run_.remaining > 0) {
    // Steps are whole hundreds, so the end test below is <= 0 rather than an exact match with
    // zero.
    run_.remaining -= kStep;
    run_.displayed += kStep;
    ScoreCard::Current()->AddScore(kStep);
    BroadcastRun();
    PlayOnSelf("Beep");
  }
  if (run_.remaining <= 0) {
    countdown_ = -1;
    PlayOnSelf("Stop");
    return;
  }
  // A packet of several ticks must not stop the transfer with bonus left:
  // the next hundred follows on the next tick at the latest.
  countdown_ = countdown_ + 1 < 1 ? 1 : countdown_ + 1;
}

PopupBonus::PopupBonus(GameComponent* inner) : BonusPayer(inner) { AddOwnMask(kCommandKind | kTimerKind); }

PopupBonus::~PopupBonus() {
  // Gives back the hold if the object goes while showing. A copy starts with showing_ at 0, so it
  // gives back nothing it did not take.
  if (showing_ != 0) {
    --GameState::Current().pauseCount;
  }
}

void PopupBonus::OnCommand(CommandEvent* event) {
  if (event->command != MessageCode::BallDrained) {
    return;
  }
  ScoreCard& card = *ScoreCard::Current();
  // Any value but 1 only lifts the hold; run_ and countdown_ stay as they are.
  if (event->value != 1) {
    if (showing_ != 0) {
      showing_ = 0;
      --GameState::Current().pauseCount;
    }
    return;
  }
  // Integer division counts full fifties: 149 hits give 200, and fewer than 50 give 0, which means
  // no bonus at all.
  const int32_t hitTerm = (card.Hits() / 50) * 100;
  if (hitTerm <= 0 || card.BT() <= 0 || card.BM() <= 0) {
    return;
  }
  run_.hitTerm = hitTerm;
  run_.bt = card.BT();
  run_.bm = card.BM();
  run_.remaining = card.TakeBonus();
  run_.displayed = card.Score();
  // A second bonus while one shows keeps the play field held once.
  if (showing_ == 0) {
    showing_ = 1;
    ++GameState::Current().pauseCount;
  }
  PlayOnSelf("Begin");
  BroadcastRun();
  countdown_ = kWait;
}

ComputeBonus::ComputeBonus(GameComponent* inner) : BonusPayer(inner) { AddOwnMask(kPlayKind | kTimerKind); }

void ComputeBonus::OnPlay(PlayEventType* event) {
  // The tools read stages without a game, and so without a card.
  ScoreCard* card = ScoreCard::Current();
  if (card == nullptr) return;
  if (Named(*event, "Start")) {
    // The stage's score has to be read before Restore brings the stashed card back; after it,
    // Score() is the total to add to.
    run_.remaining = card->Score();
    card->Restore();
    run_.displayed = card->Score();
    BroadcastRun();
  } else if (Named(*event, "Calculate")) {
    // With nothing earned, "Stop" plays at once instead of after the wait.
    if (run_.remaining <= 0) {
      PlayOnSelf("Stop");
    } else {
      countdown_ = kWait;
    }
  }
}

REGISTER_STREAMABLE(PopupBonus);
REGISTER_STREAMABLE(ComputeBonus);
