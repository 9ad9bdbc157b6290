// The tune notation and its compiler on small sources, and the game's built
// modules against an independent player.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <libopenmpt/libopenmpt.hpp>
#include <sstream>

#include "audio/module_song.h"
#include "audio/render_player.h"
#include "music/instrument_sampler.h"
#include "music/module_writer.h"
#include "music/music_names.h"
#include "music/tune_parser.h"

namespace {

using music::InstrumentEntry;
using music::InstrumentSample;

// Both lengths are counted at this rate: ours sample by sample, the reference's by multiplying its
// seconds.
constexpr int32_t kRate = 22050;

// A fixed set of three instruments with hand-made samples, so that the compiler can be tested
// without a synthesizer. Samples and instruments are matched by position, so the two lists must
// keep the same order.
struct Bench {
  std::vector<InstrumentEntry> instruments;
  std::vector<InstrumentSample> samples;

  Bench() {
    std::ostringstream errors;
    music::ParseInstrumentList(
        "kick drum 36 volume 64\n"
        "bass program 33 note c3 volume 50\n"
        "lead program 80 note c5 volume 40 hold 1000 loop\n",
        "list", instruments, errors);
    // The fields are data, loop start, loop length and note. The lead's loop starts at 16 and runs
    // 48 samples, to the end of its 64, and its note 72 is the list's c5.
    samples = {{std::vector<int8_t>(32, 100), 0, 0, 36},
               {std::vector<int8_t>(48, 50), 0, 0, 48},
               {std::vector<int8_t>(64, 20), 16, 48, 72}};
  }

