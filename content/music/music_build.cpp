/*
 * Builds the game's module files from their text sources. BuildModules reads the instrument list,
 * then the tunes, and notes which instruments they play. Only then does it open the SoundFont,
 * render those instruments once, and write one module per tune. The tunes stay in the order of
 * kModules, which gives both the source name and the output name. The first failure stops the
 * build, and modules written before it stay on disk.
 */
#include "music/music_build.h"

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "music/instrument_list.h"
#include "music/instrument_sampler.h"
#include "music/module_writer.h"
#include "music/music_names.h"
#include "music/tune_parser.h"

namespace music {

namespace {

constexpr const char* kModules[] = {kLogo, kBegin, kTitle,  kSnake, kMain, kDragon,    kGhost,
                                    kBoss, kBonus, kChance, kExit,  kEnd,  kHighScores};

// "BEGIN.MOD" from ".\music\BEGIN.MOD".
std::string FileName(const char* dosPath) {
  const std::string path = dosPath;
  // Without a backslash rfind answers npos, and npos + 1 wraps to 0, so the whole string is kept.
  return path.substr(path.rfind('\\') + 1);
}

// "begin.tune" for "BEGIN.MOD".
std::string SourceName(const std::string& module) {
  std::string stem = module.substr(0, module.find('.'));
  for (char& c : stem) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return stem + ".tune";
}

bool ReadText(const std::filesystem::path& path, std::string& text, std::ostream& errors) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream buffer;
  buffer << file.rdbuf();
  // The test is on file, because inserting an empty file fails only buffer; an empty source is
  // read as empty text.
  if (!file) {
    errors << path.string() << ": cannot read\n";
    return false;
  }
  text = buffer.str();
  return true;
}

}  // namespace

bool BuildModules(const std::string& dataDir, std::ostream& errors) {
  const std::filesystem::path sources = JADEFLIP_MUSIC_DIR;
  std::string text;
  std::vector<InstrumentEntry> instruments;
  const std::filesystem::path listPath = sources / "instruments.list";
  if (!ReadText(listPath, text, errors) || !ParseInstrumentList(text, listPath.string(), instruments, errors)) {
    return false;
  }
  // Every source is read before anything is rendered, so a mistake shows at once.
  std::vector<Tune> tunes;
  // Collected over the tunes, so an instrument shared by several is rendered once and one that
  // none plays keeps an empty sample.
  std::vector<bool> used(instruments.size(), false);
  for (const char* module : kModules) {
    const std::filesystem::path path = sources / SourceName(FileName(module));
    Tune tune;
    if (!ReadText(path, text, errors) || !ParseTune(text, path.string(), instruments, tune, errors)) return false;
    for (int index : InstrumentsUsed(tune)) used[index] = true;
    tunes.push_back(std::move(tune));
  }
  InstrumentSampler sampler;
  if (!sampler.Open(JADEFLIP_SOUNDFONT, errors)) return false;
  std::vector<InstrumentSample> samples(instruments.size());
  for (size_t i = 0; i < instruments.size(); ++i) {
    if (used[i]) samples[i] = sampler.Render(instruments[i]);
  }
  const std::filesystem::path outDir = std::filesystem::path(dataDir) / "music";
  std::error_code error;
  // A failure here is not reported at once; it shows when the first file cannot be written.
  std::filesystem::create_directories(outDir, error);
  for (size_t i = 0; i < tunes.size(); ++i) {
    std::string bytes;
    if (!WriteModule(tunes[i], instruments, samples, bytes, errors)) return false;
    const std::filesystem::path path = outDir / FileName(kModules[i]);
    std::ofstream file(path, std::ios::binary);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Flushed before the test, so an error in writing buffered bytes is seen.
    if (!file.flush()) {
      errors << path.string() << ": cannot write\n";
      return false;
    }
  }
  return true;
}

}  // namespace music
