/*
 * Runs the modrender program as a separate process on a small module and checks its exit status
 * and the WAV file it writes. The fixture writes a fresh ten-row song for each test, and the test
 * reads the output back as a rate and unsigned 8-bit samples.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

#include "audio/audio_test_support.h"
#include "support/module_builder.h"

namespace {

struct Wav {
  uint32_t rate = 0;
  std::vector<uint8_t> samples;
};

Wav ReadWav(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  Wav wav;
  // The header takes 44 bytes; a shorter or absent file gives rate 0, which matches no case.
  if (bytes.size() < 44) return wav;
  // The rate is stored low byte first. The cast keeps the top byte from being shifted into the
  // sign bit of an int.
  wav.rate = bytes[24] | bytes[25] << 8 | bytes[26] << 16 | static_cast<uint32_t>(bytes[27]) << 24;
  wav.samples.assign(bytes.begin() + 44, bytes.end());
  return wav;
}

int RunModRender(const std::string& arguments) {
  const char* bin = std::getenv("JADEFLIP_BIN");
  const std::string command = std::string(bin ? bin : ".") + "/modrender " + arguments + " 2>/dev/null";
  const int status = std::system(command.c_str());
  // A run that did not exit normally gives -1, which differs from both statuses the tests expect.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class ModRenderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ModuleBuilder module;
    const int ins = module.AddLevel(40);
    module.SetCell(0, 0, 0, 428, ins);
    module.SetCell(0, 9, 0, 0, 0, kPatternBreak, 0x00);  // ten rows long
    song_ = dir_.Write("SONG.MOD", module.Bytes()).string();
  }

  TempDir dir_;
  std::string song_;
};

TEST_F(ModRenderTest, RendersTheSongTheGivenNumberOfTimes) {
  // A row is six ticks of 441 samples, or 2646, at 22050. At 11025 a tick is 220 whole samples, so
  // a row has 1320.
  struct Case {
    const char* options;
    uint32_t rate;
    size_t samples;  // of the song alone
  } cases[] = {{"", 22050, 10 * 2646},
               {"--repeat 3", 22050, 3 * 10 * 2646},
               {"--rate 11025", 11025, 10 * 6 * 220},
               {"--repeat 0", 22050, 0}};
  for (const Case& c : cases) {
    const std::string out = (dir_.Path() / "out.wav").string();
    ASSERT_EQ(RunModRender(song_ + " " + c.options + " -o " + out), 0) << c.options;
    const Wav wav = ReadWav(out);
    EXPECT_EQ(wav.rate, c.rate) << c.options;
    EXPECT_GE(wav.samples.size(), c.samples) << c.options;
    EXPECT_LE(wav.samples.size(), c.samples + 2048) << c.options;  // whole blocks
    if (c.samples == 0) continue;
    EXPECT_GT(wav.samples[0], 127) << c.options;
    EXPECT_GT(wav.samples[c.samples - 1], 127) << c.options;
    EXPECT_EQ(wav.samples.back(), 127) << c.options;
  }
}

TEST_F(ModRenderTest, RefusesWhatItCannotRender) {
  const std::string out = (dir_.Path() / "out.wav").string();
  const std::string junk = dir_.Write("JUNK.MOD", std::string(3000, 'x')).string();
  // The second entry is the song alone, without an output file.
  for (const std::string& arguments :
       {junk + " -o " + out, song_, song_ + " --repeat -1 -o " + out,
        (dir_.Path() / "none.mod").string() + " -o " + out, song_ + " --rate fast -o " + out}) {
    EXPECT_EQ(RunModRender(arguments), 1) << arguments;
  }
}

}  // namespace
