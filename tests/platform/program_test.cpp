// Runs the tiny program through both front-ends and checks what the
// command-line options promise.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/picture.h"
#include "png_reader.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// The status stays at -1 when the program could not be started or did not exit normally, so a test
// expecting 0 or 1 fails.
struct Outcome {
  int status = -1;
  std::string output;  // stdout and stderr
};

// Gives each test its own folder. The test process stays where it is: files are reached through
// Path(), and the program is sent there by the shell.
class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() {
    std::string pattern = (fs::temp_directory_path() / "programXXXXXX").string();
    directory_ = mkdtemp(pattern.data());
  }
  ~ProgramTest() override { fs::remove_all(directory_); }

  std::string Path(const std::string& name) const { return (directory_ / name).string(); }

  void WriteFile(const std::string& name, const std::string& text) const { std::ofstream(Path(name)) << text; }

  // Binary, because pictures and sound files are compared byte for byte.
  std::string ReadFile(const std::string& name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  Outcome Start(const std::string& arguments, const std::string& environment = "") const {
    // The cd makes relative names in the arguments land in the test's folder. The environment text
    // stands right before the program, so its assignments apply to that one command, and 2>&1
    // merges the error messages into the captured output.
    std::string command =
        "cd '" + directory_.string() + "' && " + environment + " '" TINY_PROGRAM_PATH "' " + arguments + " 2>&1";
    Outcome run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[256];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, n);
    // The pipe is read to its end first, so the program cannot block on a full one. pclose returns
    // a wait status, not an exit code, and has to be decoded.
    int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
  }

  fs::path directory_;
};

std::vector<uint8_t> Pixel(const Picture& picture, int x, int y) {
  // Rows follow each other without padding, three bytes per pixel: (100, 5) in a picture 320 wide
  // starts at (5 * 320 + 100) * 3 = 5100.
  const uint8_t* p = &picture.rgb[size_t(y * picture.width + x) * 3];
  return {p[0], p[1], p[2]};
}

TEST_F(ProgramTest, HeadlessRunsAreDeterministic) {
  WriteFile("keys.txt", "3 press A\n4 release A\n8 press 2\n9 release 2\n12 press Left\n");
  const std::string args =
      "--headless --ticks 20 --keys keys.txt --snapshot end.png --snapshot-at 5:early.png --wav out.wav";
  Outcome first = Start(args);
  ASSERT_EQ(first.status, 0) << first.output;
  // Kept in memory because the second run writes to the same file names.
  std::string end = ReadFile("end.png"), early = ReadFile("early.png"), wav = ReadFile("out.wav");
  Outcome second = Start(args);
  ASSERT_EQ(second.status, 0) << second.output;
  EXPECT_EQ(first.output, second.output);
  EXPECT_EQ(end, ReadFile("end.png"));
  EXPECT_EQ(early, ReadFile("early.png"));
  EXPECT_EQ(wav, ReadFile("out.wav"));

  // Keys arrive right after the tick the script names, E0h as its own byte.
  EXPECT_EQ(first.output,
            "tick 3 key 1e\ntick 4 key 9e\ntick 8 key 03\ntick 9 key 83\ntick 12 key e0\ntick 12 key 4b\n"
            "ended after 20 ticks\n");

  // At tick 5 lines 0-4 were drawn in colours 0-4; the rest is colour 0.
  Picture picture;
  ASSERT_TRUE(ReadPng(Path("early.png"), picture));
  ASSERT_EQ(picture.width, 320);
  // The palette gives colour n the 6-bit values n, 2n and 63 - n, so colour 4 is 4, 8, 59 before
  // widening to 8 bits.
  EXPECT_EQ(Pixel(picture, 100, 4), (std::vector<uint8_t>{WidenDac(4), WidenDac(8), WidenDac(59)}));
  EXPECT_EQ(Pixel(picture, 100, 5), (std::vector<uint8_t>{0, 0, 255}));

  // The program ended in text mode; the snapshot shows its last screen, the
  // 640 x 480 stripes in the 16 EGA colours.
  ASSERT_TRUE(ReadPng(Path("end.png"), picture));
  ASSERT_EQ(picture.width, 640);
  ASSERT_EQ(picture.height, 480);
  EXPECT_EQ(Pixel(picture, 0, 0), (std::vector<uint8_t>{0, 0, 0}));
  // 640 pixels over 16 colours make stripes 40 wide: x = 163 falls in stripe 4, red, and x = 600
  // below starts stripe 15, white.
  EXPECT_EQ(Pixel(picture, 40 * 4 + 3, 200), (std::vector<uint8_t>{170, 0, 0}));
  EXPECT_EQ(Pixel(picture, 40 * 15, 479), (std::vector<uint8_t>{255, 255, 255}));

  // 20 lines were drawn, each with a ramp of 371 samples at 22050 Hz.
  ASSERT_EQ(wav.size(), 44u + 20 * 371);
  EXPECT_EQ(wav.substr(0, 4), "RIFF");
  // The WAV header stores the sample rate at offset 24, low byte first; 22050 fits in the two
  // bytes read here.
  EXPECT_EQ(uint8_t(wav[24]) | uint8_t(wav[25]) << 8, 22050);
  EXPECT_EQ(uint8_t(wav[44]), 1);
  // Samples start after the 44-byte header, so the second ramp starts at 415. The two ramps begin
  // with different values, which shows that they follow each other without a gap.
  EXPECT_EQ(uint8_t(wav[44 + 371]), 2);
}

