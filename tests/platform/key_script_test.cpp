#include "platform/key_script.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/key_names.h"
#include "platform/scan_codes.h"

namespace platform {
namespace {

TEST(KeyNamesTest, NamesAndNumbersGiveSet1Codes) {
  struct Case {
    const char* name;
    uint8_t code;
    bool extended;
  };
  const Case cases[] = {
      {"Enter", scan::kEnter, false}, {"enter", scan::kEnter, false}, {"Esc", scan::kEsc, false},
      {"Space", scan::kSpace, false}, {"P", scan::kP, false},         {"p", scan::kP, false},
      {"A", scan::kA, false},         {"Z", scan::kZ, false},         {"1", scan::k1, false},
      {"0", scan::k0, false},         {"F1", scan::kF1, false},       {"F10", scan::kF10, false},
      {"Left", scan::kLeft, true},    {"Up", scan::kUp, true},        {"Down", scan::kDown, true},
      {"RCtrl", scan::kCtrl, true},   {"0x1c", scan::kEnter, false},  {"0X2A", scan::kLeftShift, false},
      {"0xe048", scan::kUp, true},
  };
  for (const Case& c : cases) {
    auto scan = ScanCodeByName(c.name);
    ASSERT_TRUE(scan) << c.name;
    EXPECT_EQ(*scan, (ScanCode{c.code, c.extended})) << c.name;
  }
  for (const char* bad : {"", "Nope", "0x80", "0x", "0x1g", "0xe080", "F11x", "F0", "12"})
    EXPECT_FALSE(ScanCodeByName(bad)) << bad;
}

TEST(KeyScriptTest, ParsesEventsIntoBytes) {
  std::istringstream in(
      "# start the game\n"
      "\n"
      "5 press Enter\n"
      "6 release Enter\n"
      "  10   press   Left  \n"
      "12 release 0xe04b\n");
  std::vector<ScriptedKeys> events;
  std::string error;
  ASSERT_TRUE(ParseKeyScript(in, events, error)) << error;
  ASSERT_EQ(events.size(), 4u);
  EXPECT_EQ(events[0].tick, 5u);
  EXPECT_EQ(events[0].bytes, std::vector<uint8_t>{scan::kEnter});
  EXPECT_EQ(events[1].bytes, std::vector<uint8_t>{scan::Break(scan::kEnter)});
  EXPECT_EQ(events[2].tick, 10u);
  EXPECT_EQ(events[2].bytes, (std::vector<uint8_t>{scan::kExtendedPrefix, scan::kLeft}));
  EXPECT_EQ(events[3].bytes, (std::vector<uint8_t>{scan::kExtendedPrefix, scan::Break(scan::kLeft)}));
}

TEST(KeyScriptTest, NamesTheFirstBadLine) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"1 press Enter\nx press Enter\n", "line 2: \"x\" is not a tick number"},
      {"1 push Enter\n", "line 1: expected press or release after the tick"},
      {"1 press\n", "line 1: no key named"},
      {"1 press Warp\n", "line 1: unknown key \"Warp\""},
      {"1 press P now\n", "line 1: unexpected \"now\" after the key"},
      {"5 press P\n4 release P\n", "line 2: tick 4 comes before an earlier line's"},
      {"-1 press P\n", "line 1: \"-1\" is not a tick number"},
  };
  for (const Case& c : cases) {
    std::istringstream in(c.text);
    std::vector<ScriptedKeys> events;
    std::string error;
    EXPECT_FALSE(ParseKeyScript(in, events, error)) << c.text;
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace platform