  // Parses and compiles; answers the errors, empty when both went well.
  std::string Compile(const std::string& source, std::string& bytes) const {
    music::Tune tune;
    std::ostringstream errors;
    // The writer runs only on a tune that parsed, so after a parse error the bytes stay as they
    // came in. Both steps report into the same stream.
    if (music::ParseTune(source, "t.tune", instruments, tune, errors)) {
      music::WriteModule(tune, instruments, samples, bytes, errors);
    }
    return errors.str();
  }
};

TEST(TuneSource, AMistakeIsReportedWithItsLine) {
  const std::string pattern = "tempo 125\npattern a\n  drums kick:64\n";
  struct Case {
    std::string source;
    int line;
    std::string says;
  } cases[] = {
      {"song \"x\"\nbogus 3\n", 2, "unknown statement"},
      {"song \"x\"\ntempo 20\n", 2, "tempo takes 32 to 255"},
      {pattern + "  lead @nope c5:64\norder a\n", 4, "no instrument \"nope\""},
      {pattern + "  lead @lead c5:60\n  lead d5\norder a\n", 5, "runs past the 64 rows"},
      {pattern + "  lead @lead c5:32\n  lead d5:28\norder a\n", 5, "fills 60 of the 64 rows"},
      {pattern + "  lead @lead c5:64,~4\norder a\n", 4, "bad effect \"~4\""},
      {pattern + "  lead @lead c5+4+7:64,v30\norder a\n", 4, "a chord takes no other effect"},
      {pattern + "  bass c2:64\norder a\n", 4, "a note before any \"@instrument\""},
      {pattern + "  lead @lead [c5:8 d5\norder a\n", 4, "\"[\" without \"]\""},
      {pattern + "  lead *riff\norder a\n", 4, "no phrase \"riff\""},
      {pattern + "order a\norder b\n", 5, "no pattern \"b\""},
      {pattern + "  lead @lead c9:64\norder a\n", 4, "out of reach of \"lead\""},
      {"tempo 125\npattern a\n  drums kick:64,v9\n  bass @bass c2:64,v9\n  harm @lead c4:64,v9\n"
       "  lead @lead c5:64,v9\norder a\n",
       2, "no free effect for its tempo"},
  };
  const Bench bench;
  for (const Case& c : cases) {
    std::string bytes;
    const std::string errors = bench.Compile(c.source, bytes);
    // Searching backwards from position 0 can match only at the very start, so the first error
    // reported must be the expected one, such as "t.tune:4: ".
    EXPECT_EQ(errors.rfind("t.tune:" + std::to_string(c.line) + ": ", 0), 0u) << c.source << "\n" << errors;
    EXPECT_NE(errors.find(c.says), std::string::npos) << c.source << "\n" << errors;
  }
}

// Checks the header fields, the cells and the sample data of one small song that uses chords, a
// rest, a glide, vibrato, a volume slide, a short pattern and a transposed repeat.
TEST(TuneSource, CompilesToExactModuleBytes) {
  const Bench bench;
  std::string bytes;
  const std::string errors = bench.Compile(
      "song \"cells\"\n"
      "tempo 147\n"
      "speed 5\n"
      "phrase riff\n"
      "  @bass,v20 c3:2 c2+7 c2+4+7:28\n"
      "pattern a rows 32\n"
      "  drums kick:16 .\n"
      "  bass *riff\n"
      "  lead @lead c5:4,v32 e5,~46 g5,>8\n"
      "  lead -:20,v-2\n"
      "order a a+12\n",
      bytes);
  ASSERT_EQ(errors, "");
  // 64 rows of 4 channels with 4 bytes each, 1024 in all. A pattern of 32 rows still takes the
  // full size.
  const size_t patternBytes = 64 * 4 * 4;
  // The order "a a+12" needs two patterns, as the transposed one is stored as a copy. That makes
  // 1084 + 2048 + 144 = 3276 bytes.
  ASSERT_EQ(bytes.size(), 1084 + 2 * patternBytes + 32 + 48 + 64);
  EXPECT_EQ(bytes.substr(0, 6), std::string("cells\0", 6));
  // Instruments are numbered in the order the song first plays them.
  EXPECT_EQ(bytes.substr(20, 5), std::string("kick\0", 5));
  // Lengths are big-endian counts of two-byte words: 0x0010 is the kick's 32 bytes. Then come fine
  // tune, volume 0x40 = 64, loop start 0 and loop length 1, which stands for no loop.
  EXPECT_EQ(bytes.substr(20 + 22, 8), std::string("\x00\x10\x00\x40\x00\x00\x00\x01", 8));
  // Each instrument header takes 30 bytes, so the third starts at 20 + 2 * 30 = 80. The lead's
  // loop is 8 and 24 words, that is 16 and 48 bytes.
  EXPECT_EQ(bytes.substr(80, 5), std::string("lead\0", 5));
  EXPECT_EQ(bytes.substr(80 + 22, 8), std::string("\x00\x20\x00\x28\x00\x08\x00\x18", 8));
  // Two entries in the order, the restart byte, then the patterns 0 and 1.
  EXPECT_EQ(bytes.substr(950, 4), std::string("\x02\x7f\x00\x01", 4));
  EXPECT_EQ(bytes.substr(1080, 4), "M.K.");

  // Answers the four bytes of one cell. Row 16 of channel 0 in pattern 0 starts at 1084 + 16 * 4 *
  // 4 = 1340. The first two bytes hold the period, the high half of the third the instrument, its
  // low half the effect and the fourth the parameter: 01 45 20 70 is period 0x145 = 325,
  // instrument 2, effect 0 with 0x70.
  auto cell = [&](int pattern, int row, int channel) {
    const size_t at = 1084 + pattern * patternBytes + (static_cast<size_t>(row) * 4 + channel) * 4;
    const auto* b = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    return std::vector<int>{b[0], b[1], b[2], b[3]};
  };
  // The lead's notes start on rows 0, 4, 8 and 12, and row 32 lies past the end of the short
  // pattern and must be blank. A period halves with each octave up, so the lead's 162 becomes 81
  // in the pattern raised by 12, while the kick keeps its 162.
  struct Expected {
    int pattern, row, channel;
    std::vector<int> bytes;
  } expected[] =
      {
          {0, 0, 0, {0x00, 162, 0x1F, 147}},   // the kick at its own pitch takes the tempo
          {1, 0, 0, {0x00, 162, 0x10, 0x00}},  // is not transposed, and later patterns keep the pace
          {0, 0, 2, {0x00, 0x00, 0x0F, 5}},    // the speed takes the next free effect
          {0, 16, 0, {0x00, 0x00, 0x0C, 0x00}},
          {0, 31, 0, {0x00, 0x00, 0x0D, 0x00}},  // a short pattern breaks on its last row
          {0, 0, 1, {0x00, 162, 0x2C, 20}},      // the channel's volume
          {0, 2, 1, {0x01, 0x45, 0x20, 0x70}},   // c2 is period 325
          {0, 3, 1, {0x00, 0x00, 0x00, 0x70}},   // a dyad's arpeggio ends on its root
          {0, 4, 1, {0x01, 0x45, 0x20, 0x47}},
          {0, 5, 1, {0x01, 0x45, 0x00, 0x47}},  // a triad restarts its root, keeping the volume
          {0, 0, 3, {0x00, 162, 0x3C, 32}},
          {1, 0, 3, {0x00, 81, 0x3C, 32}},
          {0, 4, 3, {0x00, 129, 0x34, 0x46}},
          {0, 5, 3, {0x00, 0x00, 0x06, 0x00}},  // the vibrato goes on around the same centre
          {0, 8, 3, {0x00, 108, 0x03, 8}},      // a glide is legato: no instrument
          {0, 9, 3, {0x00, 0x00, 0x05, 0x00}},
          {0, 12, 3, {0x00, 0x00, 0x0A, 0x02}},
          {0, 31, 3, {0x00, 0x00, 0x0A, 0x02}},
          {0, 32, 3, {0x00, 0x00, 0x00, 0x00}},
      };
  for (const Expected& e : expected) {
    EXPECT_EQ(cell(e.pattern, e.row, e.channel), e.bytes) << e.pattern << " " << e.row << " " << e.channel;
  }
  // The samples fill the last 32 + 48 + 64 = 144 bytes, and 0x64 is the 100 that Bench fills the
  // kick with.
  EXPECT_EQ(bytes.substr(bytes.size() - 144, 1), "\x64");  // the kick's data comes first
}

TEST(InstrumentList, AMistakeIsReportedWithItsLine) {
  struct Case {
    const char* text;
    int line;
    const char* says;
  } cases[] = {
      {"kick drum 36\nkick drum 38\n", 2, "instrument \"kick\" twice"},
      {"# drums\nsnare drum 99\n", 2, "bad drum \"99\""},
      {"pad program 89 note c4 hold 600 loop\n", 1, "needs \"hold 800\""},
      {"lead note c5 volume 30\n", 1, "needs a program or a drum key"},
      {"c4 program 0\n", 1, "looks like a note"},
      {"bass program 33 gain 2\n", 1, "unknown setting \"gain\""},
  };
  for (const Case& c : cases) {
    std::vector<InstrumentEntry> list;
    std::ostringstream errors;
    EXPECT_FALSE(music::ParseInstrumentList(c.text, "i.list", list, errors)) << c.text;
    EXPECT_EQ(errors.str().rfind("i.list:" + std::to_string(c.line) + ": ", 0), 0u) << errors.str();
    EXPECT_NE(errors.str().find(c.says), std::string::npos) << errors.str();
  }
}

// Renders from the SoundFont: the same bytes from two synthesizers, a
// sustained sound looped where the jump back does not click, a struck one
// ending in silence.
TEST(InstrumentSampler, RendersTheSameBytesTwiceWithCleanLoopsAndEnds) {
  std::vector<InstrumentEntry> list;
  std::ostringstream errors;
  ASSERT_TRUE(music::ParseInstrumentList(
      "strings program 48 note c5 hold 1500 loop\nsnare drum 38\nharp program 46 note c4\n", "i.list", list, errors));
  std::vector<InstrumentSample> first, second;
  // The sampler is made inside the loop, so the second pass cannot lean on anything the first one
  // left behind.
  for (auto* samples : {&first, &second}) {
    music::InstrumentSampler sampler;
    ASSERT_TRUE(sampler.Open(JADEFLIP_SOUNDFONT, errors)) << errors.str();
    for (const InstrumentEntry& entry : list) samples->push_back(sampler.Render(entry));
  }
  for (size_t i = 0; i < list.size(); ++i) {
    const InstrumentSample& sample = first[i];
    const std::string& name = list[i].name;
    EXPECT_EQ(sample.data, second[i].data) << name;
    EXPECT_EQ(sample.loopStart, second[i].loopStart) << name;
    EXPECT_EQ(sample.loopLength, second[i].loopLength) << name;
    EXPECT_EQ(sample.note, list[i].note) << name;
    ASSERT_FALSE(sample.data.empty()) << name;
    // A module counts sample lengths in words of two bytes, so an odd length could not be written
    // exactly.
    EXPECT_EQ(sample.data.size() % 2, 0u) << name;
    int peak = 0;
    for (int8_t v : sample.data) peak = std::max(peak, std::abs(static_cast<int>(v)));
    // The peak must come close to the 127 a signed byte can hold without reaching it, whatever the
    // instrument.
    EXPECT_GE(peak, 120) << name;
    EXPECT_LE(peak, 124) << name;
    if (!list[i].loop) {
      EXPECT_EQ(sample.loopLength, 0u) << name;
      EXPECT_EQ(sample.data.back(), 0) << name;
      continue;
    }
    // The loop must run to the very end of the data and start on a whole word.
    const uint32_t start = sample.loopStart, end = start + sample.loopLength;
    EXPECT_EQ(start % 2, 0u);
    EXPECT_EQ(end, sample.data.size());
    EXPECT_GE(sample.loopLength, 0.1 * music::kSampleRate);
    EXPECT_LE(sample.loopLength, 0.36 * music::kSampleRate);
    EXPECT_LE(std::abs(sample.data[start]), 8) << "the loop starts near a zero crossing";
    // After the sample at end - 1 the player goes on with the one at start, which was rendered to
    // follow start - 1. If those two are nearly equal, the wave passes the jump without a step.
    EXPECT_LE(std::abs(sample.data[end - 1] - sample.data[start - 1]), 8) << "the jump back continues the wave";
  }
}

// What one play through a song showed, in samples at kRate, with the samples per tick at its end
// as the tolerance for comparing lengths.
struct Measure {
  int64_t samples = 0;
  int64_t longestSilence = 0;
  int32_t lastTick = 0;
};

// Plays the song once, one sample at a time so its end is exact. A sum below
// one step of the output table is silence.
Measure PlayOurs(const std::string& bytes) {
  std::istringstream file(bytes);
  ModuleSong song(file, 1);
  Measure m;
  int64_t quiet = 0;
  // The sum is cleared before each call so that it holds one sample and no remains of the last.
  // The call that returns 0 ends the loop and is not counted.
  for (int16_t sum = 0; (sum = 0, song.Mix(&sum, 1) != 0); ++m.samples) {
    quiet = std::abs(sum) < 6 ? quiet + 1 : 0;
    m.longestSilence = std::max(m.longestSilence, quiet);
  }
  // Read after the last sample, so it follows whatever tempo the song ended on. At tempo 125 and
  // 22050 samples a second a tick is 441 samples.
  m.lastTick = song.PeekSamplesPerTick();
  return m;
}

TEST(BuiltModules, EveryTunePlaysAlikeInBothPlayersWithoutLongSilence) {
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  if (data == nullptr) GTEST_SKIP() << "JADEFLIP_GAMEDATA is not set: no built game data to check";
  RenderPlayer player(kRate);
  for (const char* dosName :
       {music::kBegin, music::kBonus, music::kBoss, music::kChance, music::kDragon, music::kEnd, music::kExit,
        music::kGhost, music::kLogo, music::kMain, music::kSnake, music::kTitle, music::kHighScores}) {
    // Keeps what follows the last backslash. Without one, rfind gives npos, and npos + 1 wraps to
    // 0, which keeps the whole name.
    const std::string name = std::string(dosName).substr(std::string(dosName).rfind('\\') + 1);
    std::ifstream file(std::filesystem::path(data) / "music" / name, std::ios::binary);
    ASSERT_TRUE(file) << name;
    const std::string bytes{std::istreambuf_iterator<char>(file), {}};
    const Measure ours = PlayOurs(bytes);
    openmpt::module reference(bytes.data(), bytes.size());
    const int64_t theirs = std::llround(reference.get_duration_seconds() * kRate);
    // The two players may differ by one tick at most. The song must also last 40 to 180 seconds,
    // 882000 to 3969000 samples, and never fall silent for more than two.
    EXPECT_NEAR(ours.samples, theirs, ours.lastTick) << name;
    EXPECT_GE(ours.samples, 40 * kRate) << name;
    EXPECT_LE(ours.samples, 180 * kRate) << name;
    EXPECT_LE(ours.longestSilence, 2 * kRate) << name;
    ::testing::Test::RecordProperty(name, std::to_string(ours.samples) + " samples, libopenmpt " +
                                              std::to_string(theirs) + ", longest silence " +
                                              std::to_string(ours.longestSilence));
  }
}

}  // namespace
