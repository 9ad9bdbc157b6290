/*
 * Checks the sound synthesis and the effect files built with it, from single tones up to what the
 * game's own track plays. The first tests feed small waves to the file writer, the finishing step,
 * the oscillators and the filters, and compare exact values, counted cycles or loudness. The
 * BuiltSoundsTest cases read the built files from the directory in JADEFLIP_GAMEDATA and are
 * skipped when it is not set. Wherever a file is played, a RenderPlayer at 22050 is created first
 * and outlives the track, and lengths in seconds are worked out from that rate.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "audio/render_player.h"
#include "audio/sound_effect_track.h"
#include "sound/filters.h"
#include "sound/finish.h"
#include "sound/oscillators.h"
#include "sound/sound_build.h"
#include "sound/wau_file.h"
#include "support/temp_dir.h"
#include "table/pinball_options.h"

namespace sound {
namespace {

// A file that cannot be opened gives an empty vector and no error, so a caller that goes on to
// read fields must check the size first.
std::vector<uint8_t> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Does not check its range: at + length must not pass the end of the bytes.
std::string Text(const std::vector<uint8_t>& bytes, size_t at, size_t length) {
  return {bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + length)};
}

// Puts a little-endian number together from its highest byte down: 11 2b 00 00 becomes 0x2b11 =
// 11025. The width may be at most 4.
uint32_t Little(const std::vector<uint8_t>& bytes, size_t at, int width) {
  uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | bytes[at + i];
  return value;
}

// Everything the game's reader mixes from the file at the player's rate,
// until the track says it is done.
std::vector<int16_t> PlayedByTheGame(const std::filesystem::path& file) {
  SoundEffectTrack track(file.string().c_str());
  std::vector<int16_t> out;
  int16_t sample = 0;
  // Ten seconds at most, so a track that never reports its end cannot hang the test.
  while (out.size() < 10 * 22050) {
    sample = 0;
    const int32_t more = track.Mix(&sample, 1);
    // Stored before the end is tested, because the call that returns 0 still delivers the last
    // sample.
    out.push_back(sample);
    if (more == 0) break;
  }
  return out;
}

// Root of the mean square. The wave must not be empty, or this divides zero by zero.
double Rms(const Wave& wave) {
  double sum = 0.0;
  for (double s : wave.Samples()) sum += s * s;
  return std::sqrt(sum / static_cast<double>(wave.Size()));
}

TEST(SoundFile, HeaderIsThatOfAMono8BitWaveAndTheSamplesStaySigned) {
  const std::string file = WauFile(11025, {0, 127, -128, -1});
  // The lengths 24, 20 and 4 are given because the text holds zero bytes, which would otherwise
  // cut it short. The file has 48 bytes, so the RIFF size is 48 - 8 = 40, or 0x28.
  const std::string expected = std::string("RIFF\x28\0\0\0WAVEfmt \x10\0\0\0\x01\0\x01\0", 24) +
                               std::string("\x11\x2b\0\0\x11\x2b\0\0\x01\0\x08\0data\x04\0\0\0", 20) +
                               std::string("\x00\x7f\x80\xff", 4);
  EXPECT_EQ(file, expected);

  // The game steps an 11025 file at half speed and adds the bytes as signed.
  RenderPlayer player(22050);
  TempDir dir;
  dir.WriteText("tone.wau", file);
  const std::vector<int16_t> played = PlayedByTheGame(dir.Path() / "tone.wau");
  EXPECT_EQ(played, (std::vector<int16_t>{0, 0, 127, 127, -128, -128, -1, -1}));
}

TEST(SoundFinish, SignedConversionRoundsAndHoldsAtTheEnds) {
  // The scale is 127: 0.5 gives 63.5 and rounds away from zero to 64, while 0.003 gives 0.38 and
  // becomes 0. Full level is symmetric at 127 and -127, so -128 comes only from values held at the
  // lower end.
  const std::map<double, int> cases = {{0.0, 0},   {1.0, 127}, {-1.0, -127}, {0.5, 64},  {-0.5, -64},
                                       {0.003, 0}, {0.005, 1}, {-0.005, -1}, {2.0, 127}, {-2.0, -128}};
  for (const auto& [in, out] : cases) {
    EXPECT_EQ(ToSigned8(Wave(std::vector<double>{in}))[0], out) << in;
  }
}

TEST(SoundFinish, NormaliserScalesTheLargestMagnitudeOfEitherSign) {
  // The largest magnitude is the negative 0.4, so everything is scaled by 0.8 / 0.4 = 2.
  Wave wave(std::vector<double>{0.1, -0.4, 0.2});
  Normalise(wave, 0.8);
  EXPECT_EQ(wave.Samples(), (std::vector<double>{0.2, -0.8, 0.4}));

  // Silence has no peak to divide by and must come out as zeros, not as NaN.
  Wave silence(0.01);
  Normalise(silence, 0.8);
  for (double s : silence.Samples()) ASSERT_EQ(s, 0.0);
}

TEST(SoundFinish, FinishedEffectPeaksAtItsLevelEndsInSilenceAndDropsItsSilentTail) {
  // Half a second of tone on a DC offset, then a second of silence.
  Wave wave = Tone(Shape::kSine, 300.0, 0.5);
  for (size_t i = 0; i < wave.Size(); ++i) wave[i] = 0.5 * wave[i] + 0.5;
  wave.Add(Wave(1.0), 0.5);

  const std::vector<int8_t> samples = Finish(wave, 0.8);
  const auto [low, high] = std::minmax_element(samples.begin(), samples.end());
  // The peak is 0.8 * 127 = 101.6, rounded to 102. Negating an int8_t works in int, so even -128
  // would not overflow.
  EXPECT_EQ(std::max<int>(-*low, *high), std::lround(0.8 * 127));
  // The offset's own settling is kept, the silent second is not.
  const double seconds = static_cast<double>(samples.size()) / kRate;
  EXPECT_GE(seconds, 0.5);
  EXPECT_LT(seconds, 0.6);
  EXPECT_EQ(samples.back(), 0);
  // No offset left: the effect must not shift the mix while it plays.
  double sum = 0.0;
  // Averages only the middle half, away from the settling at the start and the fade into silence.
  for (size_t i = samples.size() / 4; i < samples.size() * 3 / 4; ++i) sum += samples[i];
  EXPECT_NEAR(sum / static_cast<double>(samples.size() / 2), 0.0, 2.0);

  // Trimming leaves even a blip at least one mixed block.
  Wave blip = Tone(Shape::kSine, 1000.0, 0.01);
  blip.Add(Wave(1.0), 0.01);
  // The blip lasts 0.01 seconds, but 0.06 must remain.
  EXPECT_EQ(Finish(blip, 0.8).size(), static_cast<size_t>(0.06 * kRate));
}

TEST(SoundSynthesis, TonesHaveThePitchTheyAreGiven) {
  struct Case {
    const char* what;
    Shape shape;
    Curve frequency;
    double cycles;  // in the first second
  } cases[] = {
      {"sine", Shape::kSine, 441.0, 441.0},
      {"square", Shape::kSquare, 441.0, 441.0},
      {"saw", Shape::kSaw, 441.0, 441.0},
      {"triangle", Shape::kTriangle, 441.0, 441.0},
      // A glide's pitch is integrated, not multiplied by the time.
      {"glide", Shape::kSine, Glide({{0.0, 200.0}, {1.0, 800.0}}), 600.0 / std::log(4.0)},
      {"line", Shape::kSine, Line({{0.0, 200.0}, {1.0, 800.0}}), 500.0},
  };
  for (const Case& c : cases) {
    const Wave wave = Tone(c.shape, c.frequency, 1.0);
    int rises = 0;
    // A wave rises through zero once in each cycle. One starting at zero has no crossing to count
    // there, hence the tolerance of 2.
    for (size_t i = 1; i < wave.Size(); ++i) rises += wave[i - 1] < 0.0 && wave[i] >= 0.0 ? 1 : 0;
    EXPECT_NEAR(rises, c.cycles, 2.0) << c.what;
  }
}

// Compares loudness after and before each filter. A single pole would still pass about 0.2 of a
// tone at five times the cutoff and two poles about 0.04, so the bound of 0.06 asks for the
// steeper slope.
TEST(SoundSynthesis, FiltersPassAndStopWhereTheyShould) {
  struct Case {
    const char* what;
    Wave (*filter)(const Wave&);
    double hz;
    double low;  // bounds of the output's RMS over the input's
    double high;
  } cases[] = {
      {"low-pass, below", [](const Wave& w) { return LowPass(w, 1000.0); }, 100.0, 0.95, 1.05},
      {"low-pass, above", [](const Wave& w) { return LowPass(w, 1000.0); }, 5000.0, 0.0, 0.06},
      {"high-pass, below", [](const Wave& w) { return HighPass(w, 1000.0); }, 100.0, 0.0, 0.02},
      {"high-pass, above", [](const Wave& w) { return HighPass(w, 1000.0); }, 5000.0, 0.95, 1.05},
      {"band-pass, centre", [](const Wave& w) { return BandPass(w, 1000.0, 2.0); }, 1000.0, 0.95, 1.05},
      {"band-pass, below", [](const Wave& w) { return BandPass(w, 1000.0, 2.0); }, 250.0, 0.0, 0.2},
      {"band-pass, above", [](const Wave& w) { return BandPass(w, 1000.0, 2.0); }, 4000.0, 0.0, 0.2},
  };
  for (const Case& c : cases) {
    const Wave in = Tone(Shape::kSine, c.hz, 0.5);
    const Wave out = c.filter(in);
    // Past the filter's settling.
    const Wave settledIn(std::vector<double>(in.Samples().begin() + 2205, in.Samples().end()));
    // The same stretch is cut from input and output, so the ratio compares equal spans.
    const Wave settledOut(std::vector<double>(out.Samples().begin() + 2205, out.Samples().end()));
    const double gain = Rms(settledOut) / Rms(settledIn);
    EXPECT_GE(gain, c.low) << c.what;
    EXPECT_LE(gain, c.high) << c.what;
  }
}

TEST(SoundSynthesis, NoiseIsFixedByItsSeed) {
  const Wave a = Noise(0.1, 7);
  EXPECT_EQ(a.Samples(), Noise(0.1, 7).Samples());
  EXPECT_NE(a.Samples(), Noise(0.1, 8).Samples());
  const auto [low, high] = std::minmax_element(a.Samples().begin(), a.Samples().end());
  EXPECT_GE(*low, -1.0);
  EXPECT_LT(*high, 1.0);
  // Noise spread evenly from -1 to 1 has an RMS of about 0.58, so noise that is too quiet fails
  // here.
  EXPECT_GT(Rms(a), 0.5);
}

// The built data, as CTest hands its directory over.
class BuiltSoundsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* dir = std::getenv("JADEFLIP_GAMEDATA");
    if (dir == nullptr) GTEST_SKIP() << "JADEFLIP_GAMEDATA is not set: no built game data to check";
    data_ = dir;
  }

  std::filesystem::path SoundFile(int32_t index) const { return data_ / "sound" / PinballOptions::SoundFile(index); }

  std::filesystem::path data_;
  // A member, so it exists before a test body creates its first track.
  RenderPlayer player_{22050};
};

TEST_F(BuiltSoundsTest, EverySoundTheGameNamesIsAPlayableShortLoudUnclippedEffect) {
  for (int32_t i = 0; i < PinballOptions::kSounds; ++i) {
    const std::filesystem::path path = SoundFile(i);
    SCOPED_TRACE(path.filename().string());
    ASSERT_TRUE(std::filesystem::is_regular_file(path));
    const std::vector<uint8_t> bytes = ReadFile(path);
    // Fatal, because the fields below are read up to byte 44 without further checks.
    ASSERT_GE(bytes.size(), 44u);

    const uint32_t rate = Little(bytes, 24, 4);
    EXPECT_EQ(Text(bytes, 0, 4), "RIFF");
    EXPECT_EQ(Text(bytes, 8, 8), "WAVEfmt ");
    EXPECT_EQ(Little(bytes, 4, 4), bytes.size() - 8);
    EXPECT_EQ(Little(bytes, 16, 4), 16u);
    EXPECT_EQ(Little(bytes, 20, 2), 1u);  // PCM
    EXPECT_EQ(Little(bytes, 22, 2), 1u);  // mono
    EXPECT_TRUE(rate == 22050 || rate == 11025) << rate;
    // Bytes per second equal the rate, as each sample is a single byte.
    EXPECT_EQ(Little(bytes, 28, 4), rate);
    EXPECT_EQ(Little(bytes, 32, 2), 1u);
    EXPECT_EQ(Little(bytes, 34, 2), 8u);
    EXPECT_EQ(Text(bytes, 36, 4), "data");
    // The data must fill the file right after the 44-byte header, with no chunk behind it.
    EXPECT_EQ(Little(bytes, 40, 4), bytes.size() - 44);

    // As the game plays it.
    const std::vector<int16_t> played = PlayedByTheGame(path);
    const double seconds = static_cast<double>(played.size()) / 22050.0;
    EXPECT_GE(seconds, 0.05);
    // A track cut off at the ten seconds of PlayedByTheGame fails here too.
    EXPECT_LE(seconds, 4.0);
    const auto [low, high] = std::minmax_element(played.begin(), played.end());
    EXPECT_GE(std::max<int>(-*low, *high), 64) << "not loud enough to be heard over the music";
    size_t run = 0;
    size_t longestRun = 0;
    for (int16_t s : played) {
      // Counts neighbouring samples at either end of the range. An 11025 file plays each sample
      // twice, so ten here are only five in the file.
      run = s >= 127 || s <= -128 ? run + 1 : 0;
      longestRun = std::max(longestRun, run);
    }
    EXPECT_LE(longestRun, 10u) << "clipped";
    EXPECT_LE(std::abs(played.back()), 2) << "clicks at the end";
  }
}

TEST_F(BuiltSoundsTest, NoTwoSoundsAreTheSame) {
  std::map<std::vector<uint8_t>, std::string> seen;
  for (int32_t i = 0; i < PinballOptions::kSounds; ++i) {
    // The map is keyed by the whole content. When a file repeats, emplace keeps the first entry,
    // and the message can name the earlier sound.
    const auto [where, fresh] = seen.emplace(ReadFile(SoundFile(i)), PinballOptions::SoundFile(i));
    EXPECT_TRUE(fresh) << PinballOptions::SoundFile(i) << " repeats " << where->second;
  }
}

TEST_F(BuiltSoundsTest, BuildingAgainGivesTheSameBytes) {
  TempDir dir;
  std::ostringstream errors;
  ASSERT_TRUE(BuildSounds(dir.Path().string(), errors)) << errors.str();
  // A build that succeeds must not leave any message either.
  EXPECT_EQ(errors.str(), "");
  for (int32_t i = 0; i < PinballOptions::kSounds; ++i) {
    const char* name = PinballOptions::SoundFile(i);
    EXPECT_TRUE(ReadFile(dir.Path() / "sound" / name) == ReadFile(SoundFile(i))) << name;
  }
}

}  // namespace
}  // namespace sound
