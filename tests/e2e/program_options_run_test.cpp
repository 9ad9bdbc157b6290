// The programs' own options: --help and --version, and setup's labels in
// either language.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>

#include "platform/png_reader.h"
#include "support/game_run.h"

namespace {

struct Output {
  int status = -1;
  std::string text;  // standard output
};

// The command runs in a shell whose folder is the test's own, and environment holds NAME=value
// words set before timeout, so they reach the program it starts. Standard error is dropped, so
// text holds standard output alone. The status stays -1 if the pipe cannot be opened or the shell
// does not exit normally.
Output RunFor(const TempDir& dir, const std::string& program, const std::string& arguments,
              const std::string& environment = "") {
  const char* bin = std::getenv("JADEFLIP_BIN");
  const std::string command = "cd '" + dir.Path().string() + "' && " + environment + " timeout 300 '" +
                              std::string(bin != nullptr ? bin : ".") + "/" + program + "' " + arguments +
                              " 2>/dev/null";
  Output out;
  if (std::FILE* pipe = popen(command.c_str(), "r")) {
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.text.append(buffer, n);
    // The output is read to its end before this, since closing the pipe early could end the
    // program by SIGPIPE and change its status.
    const int raw = pclose(pipe);
    out.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  }
  return out;
}

TEST(ProgramOptionsRunTest, HelpListsEachProgramsOwnOptionsAndVersionNamesIt) {
  TempDir dir;
  struct Case {
    const char* program;
    std::vector<const char*> listed;
    std::vector<const char*> absent;
  };
  const Case cases[] = {
      {"game",
       {"--headless", "--ticks N", "--keys FILE", "--wav FILE", "--scale N", "--fullscreen", "--version"},
       {"--lang"}},
      {"setup", {"--headless", "--snapshot FILE", "--scale N", "--lang zh|en", "--help"}, {"--wav"}},
  };
  for (const Case& c : cases) {
    const Output help = RunFor(dir, c.program, "--help");
    EXPECT_EQ(help.status, 0) << c.program;
    for (const char* option : c.listed) {
      // The two spaces before and the one after keep a longer word from matching: "--scale N" is
      // not found in "--scale NUM".
      const size_t at = help.text.find("  " + std::string(option) + " ");
      ASSERT_NE(at, std::string::npos) << c.program << " " << option << "\n" << help.text;
      // Each option has its line of explanation.
      const std::string line = help.text.substr(at, help.text.find('\n', at) - at);
      // The line begins with the two spaces, so "--help", of 6 characters, needs at least 27,
      // which leaves 19 for the gap and the explanation.
      EXPECT_GT(line.size(), std::string(option).size() + 20) << line;
    }
    for (const char* option : c.absent) EXPECT_EQ(help.text.find(option), std::string::npos) << c.program;
    const Output version = RunFor(dir, c.program, "--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.text.rfind(std::string(c.program) + " (Jadeflip) ", 0), 0u) << version.text;
  }
  EXPECT_EQ(RunFor(dir, "setup", "--lang fr").status, 1);
  EXPECT_EQ(RunFor(dir, "game", "--lang en").status, 1) << "the game has no labels to choose";
}

TEST(ProgramOptionsRunTest, SetupShowsItsLabelsInTheChosenOrTheLocalesLanguage) {
  TempDir dir;
  const auto shot = [&dir](const std::string& arguments, const std::string& environment) {
    const Output run = RunFor(dir, "setup", "--headless --ticks 5 --snapshot-at 4:shot.png " + arguments, environment);
    EXPECT_EQ(run.status, 0) << arguments << environment;
    platform::Picture picture;
    EXPECT_TRUE(platform::ReadPng((dir.Path() / "shot.png").string(), picture));
    return picture;
  };
  // Both runs name a locale that disagrees with --lang, so the pictures show that the option wins.
  const platform::Picture chinese = shot("--lang zh", "LANG=C");
  const platform::Picture english = shot("--lang en", "LANG=zh_TW.UTF-8");
  // An inherited LC_ALL would outrank LANG; set empty, it counts as unset.
  EXPECT_EQ(shot("", "LC_ALL= LANG=zh_TW.UTF-8").rgb, chinese.rgb);
  EXPECT_EQ(shot("", "LC_ALL= LANG=de_DE.UTF-8").rgb, english.rgb);
  // Only the faces of the three buttons differ.
  ASSERT_EQ(chinese.rgb.size(), english.rgb.size());
  int differ = 0, outside = 0;
  for (int y = 0; y < chinese.height; ++y) {
    for (int x = 0; x < chinese.width; ++x) {
      // Pixels are three bytes each, row after row: at width 640, x 2 of row 1 starts at byte
      // 1926.
      const size_t at = 3 * (size_t(y) * chinese.width + x);
      if (std::equal(&chinese.rgb[at], &chinese.rgb[at] + 3, &english.rgb[at])) continue;
      ++differ;
      const bool onButton =
          x >= 220 && x < 370 && ((y >= 100 && y < 130) || (y >= 180 && y < 210) || (y >= 260 && y < 290));
      if (!onButton) ++outside;
    }
  }
  // Without this lower bound, two identical pictures would pass the check on outside.
  EXPECT_GT(differ, 300);
  EXPECT_EQ(outside, 0);
}

}  // namespace
