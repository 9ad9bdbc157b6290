/*
 * Checks the command-line parser for the game and the setup program: values land in the right
 * fields, bad input gives an exact message, and options of the other program are refused. Tests go
 * through one helper that supplies the program name and reports success or the error text. Tables
 * of cases pair the arguments with the expected message, so a changed wording has to be changed
 * here as well.
 */
#include "platform/options.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Takes the list by value because it inserts the program name that a real argv starts with; the
// cases keep their own lists unchanged.
bool Parse(std::vector<const char*> args, Options& options, std::string& error, Program program = Program::kGame) {
  args.insert(args.begin(), "game");
  return ParseOptions(program, int(args.size()), args.data(), options, error);
}

TEST(OptionsTest, ReadsEveryOption) {
  Options options;
  std::string error;
  // The snapshots are given as tick 30 and then tick 10, to show that the result is sorted by
  // tick. --autoplay itself is left out, since naming a log must switch it on.
  ASSERT_TRUE(Parse({"--headless", "--ticks", "120",           "--keys",         "k.txt",
                     "--snapshot", "end.png", "--snapshot-at", "30:b.png",       "--snapshot-at",
                     "10:a.png",   "--wav",   "out.wav",       "--stage-log",    "stages.txt",
                     "--scale",    "3",       "--fullscreen",  "--autoplay-log", "play.txt"},
                    options, error))
      << error;
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.ticks, 120u);
  EXPECT_EQ(options.keysFile, "k.txt");
  EXPECT_EQ(options.snapshot, "end.png");
  EXPECT_EQ(options.snapshotsAt, (std::vector<std::pair<uint64_t, std::string>>{{10, "a.png"}, {30, "b.png"}}));
  EXPECT_EQ(options.wav, "out.wav");
  EXPECT_EQ(options.stageLog, "stages.txt");
  EXPECT_EQ(options.scale, 3);
  EXPECT_TRUE(options.fullscreen);
  EXPECT_TRUE(options.autoplay);
  EXPECT_EQ(options.autoplayLog, "play.txt");
}

TEST(OptionsTest, AutoplayNeedsNoLog) {
  Options options;
  std::string error;
  ASSERT_TRUE(Parse({"--autoplay"}, options, error)) << error;
  EXPECT_TRUE(options.autoplay);
  // Without a log option the file name stays empty while autoplay is on.
  EXPECT_EQ(options.autoplayLog, "");
}

TEST(OptionsTest, RejectsBadOptions) {
  struct Case {
    std::vector<const char*> args;
    const char* error;
  };
  // A missing value and an empty one are different errors: "--keys" followed by an empty string
  // gets "needs a file name", while "--ticks" at the end of the line gets "needs a value". Numbers
  // must be read to their end, so "12x" fails instead of counting as 12.
  const Case cases[] = {
      {{"--fast"}, "unknown option \"--fast\""},
      {{"--ticks"}, "--ticks needs a value"},
      {{"--ticks", "-3"}, "--ticks wants a tick count, not \"-3\""},
      {{"--ticks", "12x"}, "--ticks wants a tick count, not \"12x\""},
      {{"--scale", "0"}, "--scale wants a number from 1 to 16, not \"0\""},
      {{"--snapshot-at", "30"}, "--snapshot-at wants TICK:FILE, not \"30\""},
      {{"--snapshot-at", "x:a.png"}, "--snapshot-at wants TICK:FILE, not \"x:a.png\""},
      {{"--keys", ""}, "--keys needs a file name"},
      {{"--stage-log"}, "--stage-log needs a value"},
      {{"--autoplay-log"}, "--autoplay-log needs a value"},
      {{"--autoplay-log", ""}, "--autoplay-log needs a file name"},
  };
  for (const Case& c : cases) {
    // Fresh for each case, so nothing set by an earlier parse can carry over.
    Options options;
    std::string error;
    EXPECT_FALSE(Parse(c.args, options, error)) << c.error;
    EXPECT_EQ(error, c.error);
  }
}

TEST(OptionsTest, EachProgramTakesOnlyItsOwnOptions) {
  struct Case {
    Program program;
    std::vector<const char*> args;
    const char* error;  // empty: taken
  };
  // --lang belongs to setup and --wav to the game; --scale, --help and --version are taken by
  // setup too. The wrong program reports the option as unknown rather than ignoring it.
  const Case cases[] = {
      {Program::kSetup, {"--lang", "en"}, ""},
      {Program::kSetup, {"--lang", "fr"}, "--lang wants zh or en, not \"fr\""},
      {Program::kGame, {"--lang", "zh"}, "unknown option \"--lang\""},
      {Program::kSetup, {"--wav", "out.wav"}, "unknown option \"--wav\""},
      {Program::kSetup, {"--scale", "2", "--help", "--version"}, ""},
  };
  for (const Case& c : cases) {
    Options options;
    std::string error;
    // The return value and the message must agree: parsing succeeds exactly for the cases that
    // expect no message.
    EXPECT_EQ(Parse(c.args, options, error, c.program), *c.error == '\0') << c.args[0];
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace platform
