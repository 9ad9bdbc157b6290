#include "table/slot_machine.h"

#include <algorithm>

#include "foundation/factory.h"
#include "foundation/object_io.h"
#include "kernel/packets.h"
#include "kernel/stage_host.h"
#include "platform/scan_codes.h"
#include "table/play_script.h"

REGISTER_STREAMABLE(SlotMachine);
REGISTER_STREAMABLE(SlotWindow);

namespace {

constexpr int32_t kForcedWin = 2;
constexpr int32_t kStartPeriod = 11;
constexpr int32_t kSymbolOffset = 32;

constexpr int32_t kSpeedUpPeriods[SlotWindow::kRampSteps] = {10, 9, 9, 8, 8, 7, 7, 7, 7, 6, 6, 6, 6, 5, 5,
                                                             5,  5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2, 1};
constexpr int32_t kSlowDownPeriods[SlotWindow::kRampSteps] = {1, 2, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 5, 6,
                                                              6, 6, 6, 6, 7, 7, 7, 7, 7, 8, 8, 8, 9, 9, 10};

}  // namespace

int32_t SlotGenerator::Next() {
  state_ = state_ * 1103515245u + 12345u;
  return static_cast<int32_t>((state_ >> 16) & 0x7fff);
}

SlotMachine::SlotMachine(GameComponent* inner) : GameDecorator(inner) { AddOwnMask(kKeyPressKind); }

void SlotMachine::OnKey(KeyEvent* event) {
  if (event->pressed == 0 || event->code != scan::kEnter) return;
  PlayScript(*this, "LaBar");
  // The game's own clock, so that a headless run draws the same every time.
  SlotGenerator draw(StageHost::Current().TickCount());
  draw.Next();
  int32_t symbols[kReels];
  if (draw.Next() % 5 == kForcedWin) {
    const int32_t s = draw.Next() % kSymbols;
    for (int32_t& symbol : symbols) symbol = s;
  } else {
    for (int32_t& symbol : symbols) symbol = draw.Next() % kSymbols;
  }
  PlayScript(*this, symbols[0] == symbols[1] && symbols[1] == symbols[2] ? "Bingo" : "NoDice");
  BroadcastPkt packet(MessageCode::ReelSymbols, symbols, sizeof symbols);
  Deliver(*this, packet);
  // One spin per screen.
  ownMask &= ~kKeyPressKind;
}

SlotWindow::SlotWindow(GameComponent* inner, int32_t base, Point step) : GameDecorator(inner), base(base), step(step) {
  AddOwnMask(kBroadcastKind | kTimerKind);
}

void SlotWindow::OnBroadcast(BroadcastEvent* event) {
  if (event->code != MessageCode::ReelSymbols) return;
  const int32_t symbol = event->TakeInt32();
  const int32_t pixels = kPixelsPerSymbol * (symbol + kSymbolOffset - base);
  step.y = -(pixels % kStepPixels);
  // A reel sent too short a way would otherwise never leave its running phase.
  runLength = std::max(pixels / kStepPixels - (2 * kRampSteps - 1), 1);
  Start();
}

void SlotWindow::Start() {
  counter = kRampSteps;
  stepPeriod = kStartPeriod;
  phase = &SlotWindow::SpeedUp;
}

void SlotWindow::OnTimer(TimerEvent* event) {
  if (stepPeriod <= 0) return;
  countdown -= static_cast<int32_t>(event->ticks);
  if (countdown >= 1) return;
  Point movement;
  do {
    movement.x += step.x;
    movement.y += step.y;
    (this->*phase)();
    if (stepPeriod == 0) break;
    countdown += stepPeriod;
  } while (countdown < 1);
  BroadcastPkt packet(MessageCode::Movement, &movement, sizeof movement);
  Deliver(*this, packet);
}

void SlotWindow::SpeedUp() {
  step.y = -kStepPixels;
  --counter;
  stepPeriod = kSpeedUpPeriods[kRampSteps - 1 - counter];
  if (counter == 0) {
    phase = &SlotWindow::Run;
    counter = runLength;
  }
}

void SlotWindow::Run() {
  if (--counter == 0) {
    phase = &SlotWindow::SlowDown;
    counter = kRampSteps;
  }
}

void SlotWindow::SlowDown() {
  --counter;
  stepPeriod = kSlowDownPeriods[kRampSteps - 1 - counter];
  if (counter == 0) {
    stepPeriod = 0;
    phase = &SlotWindow::SpeedUp;
    PlayScript(*this, "Done");
  }
}

void SlotWindow::ReadFrom(ObjectInput& in) {
  GameDecorator::ReadFrom(in);
  in.Field(base, "base");
  in.Field(reserved, "reserved");
  in.Field(step.x, "stepX");
  in.Field(step.y, "stepY");
}

void SlotWindow::WriteTo(ObjectOutput& out) const {
  GameDecorator::WriteTo(out);
  out.Field(base, "base");
  out.Field(reserved, "reserved");
  out.Field(step.x, "stepX");
  out.Field(step.y, "stepY");
}
