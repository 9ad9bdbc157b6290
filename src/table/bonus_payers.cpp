#include "table/bonus_payers.h"

#include <cstddef>
#include <cstring>

#include "foundation/factory.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "kernel/score_card.h"

namespace {

bool Named(const PlayEventType& event, const char* name) {
  return event.event == MessageCode::PlayNamed && std::strcmp(event.name.Text(), name) == 0;
}

}  // namespace

void BonusPayer::BroadcastRun() {
  BroadcastPkt packet(MessageCode::ValueChanged, &run, sizeof run);
  Deliver(*this, packet);
}

void BonusPayer::PlayOnSelf(const char* name) {
  PlayPkt packet(MessageCode::PlayNamed, name);
  Deliver(*this, packet);
}

void BonusPayer::OnTimer(TimerEvent* event) {
  if (countdown <= 0) {
    return;
  }
  countdown -= static_cast<int32_t>(event->ticks);
  if (countdown >= 1) {
    return;
  }
  if (run.remaining > 0) {
    run.remaining -= kStep;
    run.displayed += kStep;
    ScoreCard::Current()->AddScore(kStep);
    BroadcastRun();
    PlayOnSelf("Beep");
  }
  if (run.remaining <= 0) {
    countdown = -1;
    PlayOnSelf("Stop");
    return;
  }
  // A packet of several ticks must not stop the transfer with bonus left:
  // the next hundred follows on the next tick at the latest.
  countdown = countdown + 1 < 1 ? 1 : countdown + 1;
}

PopupBonus::PopupBonus(GameComponent* inner) : BonusPayer(inner) { AddOwnMask(kCommandKind | kTimerKind); }

PopupBonus::~PopupBonus() {
  if (showing != 0) {
    --PauseCount();
  }
}

void PopupBonus::OnCommand(CommandEvent* event) {
  if (event->command != MessageCode::BallDrained) {
    return;
  }
  ScoreCard& card = *ScoreCard::Current();
  if (event->value != 1) {
    if (showing != 0) {
      showing = 0;
      --PauseCount();
    }
    return;
  }
  const int32_t hitTerm = (card.Hits() / 50) * 100;
  if (hitTerm <= 0 || card.BT() <= 0 || card.BM() <= 0) {
    return;
  }
  run.hitTerm = hitTerm;
  run.bt = card.BT();
  run.bm = card.BM();
  run.remaining = card.TakeBonus();
  run.displayed = card.Score();
  // A second bonus while one shows keeps the play field held once.
  if (showing == 0) {
    showing = 1;
    ++PauseCount();
  }
  PlayOnSelf("Begin");
  BroadcastRun();
  countdown = kWait;
}

ComputeBonus::ComputeBonus(GameComponent* inner) : BonusPayer(inner) { AddOwnMask(kPlayKind | kTimerKind); }

void ComputeBonus::OnPlay(PlayEventType* event) {
  // The tools read stages without a game, and so without a card.
  ScoreCard* card = ScoreCard::Current();
  if (card == nullptr) return;
  if (Named(*event, "Start")) {
    run.remaining = card->Score();
    card->Restore();
    run.displayed = card->Score();
    BroadcastRun();
  } else if (Named(*event, "Calculate")) {
    if (run.remaining <= 0) {
      PlayOnSelf("Stop");
    } else {
      countdown = kWait;
    }
  }
}

REGISTER_STREAMABLE(PopupBonus);
REGISTER_STREAMABLE(ComputeBonus);
