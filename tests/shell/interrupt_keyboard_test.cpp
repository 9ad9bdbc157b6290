#include "shell/interrupt_keyboard.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/bios.h"
#include "platform/keyboard_controller.h"
#include "platform/machine.h"
#include "platform/pic.h"

namespace shell {
namespace {

using platform::Machine;

class KeyboardTest : public ::testing::Test {
 protected:
  void Type(const std::vector<uint8_t>& bytes) {
    for (uint8_t byte : bytes) machine.Keyboard().Feed(byte);
    machine.Poll();
  }
  std::vector<std::pair<uint32_t, uint32_t>> Drain(InterruptKeyboard& keyboard) {
    std::vector<std::pair<uint32_t, uint32_t>> events;
    while (keyboard.HasKey()) {
      KeyEvent event{99, 99};
      keyboard.GetKey(event);
      events.emplace_back(event.key, event.pressed);
    }
    return events;
  }
  bool BiosHasKey() {
    platform::Registers regs;
    regs.ah() = 0x01;
    platform::Int16h(regs);
    return !regs.zero;
  }

  Machine machine;
};

TEST_F(KeyboardTest, TurnsScanCodesIntoEvents) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    std::vector<std::pair<uint32_t, uint32_t>> events;
  };
  const Case cases[] = {
      {"press and release", {0x1E, 0x9E}, {{0x1E, 1}, {0x1E, 0}}},
      {"typematic repeat", {0x1E, 0x1E, 0x1E, 0x9E}, {{0x1E, 1}, {0x1E, 1}, {0x1E, 1}, {0x1E, 0}}},
      {"grey up is keypad up", {0xE0, 0x48, 0xE0, 0xC8}, {{0x48, 1}, {0x48, 0}}},
      {"right ctrl is left ctrl", {0xE0, 0x1D, 0x1D}, {{0x1D, 1}, {0x1D, 1}}},
  };
  InterruptKeyboard keyboard;
  for (const Case& c : cases) {
    uint32_t acknowledged = machine.Keyboard().Acknowledgements();
    Type(c.bytes);
    EXPECT_EQ(Drain(keyboard), c.events) << c.what;
    // Every byte, the prefix too, is acknowledged and its interrupt ended.
    EXPECT_EQ(machine.Keyboard().Acknowledgements() - acknowledged, c.bytes.size()) << c.what;
    EXPECT_EQ(machine.Pic().InService(0), 0) << c.what;
  }
  EXPECT_FALSE(BiosHasKey());
}

TEST_F(KeyboardTest, AFullRingHolds31EntriesAndDropsTheRest) {
  InterruptKeyboard keyboard;
  std::vector<uint8_t> bytes;
  for (uint8_t code = 0x02; code < 0x02 + 40; ++code) bytes.push_back(code);
  Type(bytes);
  auto events = Drain(keyboard);
  ASSERT_EQ(events.size(), 31u);
  for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i], std::make_pair(uint32_t(0x02 + i), 1u));
  // Room again once the main loop has read.
  Type({0x10, 0x90});
  EXPECT_EQ(Drain(keyboard), (std::vector<std::pair<uint32_t, uint32_t>>{{0x10, 1}, {0x10, 0}}));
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
    Type({0x1E, 0x9E});
    EXPECT_FALSE(BiosHasKey());
  }
  EXPECT_EQ(machine.GetVector(9), &platform::BiosKeyboardHandler);
  Type({0x1E, 0x9E});
  platform::Registers regs;
  regs.ah() = 0x00;
  platform::Int16h(regs);
  EXPECT_EQ(regs.ax, 0x1E61);  // scan code 1Eh, 'a'
}

}  // namespace
}  // namespace shell
