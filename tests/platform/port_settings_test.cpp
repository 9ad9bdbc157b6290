/*
 * Checks the settings file: its default text, the parser that skips and reports broken lines, and
 * the writer that changes the sound settings while leaving the rest of the file alone. The parser
 * returns usable settings in every tested case and puts its complaints in a separate list. Loading
 * adds the file name to them and writes the defaults when the file is missing. The file tests use
 * relative names and depend on the temporary folder being the current directory.
 */
#include "platform/port_settings.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/temp_dir.h"

namespace platform {
namespace {

// Dereferences without a check, so pass it only names the key table knows.
ScanCode Key(const char* name) { return *ScanCodeByName(name); }

TEST(PortSettingsTest, TheDefaultFileReadsBackAsTheDefaults) {
  std::vector<std::string> problems;
  const PortSettings settings = ParsePortSettings(DefaultPortSettingsText(), problems);
  // The message is built only when the check fails, so front() is not called on an empty list.
  EXPECT_TRUE(problems.empty()) << problems.front();
  const PortSettings defaults;
  EXPECT_EQ(settings.scaling, defaults.scaling);
  EXPECT_EQ(settings.focusPause, defaults.focusPause);
  EXPECT_EQ(settings.volume, defaults.volume);
  EXPECT_EQ(settings.mute, defaults.mute);
  EXPECT_TRUE(settings.keys.empty());
  // Flippers on the shoulders and triggers, plunger on A, pause on Start.
  const std::pair<int, const char*> pad[] = {{SDL_CONTROLLER_BUTTON_LEFTSHOULDER, "LShift"},
                                             {kLeftTrigger, "LShift"},
                                             {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, "RShift"},
                                             {kRightTrigger, "RShift"},
                                             {SDL_CONTROLLER_BUTTON_A, "Enter"},
                                             {SDL_CONTROLLER_BUTTON_START, "P"},
                                             {SDL_CONTROLLER_BUTTON_BACK, "Esc"},
                                             {SDL_CONTROLLER_BUTTON_DPAD_UP, "Up"},
                                             {SDL_CONTROLLER_BUTTON_DPAD_LEFT, "Left"}};
  for (const auto& [input, key] : pad) {
    // Stops before at(), which would throw for a missing entry. Buttons and triggers share one map
    // keyed by int.
    ASSERT_TRUE(settings.gamepad.count(input)) << key;
    EXPECT_EQ(settings.gamepad.at(input), Key(key)) << key;
  }
}

TEST(PortSettingsTest, BrokenLinesAreReportedWithTheirNumberAndSkipped) {
  const std::string text =
      "# comment\n"
      "[window]\n"
      "scaling = stretch\n"  // 3
      "focus-pause = no\n"
      "[sound]\n"
      "volume = 140\n"  // 6
      "volume = 35\n"
      "loudness = 3\n"  // 8
      "mute\n"          // 9
      "[keys]\n"
      "Z = LShift   # left flipper\n"
      "Slash = RightFlipper\n"  // 12
      "Nokey = P\n"             // 13
      "[colours]\n"             // 14
      "red = 1\n"
      "[gamepad]\n"
      "paddle9 = Enter\n"  // 17
      "x = Space\n";
  std::vector<std::string> problems;
  const PortSettings settings = ParsePortSettings(text, problems);
  const std::vector<std::string> expected = {
      "line 3: scaling is integer or fit, not \"stretch\"; skipped",
      "line 6: volume is 0 to 100, not \"140\"; skipped",
      "line 8: unknown setting \"loudness\" in [sound]; skipped",
      "line 9: expected \"name = value\"; skipped",
      "line 12: \"RightFlipper\" is not a key; skipped",
      "line 13: \"Nokey\" is not a key; skipped",
      "line 14: unknown section [colours]; skipped",
      "line 17: \"paddle9\" is not a gamepad button; skipped",
  };
  EXPECT_EQ(problems, expected);
  // The good lines around them still count.
  EXPECT_EQ(settings.scaling, Scaling::kInteger);
  EXPECT_FALSE(settings.focusPause);
  // 140 is skipped, not clamped to 100, so the valid line after it decides.
  EXPECT_EQ(settings.volume, 35);
  EXPECT_EQ(settings.Remapped(Key("Z")), Key("LShift"));
  // Its line was rejected, so Slash still stands for itself, like a key that was never mentioned.
  EXPECT_EQ(settings.Remapped(Key("Slash")), Key("Slash"));
  EXPECT_EQ(settings.Remapped(Key("Left")), Key("Left"));
  EXPECT_EQ(settings.gamepad.at(SDL_CONTROLLER_BUTTON_X), Key("Space"));
}

TEST(PortSettingsTest, TheFirstRunWritesTheDefaultsAndTheVolumeIsSavedInPlace) {
  TempDir dir;
  std::vector<std::string> problems;
  // The file does not exist yet, so this call creates it.
  LoadPortSettings("jadeflip.ini", problems);
  EXPECT_TRUE(problems.empty());
  ASSERT_TRUE(dir.Exists("jadeflip.ini"));
  std::ifstream first("jadeflip.ini");
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(first), {}), DefaultPortSettingsText());

  // Replaces the file with a hand-edited one that has no mute line and ends in a broken line.
  dir.WriteText("jadeflip.ini", "# mine\n[sound]\nvolume = 100 # loud\n\n[keys]\nZ = LShift\nbogus\n");
  ASSERT_TRUE(SaveSoundSettings("jadeflip.ini", 70, true));
  std::ifstream saved("jadeflip.ini");
  // The volume line is rewritten without its trailing comment and mute is added right below it.
  // The other lines, even the broken one, stay as they were.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(saved), {}),
            "# mine\n[sound]\nvolume = 70\nmute = yes\n\n[keys]\nZ = LShift\nbogus\n");
  const PortSettings settings = LoadPortSettings("jadeflip.ini", problems);
  EXPECT_EQ(settings.volume, 70);
  EXPECT_TRUE(settings.mute);
  EXPECT_EQ(problems, std::vector<std::string>{"jadeflip.ini, line 8: expected \"name = value\"; skipped"});
}

}  // namespace
}  // namespace platform
