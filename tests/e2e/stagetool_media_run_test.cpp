// stagetool for content authors: the pictures of the built stages as PNG
// files and back, sound effects from WAVE files and back, and bad input
// that leaves the output alone.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <png.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numbers>
#include <sstream>

#include "support/game_run.h"

namespace {

using ::testing::HasSubstr;

// Drives stagetool by its command line and judges it by exit status, error text and the files it
// leaves in a temporary directory. The picture tests export the pictures of a game file, edit or
// replace some of them, import the folder again and compare files, dumps or pixels. The sound
// tests build WAVE files byte by byte, convert them and read the results at fixed header offsets.
// Only the picture tests need the game data directory, which comes from the environment.
GameRun Stagetool(const TempDir& dir, const std::string& arguments) { return RunTool(dir, "stagetool", arguments); }

// Without the variable the path is empty; iterating over it throws, so the test of the shipped
// stages fails instead of passing on nothing.
std::filesystem::path GameData() {
  const char* data = std::getenv("JADEFLIP_GAMEDATA");
  return data != nullptr ? data : "";
}

// Rows from the top down without padding, four bytes a pixel with alpha last.
struct Rgba {
  uint32_t width = 0;
  uint32_t height = 0;
  std::vector<uint8_t> pixels;
  // Widened to size_t before multiplying; in a picture 320 wide, At(3, 2) is byte 4 * (2 * 320 +
  // 3) = 2572. The caller keeps x and y in range.
  uint8_t* At(uint32_t x, uint32_t y) { return pixels.data() + 4 * (size_t(y) * width + x); }
  // The colour of a pixel not drawn is nobody's business.
  std::vector<uint8_t> Drawn() const {
    std::vector<uint8_t> drawn = pixels;
    // Alpha itself is kept, so a pixel drawn in one picture and undrawn in the other still counts
    // as a difference.
    for (size_t i = 0; i < drawn.size(); i += 4)
      if (drawn[i + 3] == 0) drawn[i] = drawn[i + 1] = drawn[i + 2] = 0;
    return drawn;
  }
};

// A file that cannot be read gives an empty picture of width 0.
Rgba ReadRgba(const std::filesystem::path& path) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  Rgba out;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return out;
  // Set between begin and finish: libpng converts whatever the file holds to this format, and
  // PNG_IMAGE_SIZE below depends on it.
  image.format = PNG_FORMAT_RGBA;
  out.pixels.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, out.pixels.data(), 0, nullptr)) return {};
  out.width = image.width;
  out.height = image.height;
  return out;
}

void WriteRgba(const std::filesystem::path& path, const Rgba& picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = picture.width;
  image.height = picture.height;
  image.format = PNG_FORMAT_RGBA;
  // The row stride of 0 means tightly packed rows. A failed ASSERT leaves only this function; the
  // calling test goes on, marked as failed.
  ASSERT_TRUE(png_image_write_to_file(&image, path.c_str(), 0, picture.pixels.data(), 0, nullptr));
}

