/*
 * Steps through a timed sequence: step_ points to the method to run next, OnTimer calls it once
 * countdown_ falls below 1, and the method sets the next wait and step. A null step_ means idle.
 */
#include "table/boss_controller.h"

#include "foundation/factory.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "table/play_script.h"

REGISTER_STREAMABLE(BossController);

BossController::BossController(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kNotifyKind | kTimerKind); }

void BossController::OnNotify(NotifyEvent* event) {
  // Only HalfEnded reaches the decrement, so the second such report starts the sequence.
  if (event->code != MessageCode::HalfEnded || --pending_ > 0) return;
  pending_ = 2;
  speedStep_ = 6;
  countdown_ = 0;
  step_ = &BossController::Speeding;
}

void BossController::OnTimer(TimerEvent* event) {
  if (step_ == nullptr) return;
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ < 1) (this->*step_)();
}

void BossController::SetSpeed(double ratio) {
  CommandPkt speed(MessageCode::SetTimeRatio, ratio);
  Handle(speed);
}

void BossController::Speeding() {
  if (speedStep_ == 0) {
    speedStep_ = -1;
    // Lets the looping animation run to its end.
    PlayPkt finish(MessageCode::FinishLoop, "");
    Handle(finish);
    countdown_ = finish.event.answer;
    step_ = &BossController::Splitting;
    return;
  }
  // Walks kSpeeds from the back: 1.8, 2.9, 1.8, 1.0, 0.66, 0.33.
  --speedStep_;
  SetSpeed(kSpeeds[speedStep_]);
  // Adding keeps late ticks in account: from -2 the next wait is 73.
  countdown_ += kStepTicks;
}

void BossController::Splitting() {
  SetSpeed(1.0);
  countdown_ = PlayScript(*this, "Split");
  step_ = &BossController::Restarting;
}

void BossController::Restarting() {
  PlayScript(*this, "Start");
  step_ = nullptr;
  NotifyPkt back(MessageCode::HalvesReturn, this);
  Post(back);
}
