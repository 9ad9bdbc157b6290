/*
 * Drives the machine's interrupt controllers, timer, ports and device list, and checks what is
 * delivered and in which order. The fixture installs handlers that append their vector number to a
 * shared list. Tests raise lines or move the virtual clock, let the machine deliver at a poll, a
 * wait or sti, and compare the list. Time moves only when a test sets it or waits, so the cycle
 * counts are exact.
 */
#include "platform/machine.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/audio_sink.h"
#include "platform/pic.h"
#include "platform/pit.h"
#include "platform/ports.h"

namespace platform {
namespace {

// Global because the handlers are plain functions without a context argument; the fixture clears
// it for each test.
std::vector<int> delivered;

template <int Vector, bool SendsEoi>
void Record() {
  delivered.push_back(Vector);
  if (!SendsEoi) return;
  // Vectors from 0x70 come from the slave controller. It needs its own end of interrupt besides
  // the master's, because the master also holds its cascade line in service.
  if (Vector >= 0x70) outp(0xA0, 0x20);
  outp(0x20, 0x20);
}

class MachineTest : public ::testing::Test {
 protected:
  MachineTest() {
    delivered.clear();
    for (int irq = 0; irq < 8; ++irq) machine_.SetVector(uint8_t(0x08 + irq), nullptr);
    machine_.SetVector(0x08, &Record<0x08, true>);
    machine_.SetVector(0x09, &Record<0x09, true>);
    machine_.SetVector(0x0B, &Record<0x0B, true>);
    machine_.SetVector(0x0D, &Record<0x0D, true>);
    machine_.SetVector(0x72, &Record<0x72, true>);
  }
  Machine machine_;
};

TEST_F(MachineTest, DeliversInPriorityOrderOnceInterruptsAreEnabled) {
  cli();
  machine_.RaiseIrq(5);
  machine_.RaiseIrq(10);
  machine_.RaiseIrq(3);
  machine_.RaiseIrq(1);
  machine_.Poll();
  EXPECT_TRUE(delivered.empty());
  // Enabling interrupts delivers what is pending by itself; no poll follows.
  sti();
  // The slave's lines rank where it hangs on the master: at line 2.
  EXPECT_EQ(delivered, (std::vector<int>{0x09, 0x72, 0x0B, 0x0D}));
  EXPECT_EQ(machine_.Pic().InService(0) | machine_.Pic().InService(1), 0);
}

TEST_F(MachineTest, MaskedLinesWaitUntilUnmasked) {
  outp(0x21, 0x08);
  machine_.RaiseIrq(3);
  machine_.RaiseIrq(5);
  machine_.Poll();
  EXPECT_EQ(delivered, std::vector<int>{0x0D});
  outp(0x21, 0x00);
  machine_.Poll();
  EXPECT_EQ(delivered, (std::vector<int>{0x0D, 0x0B}));
}

TEST_F(MachineTest, AnUnendedInterruptHoldsBackItsLevelAndLowerOnes) {
  machine_.SetVector(0x0B, &Record<0x0B, false>);
  machine_.RaiseIrq(3);
  machine_.Poll();
  machine_.RaiseIrq(5);
  machine_.RaiseIrq(3);
  machine_.RaiseIrq(1);
  machine_.Poll();
  // Line 1 outranks the level in service; 3 and 5 wait for the end of interrupt.
  EXPECT_EQ(delivered, (std::vector<int>{0x0B, 0x09}));
  machine_.SetVector(0x0B, &Record<0x0B, true>);
  outp(0x20, 0x20);
  machine_.Poll();
  EXPECT_EQ(delivered, (std::vector<int>{0x0B, 0x09, 0x0B, 0x0D}));
}

TEST_F(MachineTest, ChannelZeroFiresEveryPeriodOnTheVirtualClock) {
  // 0x36 selects channel 0 with the low byte first, then the high byte: 0x00 and 0x10 make 0x1000.
  outp(0x43, 0x36);
  outp(0x40, 0x00);
  outp(0x40, 0x10);  // 4096 cycles
  uint64_t start = machine_.Now();
  machine_.SetVirtualTime(start + 4095);
  machine_.Poll();
  EXPECT_TRUE(delivered.empty());
  machine_.SetVirtualTime(start + 4096);
  machine_.Poll();
  EXPECT_EQ(delivered.size(), 1u);
  // Steps of less than a period add up.
  for (int i = 0; i < 4; ++i) {
    // Four half periods make two whole ones, which brings the count from 1 to 3.
    machine_.SetVirtualTime(machine_.Now() + 2048);
    machine_.Poll();
  }
  EXPECT_EQ(delivered.size(), 3u);
  EXPECT_EQ(machine_.TimerInterrupts(), 3u);
}

TEST_F(MachineTest, WaitingAdvancesExactlyToTheNextTick) {
  uint64_t period = machine_.Pit().Period();
  EXPECT_EQ(period, 65536u);  // the BIOS's 18.2 Hz
  for (uint64_t n = 1; n <= 3; ++n) {
    machine_.WaitForEvent();
    EXPECT_EQ(machine_.Now(), n * period);
    EXPECT_EQ(machine_.TimerInterrupts(), n);
  }
}

TEST_F(MachineTest, WithoutAFrontEndSamplesAreCounted) {
  const uint8_t samples[5] = {128, 129, 130, 131, 132};
  machine_.Audio().PlaySamples(samples, 5, 22050);
  machine_.Audio().PlaySamples(samples, 3, 22050);
  // 5 + 3 samples; the cast to a reference throws if the sink is of another type.
  EXPECT_EQ(dynamic_cast<CountingAudioSink&>(machine_.Audio()).Samples(), 8u);
}

TEST_F(MachineTest, WordPortsAreTwoBytePortsInARow) {
  std::vector<PortAccess> log;
  machine_.TracePorts(&log);
  // The low byte 0x02 goes to 0x3C4 and the high byte 0x0F to 0x3C5; the read takes them in the
  // same order.
  outpw(0x3C4, 0x0F02);
  EXPECT_EQ(inpw(0x3C4), 0x0F02);
  machine_.TracePorts(nullptr);
  EXPECT_EQ(log, (std::vector<PortAccess>{
                     {0x3C4, 0x02, true}, {0x3C5, 0x0F, true}, {0x3C4, 0x02, false}, {0x3C5, 0x0F, false}}));
}

// A device added later joins the port map and the event order.
class Beeper : public Device {
 public:
  Beeper(Machine& machine, uint64_t at) : Device(machine), at_(at) {}
  void Out(uint16_t, uint8_t value) override { last = value; }
  uint64_t NextEventTime() const override { return at_; }
  void AdvanceTo(uint64_t time) override {
    if (time < at_) return;
    // Makes the event fire once; a time left in the past would stay due.
    at_ = kNever;
    machine_.RaiseIrq(5);
  }
  uint8_t last = 0;

 private:
  uint64_t at_;
};

TEST_F(MachineTest, AddedDevicesTakePortsAndRaiseInterruptsInTimeOrder) {
  // Due ten cycles before the first timer tick at 65536.
  Beeper& beeper = machine_.AddDevice<Beeper>(uint64_t(65536 - 10));
  machine_.MapPorts(0x220, 0x22F, beeper);
  outp(0x22C, 0xD1);
  EXPECT_EQ(beeper.last, 0xD1);
  EXPECT_EQ(machine_.FindDevice<Beeper>(), &beeper);
  machine_.WaitForEvent();
  // Its interrupt fell due before the timer's, so it came first although
  // line 5 ranks below line 0.
  EXPECT_EQ(delivered, (std::vector<int>{0x0D, 0x08}));
}

}  // namespace
}  // namespace platform
