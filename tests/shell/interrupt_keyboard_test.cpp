/*
 * Feeds raw scan codes to the emulated keyboard controller and checks which events the interrupt
 * keyboard makes of them. The bytes pass through the keyboard interrupt into a ring, and HasKey
 * and GetKey take them out again. The keyboard object holds the interrupt for as long as it lives,
 * so a test creates it before typing.
 */
#include "shell/interrupt_keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bios.h"
#include "platform/keyboard_controller.h"
#include "platform/machine.h"
#include "platform/pic.h"
#include "platform/scan_codes.h"

namespace shell {
namespace {

using platform::Machine;
using namespace scan;

class KeyboardTest : public ::testing::Test {
 protected:
  void Type(const std::vector<uint8_t>& bytes) {
    for (uint8_t byte : bytes) machine_.Keyboard().Feed(byte);
    machine_.Poll();
  }
  std::vector<std::pair<uint32_t, uint32_t>> Drain(InterruptKeyboard& keyboard) {
    std::vector<std::pair<uint32_t, uint32_t>> events;
    while (keyboard.HasKey()) {
      // The 99s stand for no real event, since pressed is otherwise 0 or 1: a GetKey that left the
      // event alone would show up as {99, 99}.
      KeyEvent event{99, 99};
      keyboard.GetKey(event);
      events.emplace_back(event.key, event.pressed);
    }
    return events;
  }
  bool BiosHasKey() {
    platform::Registers regs;
    // Function 01h only looks: the zero flag is set when the BIOS buffer is empty, and a waiting
    // key stays there.
    regs.ah() = 0x01;
    platform::Int16h(regs);
    return !regs.zero;
  }

  Machine machine_;
};

TEST_F(KeyboardTest, TurnsScanCodesIntoEvents) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<std::pair<uint32_t, uint32_t>> events;
  };
  const Case cases[] = {
      {"press and release", {kA, Break(kA)}, {{kA, 1}, {kA, 0}}},
      {"typematic repeat", {kA, kA, kA, Break(kA)}, {{kA, 1}, {kA, 1}, {kA, 1}, {kA, 0}}},
      {"grey up is keypad up", {kExtendedPrefix, kUp, kExtendedPrefix, Break(kUp)}, {{kKp8, 1}, {kKp8, 0}}},
      {"right ctrl is left ctrl", {kExtendedPrefix, kCtrl, kCtrl}, {{kCtrl, 1}, {kCtrl, 1}}},
  };
  // One keyboard serves all the cases, so a prefix left pending by one would spoil the next.
  InterruptKeyboard keyboard;
  for (const Case& c : cases) {
    uint32_t acknowledged = machine_.Keyboard().Acknowledgements();
    Type(c.bytes);
    EXPECT_EQ(Drain(keyboard), c.events) << c.what;
    // Every byte, the prefix too, is acknowledged and its interrupt ended.
    EXPECT_EQ(machine_.Keyboard().Acknowledgements() - acknowledged, c.bytes.size()) << c.what;
    EXPECT_EQ(machine_.Pic().InService(0), 0) << c.what;
  }
  EXPECT_FALSE(BiosHasKey());
}

TEST_F(KeyboardTest, AFullRingHolds31EntriesAndDropsTheRest) {
  InterruptKeyboard keyboard;
  std::vector<uint8_t> bytes;
  // Forty different make codes, so the comparison shows that the oldest 31 stay in order and the
  // last 9 are lost.
  for (int32_t code = k1; code < k1 + 40; ++code) bytes.push_back(uint8_t(code));
  Type(bytes);
  auto events = Drain(keyboard);
  ASSERT_EQ(events.size(), 31u);
  for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i], std::make_pair(uint32_t(k1 + i), 1u));
  // Room again once the main loop has read.
  Type({kQ, Break(kQ)});
  EXPECT_EQ(Drain(keyboard), (std::vector<std::pair<uint32_t, uint32_t>>{{kQ, 1}, {kQ, 0}}));
}

TEST_F(KeyboardTest, GetKeyOnAnEmptyRingChangesNothing) {
  InterruptKeyboard keyboard;
  KeyEvent event{7, 8};
  keyboard.GetKey(event);
  EXPECT_EQ(event.key, 7u);
  EXPECT_EQ(event.pressed, 8u);
}

TEST_F(KeyboardTest, KeysGoToTheBiosAgainAfterDestruction) {
  {
    InterruptKeyboard keyboard;
    Type({kA, Break(kA)});
    EXPECT_FALSE(BiosHasKey());
  }
  EXPECT_EQ(machine_.GetVector(9), &platform::BiosKeyboardHandler);
  Type({kA, Break(kA)});
  platform::Registers regs;
  // Function 00h waits for a key, so the typing has to come first. It answers the scan code in the
  // high byte and the character in the low one.
  regs.ah() = 0x00;
  platform::Int16h(regs);
  EXPECT_EQ(regs.ax, kA << 8 | 'a');
}

}  // namespace
}  // namespace shell
