/*
 * Draws three symbols on Enter and rolls reels to them. SlotMachine broadcasts the symbols; a
 * SlotWindow turns the one it takes into a distance, and OnTimer then covers it, calling the
 * current phase after each step: SpeedUp, Run, SlowDown. The phases share counter_, which SpeedUp
 * and Run reload for the phase after them. A stepPeriod_ of 0 means the reel stands.
 */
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
  // Bits 16 to 30 give 0..32767; the low bits of such a generator repeat after short cycles.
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
  // One remainder in five forces three equal symbols; the separate draws below can also match, so
  // the symbols themselves are compared afterwards.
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
  ownMask_ &= ~kKeyPressKind;
}

SlotWindow::SlotWindow(GameComponent* inner, int32_t base, Point step)
    : GameDecorator(inner), base_(base), step_(step) {
  AddOwnMask(kBroadcastKind | kTimerKind);
}

void SlotWindow::OnBroadcast(BroadcastEvent* event) {
  if (event->code != MessageCode::ReelSymbols) return;
  const int32_t symbol = event->TakeInt32();
  const int32_t pixels = kPixelsPerSymbol * (symbol + kSymbolOffset - base_);
  // The odd pixels go into the first step, the rest into steps of 9. With base 0 and symbol 3,
  // pixels is 58 * 35 = 2030, so the first step is -5 and 225 full steps remain. The ramps make 29
  // and 30 of them, which leaves a run of 166.
  step_.y = -(pixels % kStepPixels);
  // A reel sent too short a way would otherwise never leave its running phase.
  runLength_ = std::max(pixels / kStepPixels - (2 * kRampSteps - 1), 1);
  Start();
}

void SlotWindow::Start() {
  counter_ = kRampSteps;
  // Any positive period lets OnTimer through; SpeedUp replaces it before it is added.
  stepPeriod_ = kStartPeriod;
  phase_ = &SlotWindow::SpeedUp;
}

void SlotWindow::OnTimer(TimerEvent* event) {
  if (stepPeriod_ <= 0) return;
  countdown_ -= static_cast<int32_t>(event->ticks);
  if (countdown_ >= 1) return;
  Point movement;
  do {
    movement.x += step_.x;
    movement.y += step_.y;
    (this->*phase_)();
    // Without this exit the loop would go on into SpeedUp with counter_ at 0 and index past the
    // end of its table.
    if (stepPeriod_ == 0) break;
    countdown_ += stepPeriod_;
  } while (countdown_ < 1);
  BroadcastPkt packet(MessageCode::Movement, &movement, sizeof movement);
  Deliver(*this, packet);
}

void SlotWindow::SpeedUp() {
  step_.y = -kStepPixels;
  --counter_;
  stepPeriod_ = kSpeedUpPeriods[kRampSteps - 1 - counter_];
  if (counter_ == 0) {
    phase_ = &SlotWindow::Run;
    counter_ = runLength_;
  }
}

void SlotWindow::Run() {
  if (--counter_ == 0) {
    phase_ = &SlotWindow::SlowDown;
    counter_ = kRampSteps;
  }
}

void SlotWindow::SlowDown() {
  --counter_;
  stepPeriod_ = kSlowDownPeriods[kRampSteps - 1 - counter_];
  if (counter_ == 0) {
    // Replaces the table's last period, so that the reel stands.
    stepPeriod_ = 0;
    phase_ = &SlotWindow::SpeedUp;
    PlayScript(*this, "Done");
  }
}

template <class Self, class IO>
void SlotWindow::Fields(Self& self, IO& io) {
  StreamBase<GameDecorator>(self, io);
  io.Field(self.base_, "base");
  io.Field(self.reserved_, "reserved");
  io.Field(self.step_.x, "stepX");
  io.Field(self.step_.y, "stepY");
}

void SlotWindow::ReadFrom(ObjectInput& in) { Fields(*this, in); }

void SlotWindow::WriteTo(ObjectOutput& out) const { Fields(*this, out); }