std::vector<std::string> Lines(const std::vector<uint8_t>& bytes) {
  std::istringstream in(std::string(bytes.begin(), bytes.end()));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// The lines of two dumps that differ, by number; the first line names the file.
std::vector<size_t> DifferentLines(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  std::vector<size_t> different;
  // Compares by position, so a line inserted early makes nearly all later ones differ; lines
  // beyond the end of the shorter dump count too.
  for (size_t i = 1; i < std::max(a.size(), b.size()); ++i)
    if (i >= a.size() || i >= b.size() || a[i] != b[i]) different.push_back(i);
  return different;
}

TEST(StagetoolMediaRunTest, EveryShippedStagesPicturesComeBackByteForByte) {
  TempDir dir;
  int files = 0;
  for (const auto& item : std::filesystem::directory_iterator(GameData())) {
    const std::string ext = item.path().extension().string();
    if (ext != ".stg" && ext != ".res") continue;
    ++files;
    const std::string name = item.path().filename().string();
    const std::string folder = name + ".pictures";
    // The single quotes keep a path with spaces in one piece for the shell.
    ASSERT_EQ(Stagetool(dir, "pictures export '" + item.path().string() + "' " + folder + " > list.txt").status, 0)
        << name;
    // Import takes the original file as well as the folder and writes the result under the same
    // name in the temporary directory.
    const GameRun run = Stagetool(dir, "pictures import '" + item.path().string() + "' " + folder + " -o " + name);
    ASSERT_EQ(run.status, 0) << name << run.errors;
    EXPECT_EQ(dir.Read(name), dir.Read(item.path().string())) << name;
  }
  // Guards against a data directory with few or no stage files, where the loop would prove little.
  EXPECT_GE(files, 12);
}

// The logo's backdrop (drawn whole) and the pause panel (a sprite with
// undrawn pixels), each with one edit; the rest of the file stays as it was.
TEST(StagetoolMediaRunTest, OneEditedPictureChangesOnlyThatPictureAndReadsBackAsEdited) {
  struct Case {
    const char* file;
    const char* picture;
    bool clearPixel;  // else a square takes another colour of the picture
  };
  const Case cases[] = {
      {"logo.stg", "child1.picture.store.png", false},
      {"pause.res", "FloatingPause.inner.picture.store.png", true},
  };
  for (const Case& c : cases) {
    TempDir dir;
    const std::string source = (GameData() / c.file).string();
    ASSERT_EQ(Stagetool(dir, "pictures export " + source + " pictures > list.txt").status, 0) << c.file;
    const std::filesystem::path png = dir.Path() / "pictures" / c.picture;
    Rgba picture = ReadRgba(png);
    // Also catches a PNG that could not be read, whose width is 0.
    ASSERT_GT(picture.width, 8u) << c.picture;
    if (c.clearPixel) {
      // The first drawn pixel is no longer drawn: the runs are laid out anew.
      size_t i = 0;
      while (i < picture.pixels.size() && picture.pixels[i + 3] == 0) i += 4;
      // Here i is the start of a pixel, not its alpha byte; reaching the end would mean that no
      // pixel is drawn.
      ASSERT_LT(i, picture.pixels.size());
      picture.pixels[i + 3] = 0;
    } else {
      // A copy of the top left colour. The scan below finds the first pixel that differs from it,
      // so painting from there is sure to change something, and with a colour the picture already
      // has.
      const std::vector<uint8_t> first(picture.At(0, 0), picture.At(0, 0) + 4);
      uint32_t x = 0, y = 0;
      while (y < picture.height && std::equal(first.begin(), first.end(), picture.At(x, y)))
        if (++x == picture.width) x = 0, ++y;
      ASSERT_LT(y, picture.height) << "a picture of one colour";
      // The square is cut off at the right and bottom edges.
      for (uint32_t dy = 0; dy < 4 && y + dy < picture.height; ++dy)
        for (uint32_t dx = 0; dx < 4 && x + dx < picture.width; ++dx)
          std::copy(first.begin(), first.end(), picture.At(x + dx, y + dy));
    }
    WriteRgba(png, picture);

    // The file's own name: a stage's name tells it from an object file.
    const GameRun run = Stagetool(dir, std::string("pictures import ") + source + " pictures -o " + c.file);
    ASSERT_EQ(run.status, 0) << run.errors;
    // Dumps show which fields changed, where comparing bytes would only show that something did.
    ASSERT_EQ(Stagetool(dir, "dump " + source + " > before.txt").status, 0);
    ASSERT_EQ(Stagetool(dir, std::string("dump ") + c.file + " > after.txt").status, 0);
    const std::vector<size_t> changed = DifferentLines(Lines(dir.Read("before.txt")), Lines(dir.Read("after.txt")));
    const std::vector<std::string> after = Lines(dir.Read("after.txt"));
    ASSERT_FALSE(changed.empty()) << c.file;
    // Only the data of a block and a size may differ; a change in any other field means the import
    // touched more than the picture.
    for (size_t line : changed) {
      EXPECT_THAT(after[line], ::testing::AnyOf(HasSubstr("block: bytes"), HasSubstr("size: uint32"))) << c.file;
    }
    EXPECT_LE(changed.size(), 2u) << c.file;

    ASSERT_EQ(Stagetool(dir, std::string("pictures export ") + c.file + " again > list.txt").status, 0);
    const Rgba back = ReadRgba(dir.Path() / "again" / c.picture);
    // Compared through Drawn, because the colour under a cleared pixel need not survive the
    // import.
    EXPECT_EQ(back.Drawn(), picture.Drawn()) << c.file;
  }
}

TEST(StagetoolMediaRunTest, BadPicturesAreNamedAndLeaveTheOutputAlone) {
  const std::string source = (GameData() / "logo.stg").string();
  struct Case {
    const char* what;
    std::string name;
    std::vector<uint8_t> bytes;  // empty: a picture made in the test
    const char* error;
  };
  Rgba small{2, 2, std::vector<uint8_t>(16, 0xFF)};
  // The two broken files are nine bytes, one more than the PNG signature: the first has a wrong
  // signature, the second has the right one and stops right after it.
  const Case cases[] = {
      {"wrong size", "child1.picture.store.png", {}, "2x2, but the picture is 320x240"},
      {"not a PNG", "child1.picture.store.png", {'n', 'o', 'p', 'e', 0, 0, 0, 0, 0}, "not a PNG file"},
      {"cut short", "child1.picture.store.png", {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n', 0}, "ends early"},
      {"no such picture", "child9.png", {}, "child9.png names no picture"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    ASSERT_EQ(Stagetool(dir, "pictures export " + source + " pictures > list.txt").status, 0);
    if (c.bytes.empty()) {
      // Replaces an exported picture with one of the wrong size or, for child9.png, adds a file
      // that belongs to no picture.
      WriteRgba(dir.Path() / "pictures" / c.name, small);
    } else {
      dir.Write("pictures/" + c.name, c.bytes);
    }
    // An output file that already exists must survive the failed import unchanged.
    dir.WriteText("out.stg", "as it was");
    const GameRun run = Stagetool(dir, "pictures import " + source + " pictures -o out.stg");
    EXPECT_EQ(run.status, 1) << c.what;
    EXPECT_THAT(run.errors, HasSubstr(c.error)) << c.what;
    EXPECT_THAT(run.errors, HasSubstr("pictures")) << c.what;
    EXPECT_EQ(dir.Read("out.stg"), std::vector<uint8_t>({'a', 's', ' ', 'i', 't', ' ', 'w', 'a', 's'})) << c.what;
  }
}

TEST(StagetoolMediaRunTest, ATransparentPixelInAPictureDrawnWholeIsRefused) {
  TempDir dir;
  const std::string source = (GameData() / "logo.stg").string();
  ASSERT_EQ(Stagetool(dir, "pictures export " + source + " pictures > list.txt").status, 0);
  Rgba backdrop = ReadRgba(dir.Path() / "pictures/child1.picture.store.png");
  // Byte 3 is the alpha of the top left pixel.
  backdrop.pixels[3] = 0;
  WriteRgba(dir.Path() / "pictures/child1.picture.store.png", backdrop);
  const GameRun run = Stagetool(dir, "pictures import " + source + " pictures -o out.stg");
  EXPECT_EQ(run.status, 1);
  EXPECT_THAT(run.errors, HasSubstr("child1.picture.store.png: the game draws every pixel"));
  EXPECT_FALSE(dir.Exists("out.stg"));
}

// A canonical WAVE file: format 1 (PCM) or 3 (floating point).
std::vector<uint8_t> WaveFile(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits,
                              const std::vector<uint8_t>& data) {
  std::vector<uint8_t> out;
  auto put = [&](uint32_t value, int bytes) {
    // Little-endian, low byte first: 44100 is AC44 in hex and goes out as 44 AC 00 00.
    for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
  };
  auto tag = [&](const char* t) { out.insert(out.end(), t, t + 4); };
  // Bytes per sample frame: 2 channels of 16 bits give 4.
  const uint16_t align = uint16_t(channels * bits / 8);
  tag("RIFF");
  // The RIFF size leaves out its own tag and size field, 8 of the 44 header bytes.
  put(uint32_t(36 + data.size()), 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(format, 2);
  put(channels, 2);
  put(rate, 4);
  put(rate * align, 4);
  put(align, 2);
  put(bits, 2);
  tag("data");
  put(uint32_t(data.size()), 4);
  out.insert(out.end(), data.begin(), data.end());
  return out;
}

// One second of 16-bit stereo at 44100: a 441 Hz sine at half scale on the
// left, and on the right the same or its negative.
std::vector<uint8_t> Sine(bool opposite) {
  std::vector<uint8_t> data;
  for (int i = 0; i < 44100; ++i) {
    // At 441 Hz a period is exactly 100 samples, so sample 25 hits the peak of 16384.
    const auto v = int16_t(std::lround(16384 * std::sin(2 * std::numbers::pi * 441 * i / 44100.0)));
    // Left and right samples alternate, each with its low byte first.
    for (int16_t s : {v, int16_t(opposite ? -v : v)}) {
      data.push_back(uint8_t(s));
      data.push_back(uint8_t(uint16_t(s) >> 8));
    }
  }
  return data;
}

// The bytes are widened to unsigned before shifting, so a top byte of 128 or more does not
// overflow an int. The caller makes sure that four bytes follow.
uint32_t Get32(const std::vector<uint8_t>& b, size_t at) {
  return uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24;
}

TEST(StagetoolMediaRunTest, AnyPcmWaveBecomesAMonoSignedSampleFileAtTheGamesRate) {
  struct Case {
    const char* rateOption;
    bool opposite;
    uint32_t rate;
    int peak;  // of the signed samples
  };
  // Half scale in 16 bits, 16384, is 64 in 8 bits. Mixing equal channels keeps it, while opposite
  // channels cancel to 0, which shows that both are mixed and not just one taken.
  const Case cases[] = {{"", false, 22050, 64}, {"--rate 11025 ", false, 11025, 64}, {"", true, 22050, 0}};
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("in.wav", WaveFile(1, 2, 44100, 16, Sine(c.opposite)));
    const GameRun run = Stagetool(dir, std::string("wau in.wav ") + c.rateOption + "-o OUT.WAU");
    ASSERT_EQ(run.status, 0) << run.errors;
    const std::vector<uint8_t> wau = dir.Read("OUT.WAU");
    // The fixed offsets read below need a full 44-byte header.
    ASSERT_GE(wau.size(), 44u);
    EXPECT_EQ(std::string(wau.begin(), wau.begin() + 4), "RIFF");
    EXPECT_EQ(Get32(wau, 24), c.rate);
    EXPECT_EQ(wau[22], 1) << "mono";
    EXPECT_EQ(wau[34], 8) << "8 bits";
    const uint32_t count = Get32(wau, 40);
    EXPECT_EQ(count, wau.size() - 44);
    // The input lasts one second, so the sample count must be close to the rate.
    EXPECT_NEAR(double(count), c.rate, 2.0);
    int peak = 0;
    for (size_t i = 44; i < wau.size(); ++i) peak = std::max(peak, std::abs(int(int8_t(wau[i]))));
    EXPECT_NEAR(peak, c.peak, 2) << c.rateOption << c.opposite;

    // And back: an ordinary unsigned 8-bit WAVE file with the same samples.
    ASSERT_EQ(Stagetool(dir, "wav OUT.WAU -o back.wav").status, 0);
    const std::vector<uint8_t> wav = dir.Read("back.wav");
    ASSERT_EQ(wav.size(), wau.size());
    EXPECT_EQ(Get32(wav, 24), c.rate);
    // Flipping the top bit turns signed into unsigned: 64 becomes 192 and silence moves from 0 to
    // 128.
    for (size_t i = 44; i < wav.size(); ++i) ASSERT_EQ(wav[i], uint8_t(wau[i] ^ 0x80)) << i;
  }
}

TEST(StagetoolMediaRunTest, SoundsTheGameCannotUseAreNamedAndLeaveTheOutputAlone) {
  struct Case {
    const char* command;
    std::vector<uint8_t> input;
    const char* error;
  };
  // The --rate case has a valid input file, so only the option can be refused.
  const Case cases[] = {
      {"wau in -o out", WaveFile(3, 1, 22050, 32, std::vector<uint8_t>(400, 0)), "in: not PCM"},
      {"wau in -o out", {'j', 'u', 'n', 'k'}, "in: "},
      {"wau in --rate 44100 -o out", WaveFile(1, 1, 22050, 8, std::vector<uint8_t>(40, 128)), "22050 or 11025"},
      // Two samples a second: each would become thousands.
      {"wau in -o out", WaveFile(1, 1, 2, 8, std::vector<uint8_t>(400, 128)),
       "in: a sample rate outside 1000 to 384000"},
      {"wav in -o out", {'R', 'I', 'F', 'F'}, "in: not a sample file"},
      {"wav in -o out", WaveFile(1, 1, 0, 8, std::vector<uint8_t>(40, 0)), "in: a sample rate of 0"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.Write("in", c.input);
    dir.WriteText("out", "as it was");
    const GameRun run = Stagetool(dir, c.command);
    EXPECT_EQ(run.status, 1) << c.command << ' ' << c.error;
    EXPECT_THAT(run.errors, HasSubstr(c.error));
    // The nine bytes of "as it was" are still there, so the output was not emptied or rewritten at
    // another length.
    EXPECT_EQ(dir.Read("out").size(), 9u) << c.command << ' ' << c.error;
  }
}

}  // namespace
