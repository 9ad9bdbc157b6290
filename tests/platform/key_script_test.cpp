/*
 * Tests the text form of keyboard input: key names to scan codes and back, scripts parsed into
 * timed bytes, and a recorder that writes such scripts. The names are the base for both
 * directions, so they are checked first. The recorder test then closes the loop by feeding its own
 * output to the parser and comparing the byte streams. A script line is a tick, press or release,
 * and a key; the parser stops at the first bad line with a message naming it.
 */
#include "platform/key_script.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/key_names.h"
#include "platform/scan_codes.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

TEST(KeyNamesTest, NamesAndNumbersGiveSet1Codes) {
  struct Case {
    const char* name;
    uint8_t code;
    bool extended;
  };
  // A number is a hex scan code, with E0 in the high byte for an extended key: 0xe048 gives code
  // 0x48 with extended set, the same key as Up. 0x80 and 0xe080 fail below because they contain
  // the release bit.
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
    // The result must be checked before it is dereferenced on the next line.
    ASSERT_TRUE(scan) << c.name;
    EXPECT_EQ(*scan, (ScanCode{c.code, c.extended})) << c.name;
  }
  for (const char* bad : {"", "Nope", "0x80", "0x", "0x1g", "0xe080", "F11x", "F0", "12"})
    EXPECT_FALSE(ScanCodeByName(bad)) << bad;
}

TEST(KeyNamesTest, EveryKeysNameGivesTheKeyBack) {
  // Runs through 1 to 0x7F, plain and extended, so a code without a familiar name still needs a
  // spelling that the parser takes back.
  for (int code = 1; code < scan::kReleaseBit; ++code) {
    for (bool extended : {false, true}) {
      const ScanCode key{uint8_t(code), extended};
      EXPECT_EQ(ScanCodeByName(KeyName(key)), key) << KeyName(key);
    }
  }
  EXPECT_EQ(KeyName({scan::kEnter, false}), "Enter");
  EXPECT_EQ(KeyName({scan::kLeft, true}), "Left");
  EXPECT_EQ(KeyName({scan::kQ, false}), "Q");
  EXPECT_EQ(KeyName({scan::kF7, false}), "F7");
}

// What the keyboard got, written and read back, gives the same bytes at the
// same ticks: several keys in one go, grey keys behind their prefix.
TEST(KeyRecorderTest, WritesAScriptThatGivesTheSameBytes) {
  // Three bytes can be two events: the second group presses Left behind its prefix and then
  // releases Enter.
  const std::vector<ScriptedKeys> given = {
      {3, {scan::kEnter}},
      {3, {scan::kExtendedPrefix, scan::kLeft, scan::Break(scan::kEnter)}},
      {70, {scan::kLeftShift, scan::kRightShift, scan::Break(scan::kLeftShift)}},
      {71, {scan::kExtendedPrefix, scan::Break(scan::kLeft), scan::Break(scan::kRightShift)}},
  };
  // Must exist before the recorder opens its file: the relative name is later found under
  // dir.Path().
  TempDir dir;
  {
    // The inner scope destroys the recorder before its file is read back, so its output is
    // complete by then.
    KeyRecorder recorder;
    ASSERT_TRUE(recorder.Open("keys.txt"));
    for (const ScriptedKeys& keys : given) recorder.Record(keys.tick, keys.bytes);
  }
  std::ifstream in(dir.Path() / "keys.txt");
  std::vector<ScriptedKeys> read;
  std::string error;
  ASSERT_TRUE(ParseKeyScript(in, read, error)) << error;
  // The two sides group their bytes differently, so both are flattened to pairs of tick and byte
  // before comparing.
  std::vector<std::pair<uint64_t, uint8_t>> givenBytes, readBytes;
  for (const ScriptedKeys& keys : given)
    for (uint8_t byte : keys.bytes) givenBytes.push_back({keys.tick, byte});
  for (const ScriptedKeys& keys : read)
    for (uint8_t byte : keys.bytes) readBytes.push_back({keys.tick, byte});
  EXPECT_EQ(readBytes, givenBytes);
  // The four groups hold 1 + 2 + 3 + 2 events; a prefix and its key count as one.
  EXPECT_EQ(read.size(), 8u) << "a line per press or release";
  EXPECT_FALSE(KeyRecorder().Open((dir.Path() / "no/such/folder/keys.txt").string()));
}

TEST(KeyScriptTest, ParsesEventsIntoBytes) {
  // Six lines give four events, as the comment and the blank line give none. Extra spaces are
  // ignored, and 0xe04b is Left by number.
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
  // Lines count from 1. Ticks may repeat but not go back, so 4 after 5 fails, and "-1" is refused
  // rather than wrapped to a huge unsigned tick.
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
