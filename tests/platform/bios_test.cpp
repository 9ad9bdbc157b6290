/*
 * Exercises the BIOS video, keyboard and timer services, the data area they share and the DOS
 * memory blocks handed out through DPMI, all against a live machine. The fixture builds the
 * machine and gets a selector for the BIOS data segment. Tests then call a service handler
 * directly with a register set, or peek and poke the data area to see what the services read and
 * leave there. Key bytes enter through the keyboard controller and become BIOS keys when the
 * machine polls or a read waits.
 */
#include "platform/bios.h"

#include <gtest/gtest.h>

#include "platform/dpmi.h"
#include "platform/far_memory.h"
#include "platform/keyboard_controller.h"
#include "platform/machine.h"
#include "platform/memory.h"
#include "platform/scan_codes.h"
#include "platform/vga.h"

namespace platform {
namespace {

class BiosTest : public ::testing::Test {
 protected:
  // The body runs after machine_ is built and data_ has its zero, so the selector written here is
  // not overwritten by the member initialiser.
  BiosTest() { DpmiSegmentToDescriptor(bios::kDataSegment, data_); }
  Registers Call(void (*service)(Registers&), uint16_t ax, uint16_t bx = 0, uint16_t dx = 0) {
    Registers regs;
    regs.ax = ax;
    regs.bx = bx;
    regs.dx = dx;
    service(regs);
    return regs;
  }
  Machine machine_;
  uint16_t data_ = 0;
};

TEST_F(BiosTest, VideoServices) {
  // AH picks the service: 0Fh reports the mode in AL, the columns in AH and the page in BH.
  // Setting mode 13h below also puts the page back to 0.
  Registers mode = Call(Int10h, 0x0F00);
  EXPECT_EQ(mode.al(), 0x03);
  EXPECT_EQ(mode.ah(), 80);
  Call(Int10h, 0x0501);
  EXPECT_EQ(Call(Int10h, 0x0F00).bh(), 1);
  Call(Int10h, 0x0013);
  mode = Call(Int10h, 0x0F00);
  EXPECT_EQ(mode.al(), 0x13);
  EXPECT_EQ(mode.bh(), 0);
  // A mode written straight into the data area is what the BIOS reports.
  PokeByte(data_, bios::kVideoMode, 0x41);
  EXPECT_EQ(Call(Int10h, 0x0F00).al(), 0x41);
  Registers combination = Call(Int10h, 0x1A00);
  EXPECT_EQ(combination.al(), 0x1A);
  EXPECT_EQ(combination.bl(), 0x08);
  // BL = 0 means DL carries the row count; the data area keeps rows minus one, so 30 is stored as
  // 29.
  Call(Int10h, 0x1123, 0x0000, 30);
  EXPECT_EQ(PeekByte(data_, bios::kTextRows), 29);
}

TEST_F(BiosTest, KeyboardBufferFillsFromTheKeyboardAndDrainsThroughInt16h) {
  // a, shift+a, grey left, released keys give nothing.
  for (int32_t byte : {scan::kA, scan::Break(scan::kA), scan::kLeftShift, scan::kA, scan::Break(scan::kA),
                       scan::Break(scan::kLeftShift), scan::kExtendedPrefix, scan::kLeft, scan::kExtendedPrefix,
                       scan::Break(scan::kLeft)})
    machine_.Keyboard().Feed(uint8_t(byte));
  machine_.Poll();
  std::vector<uint16_t> keys;
  for (;;) {
    // Peeking sets the zero flag on an empty buffer and leaves a waiting key in place. It has to
    // come first, because a plain read would wait once the buffer is drained.
    Registers peek = Call(Int16h, 0x0100);
    if (peek.zero) break;
    Registers read = Call(Int16h, 0x0000);
    EXPECT_EQ(read.ax, peek.ax);
    keys.push_back(read.ax);
  }
  // Each word is the scan code over the character.
  EXPECT_EQ(keys, (std::vector<uint16_t>{scan::kA << 8 | 'a', scan::kA << 8 | 'A', scan::kLeft << 8}));
}

TEST_F(BiosTest, ReadingWaitsForAKey) {
  machine_.Keyboard().Feed(scan::kEnter);
  // The byte is delivered only at a safe point: the read waits for it.
  EXPECT_EQ(Call(Int16h, 0x1000).ax, scan::kEnter << 8 | '\r');
}

TEST_F(BiosTest, AFullBufferLosesKeys) {
  // Twenty presses without a release, each worth one key, so five must be lost.
  for (int i = 0; i < 20; ++i) machine_.Keyboard().Feed(scan::kSpace);
  machine_.Poll();
  int count = 0;
  while (!Call(Int16h, 0x0100).zero) {
    Call(Int16h, 0x0000);
    ++count;
  }
  EXPECT_EQ(count, 15);  // 16 words, one always free
}

TEST_F(BiosTest, TimerCountsTheTimeOfDayAndRollsOverAtMidnight) {
  // Two ticks short of midnight: the first event reaches kDayTicks - 1, the second wraps to 0 and
  // sets the midnight flag.
  PokeDword(data_, bios::kTimeOfDay, bios::kDayTicks - 2);
  machine_.WaitForEvent();
  EXPECT_EQ(PeekDword(data_, bios::kTimeOfDay), bios::kDayTicks - 1);
  EXPECT_EQ(PeekByte(data_, bios::kMidnight), 0);
  machine_.WaitForEvent();
  EXPECT_EQ(PeekDword(data_, bios::kTimeOfDay), 0u);
  EXPECT_EQ(PeekByte(data_, bios::kMidnight), 1);
}

TEST_F(BiosTest, DosMemoryBlocksAreFirstFitAndReusable) {
  uint16_t segA, selA, segB, selB, segC, selC;
  ASSERT_TRUE(DpmiAllocateDosMemory(0x100, segA, selA));
  ASSERT_TRUE(DpmiAllocateDosMemory(0x100, segB, selB));
  EXPECT_EQ(segB, segA + 0x100);
  // 0x100 paragraphs are 0x1000 bytes, so 0xFFF is the last offset in the block.
  PokeByte(selB, 0xFFF, 0x5A);
  EXPECT_EQ(*machine_.Memory().Linear((uint32_t(segB) << 4) + 0xFFF, 1), 0x5A);
  ASSERT_TRUE(DpmiFreeDosMemory(selA));
  EXPECT_FALSE(DpmiFreeDosMemory(selA));
  // 0x80 paragraphs fit the 0x100 hole that the first block left, so the new block starts at segA.
  ASSERT_TRUE(DpmiAllocateDosMemory(0x80, segC, selC));
  EXPECT_EQ(segC, segA);
  uint16_t seg, sel;
  // 0xA000 paragraphs are 640 KB, the whole of conventional memory.
  EXPECT_FALSE(DpmiAllocateDosMemory(0xA000, seg, sel));
  // The same segment always gives the same selector.
  uint16_t s1, s2;
  DpmiSegmentToDescriptor(0xB800, s1);
  DpmiSegmentToDescriptor(0xB800, s2);
  EXPECT_EQ(s1, s2);
}

TEST_F(BiosTest, OffsetsPastTheSegmentLimitFault) {
  // Four bytes from 0xFFFE would end at 0x10001, past a 64 KB segment. The death test runs the
  // access in a child process, so the test itself goes on.
  EXPECT_DEATH(PeekDword(data_, 0xFFFE), "protection fault");
  EXPECT_DEATH(PeekByte(0x1234, 0), "protection fault");
}

}  // namespace
}  // namespace platform
