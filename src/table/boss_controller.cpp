#include "table/boss_controller.h"

#include "foundation/factory.h"
#include "kernel/looking_glass.h"
#include "kernel/packets.h"
#include "table/play_script.h"

REGISTER_STREAMABLE(BossController);

BossController::BossController(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kNotifyKind | kTimerKind); }

void BossController::OnNotify(NotifyEvent* event) {
  if (event->code != MessageCode::HalfEnded || --pending > 0) return;
  pending = 2;
  speedStep = 6;
  countdown = 0;
  step = &BossController::Speeding;
}

void BossController::OnTimer(TimerEvent* event) {
  if (step == nullptr) return;
  countdown -= static_cast<int32_t>(event->ticks);
  if (countdown < 1) (this->*step)();
}

void BossController::SetSpeed(double ratio) {
  CommandPkt speed(MessageCode::SetTimeRatio, ratio);
  Handle(speed);
}

void BossController::Speeding() {
  if (speedStep == 0) {
    speedStep = -1;
    // Lets the looping animation run to its end.
    PlayPkt finish(MessageCode::FinishLoop, "");
    Handle(finish);
    countdown = finish.event.answer;
    step = &BossController::Splitting;
    return;
  }
  --speedStep;
  SetSpeed(kSpeeds[speedStep]);
  countdown += kStepTicks;
}

void BossController::Splitting() {
  SetSpeed(1.0);
  countdown = PlayScript(*this, "Split");
  step = &BossController::Restarting;
}

void BossController::Restarting() {
  PlayScript(*this, "Start");
  step = nullptr;
  NotifyPkt back(MessageCode::HalvesReturn, this);
  Post(back);
}