TEST_F(ProgramTest, KeyScriptCanEndTheProgramThroughItsExitPath) {
  WriteFile("keys.txt", "2 press Esc\n3 release Esc\n");
  // No --ticks here: the Esc in the script has to end the run, and a program that ignored it would
  // keep the test waiting.
  Outcome run = Start("--headless --keys keys.txt");
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(run.output, "tick 2 key 01\ntick 3 key 81\nended after 3 ticks\n");
}

TEST_F(ProgramTest, WindowFrontEndRunsUnderTheOffscreenDriver) {
  // SDL's offscreen and dummy drivers let the window front-end run without a display or a sound
  // card.
  Outcome run = Start("--ticks 6 --scale 1 --snapshot window.png", "SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy");
  ASSERT_EQ(run.status, 0) << run.output;
  // Real time: a busy machine may count a tick more before the program waits.
  unsigned ticks = 0;
  ASSERT_EQ(std::sscanf(run.output.c_str(), "ended after %u ticks", &ticks), 1) << run.output;
  EXPECT_GE(ticks, 6u);
  Picture picture;
  ASSERT_TRUE(ReadPng(Path("window.png"), picture));
  EXPECT_EQ(picture.width, 320);
  EXPECT_EQ(Pixel(picture, 0, 0), (std::vector<uint8_t>{0, 0, 255}));
  EXPECT_EQ(Pixel(picture, 0, 5), (std::vector<uint8_t>{WidenDac(5), WidenDac(10), WidenDac(58)}));
}

TEST_F(ProgramTest, WithoutASoundDeviceTheWindowRunsSilentlyAndSaysNothing) {
  // SDL tries the host's sound systems; with a card or without one, nothing
  // but the program's own lines may appear.
  Outcome run = Start("--ticks 10 --scale 1", "env -u SDL_AUDIODRIVER SDL_VIDEODRIVER=offscreen");
  ASSERT_EQ(run.status, 0) << run.output;
  unsigned ticks = 0;
  ASSERT_EQ(std::sscanf(run.output.c_str(), "ended after %u ticks\n", &ticks), 1) << run.output;
  // The tick count varies from run to run, so it is read from the output and the whole text is
  // rebuilt around it. One extra line from SDL or a sound system makes the comparison fail.
  EXPECT_EQ(run.output, "ended after " + std::to_string(ticks) + " ticks\n");
}

TEST_F(ProgramTest, BadInputEndsWithAClearMessage) {
  struct Case {
    std::string args;
    int status;
    std::string message;
  };
  WriteFile("bad.txt", "1 press Enter\n2 hold Enter\n");
  // The early cases fail on the options or the key script. Those with no-dir name a folder that
  // does not exist, so they fail over an output file, and that too must end in status 1.
  const Case cases[] = {
      {"--headless --turbo", 1, "unknown option \"--turbo\""},
      {"--ticks", 1, "--ticks needs a value"},
      {"--headless --keys missing.txt", 1, "cannot read the key script \"missing.txt\""},
      {"--headless --keys bad.txt", 1, "key script \"bad.txt\", line 2: expected press or release"},
      {"--headless --ticks 2 --snapshot no-dir/end.png", 1, "Cannot write the snapshot \"no-dir/end.png\""},
      {"--headless --snapshot-at 1:no-dir/a.png", 1, "Cannot write the snapshot \"no-dir/a.png\""},
      {"--headless --ticks 2 --wav no-dir/out.wav", 1, "Cannot write the sound file \"no-dir/out.wav\""},
  };
  for (const Case& c : cases) {
    Outcome run = Start(c.args);
    // Searched for rather than compared whole, as the output may hold other text around the
    // message.
    EXPECT_EQ(run.status, c.status) << c.args;
    EXPECT_NE(run.output.find(c.message), std::string::npos) << run.output;
  }
}

}  // namespace
}  // namespace platform
