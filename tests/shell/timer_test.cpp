#include "shell/timer.h"

#include <gtest/gtest.h>

#include "platform/bios.h"
#include "platform/far_memory.h"
#include "platform/machine.h"
#include "platform/memory.h"
#include "platform/pic.h"
#include "platform/pit.h"

namespace shell {
namespace {

using platform::Machine;
using platform::PortAccess;

uint32_t BiosTimeOfDay() {
  uint16_t selector = Machine::Current().Memory().SegmentToSelector(platform::bios::kDataSegment);
  return platform::PeekDword(selector, platform::bios::kTimeOfDay);
}

int callbacks;
void CountCallback() { ++callbacks; }

class TimerTest : public ::testing::Test {
 protected:
  Machine machine_;
};

TEST_F(TimerTest, ProgramsChannelZeroAndRestoresTheStandardRate) {
  std::vector<PortAccess> ports;
  machine_.TracePorts(&ports);
  auto timer = std::make_unique<VerticalNonDisplayTimer>();
  EXPECT_EQ(ports, (std::vector<PortAccess>{{0x43, 0x36, true}, {0x40, 0x6F, true}, {0x40, 0x4E, true}}));
  EXPECT_EQ(machine_.Pit().Period(), 20079u);
  EXPECT_NE(machine_.GetVector(8), &platform::BiosTimerHandler);

  ports.clear();
  timer.reset();
  EXPECT_EQ(ports, (std::vector<PortAccess>{{0x43, 0x36, true}, {0x40, 0x00, true}, {0x40, 0x00, true}}));
  EXPECT_EQ(machine_.Pit().Period(), 65536u);
  EXPECT_EQ(machine_.GetVector(8), &platform::BiosTimerHandler);
  machine_.TracePorts(nullptr);
}

TEST_F(TimerTest, TicksAt59HzAndFeedsTheBiosClockOneTickIn3_26) {
  VerticalNonDisplayTimer timer;
  uint32_t ticksBefore = timer.TickCount();
  uint32_t biosBefore = BiosTimeOfDay();
  uint64_t start = machine_.Now();
  // 100 seconds of virtual time.
  while (machine_.Now() - start < 100 * platform::kPitHz) machine_.WaitForEvent();
  double seconds = double(machine_.Now() - start) / platform::kPitHz;
  uint32_t ticks = timer.TickCount() - ticksBefore;
  uint32_t biosTicks = BiosTimeOfDay() - biosBefore;
  EXPECT_NEAR(ticks / seconds, 59.42, 0.01);
  EXPECT_NEAR(double(ticks) / biosTicks, 3.26, 0.01);
  EXPECT_NEAR(biosTicks / seconds, 18.2, 0.03);
  // Every tick ended its interrupt, chained or not.
  EXPECT_EQ(machine_.Pic().InService(0), 0);
}

TEST_F(TimerTest, CallsTheCallbackOncePerTickAndSwapsIt) {
  VerticalNonDisplayTimer timer;
  callbacks = 0;
  TimerCallback first = timer.SetCallback(&CountCallback);
  for (int i = 0; i < 10; ++i) machine_.WaitForEvent();
  EXPECT_EQ(callbacks, 10);
  EXPECT_EQ(timer.SetCallback(first), &CountCallback);
  machine_.WaitForEvent();
  EXPECT_EQ(callbacks, 10);
}

// The callback runs with interrupts enabled but before the end of interrupt,
// so a tick that falls due meanwhile waits in the PIC and is counted after.
void SlowCallback() {
  if (callbacks++ > 0) return;
  Machine& m = Machine::Current();
  m.SetVirtualTime(m.NextTimerTick());
  m.Poll();
  EXPECT_EQ(m.Pic().Requests(0) & 1, 1) << "the second tick waits while the first is in service";
}

TEST_F(TimerTest, ATickDuringTheCallbackIsHeldBackAndCountedAfter) {
  VerticalNonDisplayTimer timer;
  callbacks = 0;
  TimerCallback old = timer.SetCallback(&SlowCallback);
  uint32_t before = timer.TickCount();
  machine_.WaitForEvent();
  timer.SetCallback(old);
  // The first tick's callback let the second fall due; it came after the
  // first ended, so both were counted and the PIC ends clear.
  EXPECT_EQ(timer.TickCount() - before, 2u);
  EXPECT_EQ(callbacks, 2);
  EXPECT_EQ(machine_.Pic().InService(0), 0);
}

}  // namespace
}  // namespace shell
