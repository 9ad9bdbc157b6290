// Headless runs of the setup program with key scripts, checking the settings file it leaves.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "setup/settings_bytes.h"
#include "support/temp_dir.h"

namespace {

std::vector<std::string> Repeat(const std::string& key, int times) { return std::vector<std::string>(times, key); }

std::vector<std::string> Keys(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}

// From the main dialog to the card dialog, the port list focused.
const std::vector<std::string> kToCard = {"Down", "Enter", "Down", "Enter"};
// Out of the card dialog, out of the program, and yes to saving.
const std::vector<std::string> kLeaveAndSave = {"Esc", "Esc", "Y"};

struct Result {
  // Stays -1 when the program did not exit by itself, for example when a signal ended it.
  int status = -1;
  std::optional<Bytes> file;  // "Setup.ini", if there is one
  std::string errors;
};

// Runs setup in a fresh game directory holding `initial` as "Setup.ini" (if given); each key
// is pressed and released on ticks of its own.
Result RunSetup(const std::optional<Bytes>& initial, const std::vector<std::string>& keys,
                const std::string& options = "") {
  TempDir root;
  const std::filesystem::path game = root.Path() / "game";
  std::filesystem::create_directory(game);
  if (initial) root.Write("game/Setup.ini", *initial);
  std::ostringstream script;
  // Key number n, counted from 0, goes down on tick 2 + 2n and up on the next. Three keys are
  // pressed on ticks 2, 4 and 6, tick ends at 8, and the program is given 48 ticks, which leaves
  // time to act on the last key and write the file.
  int tick = 2;
  for (const std::string& key : keys) {
    script << tick << " press " << key << "\n" << tick + 1 << " release " << key << "\n";
    tick += 2;
  }
  root.WriteText("keys.txt", script.str());
  const char* bin = std::getenv("JADEFLIP_BIN");
  // The command changes into the game directory first, because setup is to find Setup.ini in the
  // current directory. JADEFLIP_BIN therefore has to be an absolute path. Both paths stand in
  // single quotes, so neither may contain one.
  const std::string command = "cd '" + game.string() + "' && '" + std::string(bin != nullptr ? bin : ".") +
                              "/setup' --headless --keys ../keys.txt --ticks " + std::to_string(tick + 40) + " " +
                              options + " 2>../errors.txt";
  Result result;
  const int raw = std::system(command.c_str());
  // std::system returns a wait status, from which the exit code still has to be taken.
  result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  // Without a file the optional stays empty, which tells writing nothing apart from writing an
  // empty file.
  if (root.Exists("game/Setup.ini")) result.file = root.Read("game/Setup.ini");
  const Bytes errors = root.Read("errors.txt");
  result.errors.assign(errors.begin(), errors.end());
  return result;
}

struct RunCase {
  const char* name;
  std::optional<Bytes> initial;
  std::vector<std::string> keys;
  std::optional<Bytes> expected;
};

// Port 0x240, IRQ 5 and DMA 3, then 2 channels at 0x16, which is 22 kHz.
const Bytes kAllConfirmed =
    Concat({kMagic, kVide, Chunk("SB__", {0x40, 0x02, 0x05, 0x00, 0x03, 0x00}), Chunk("MIX ", {0x02, 0x16, 0x00})});

TEST(SetupRunTest, KeyScriptsWriteTheExpectedSettings) {
  // Confirming one value on a fresh start writes its whole chunk: choosing IRQ 5 also stores port
  // 0x220 and DMA 1, but no "Vide" or "MIX " appears. Choosing no sound removes both "SB__" and
  // "MIX " and leaves "Vide". A chunk read from an old file keeps its place and a new one goes to
  // the end, as in the rate 44 case (0x2C), where "Vide" follows "MIX ".
  const RunCase cases[] = {
      {"every choice confirmed", std::nullopt,
       Keys({{"Enter", "Enter"},  // video: VGA
             kToCard,
             {"Down", "Down", "Enter"},  // port 240h
             {"Up", "Enter"},            // IRQ 5
             {"Down", "Enter"},          // DMA 3
             Repeat("Up", 11),
             {"Enter"},                  // 22 kHz
             {"Down", "Down", "Enter"},  // 2 channels
             kLeaveAndSave}),
       kAllConfirmed},
      {"only the IRQ on a fresh start", std::nullopt, Keys({kToCard, {"Tab", "Up", "Enter"}, kLeaveAndSave}),
       Concat({kMagic, Chunk("SB__", {0x20, 0x02, 0x05, 0x00, 0x01, 0x00})})},
      {"no sound after a Sound Blaster setup", kAllConfirmed, Keys({{"Down", "Enter", "Up", "Enter"}, {"Esc", "Y"}}),
       Concat({kMagic, kVide})},
      {"rate 44 stays on Up, channels 1 stay on Down", Concat({kMagic, Chunk("MIX ", {0x01, 0x2C, 0x00})}),
       Keys({{"Enter", "Enter"}, kToCard, Repeat("Tab", 3), {"Up", "Enter", "Down", "Enter"}, kLeaveAndSave}),
       Concat({kMagic, Chunk("MIX ", {0x01, 0x2C, 0x00}), kVide})},
      {"no confirmation on a fresh start", std::nullopt, {"Down", "Enter", "Esc", "Esc"}, std::nullopt},
      {"no confirmation keeps an old file", kAllConfirmed, Keys({kToCard, {"Down", "Up", "Tab", "Esc", "Esc"}}),
       kAllConfirmed},
      {"answering no writes nothing", std::nullopt, Keys({{"Enter", "Enter", "Esc", "N"}}), std::nullopt},
  };
  for (const RunCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Result result = RunSetup(c.initial, c.keys);
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.file, c.expected);
  }
  // 4 bytes of magic, then chunks with 8-byte headers: 12 bytes for "Vide", 14 for "SB__" and 11
  // for "MIX ".
  EXPECT_EQ(kAllConfirmed.size(), 41u);
}

TEST(SetupRunTest, DefaultsAreTheFirstOfferedValuesWithoutAWindow) {
  const Bytes defaults =
      Concat({kMagic, kVide, Chunk("SB__", {0x20, 0x02, 0x07, 0x00, 0x01, 0x00}), Chunk("MIX ", {0x04, 0x0B, 0x00})});
  // The second start differs from the defaults in port, IRQ, DMA, channels and rate, so a value
  // left over from the old file would be noticed.
  for (const std::optional<Bytes>& initial : {std::optional<Bytes>(), std::optional<Bytes>(kAllConfirmed)}) {
    SCOPED_TRACE(initial ? "over changed settings" : "on a fresh start");
    const Result result = RunSetup(initial, {}, "--defaults");
    EXPECT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.file, defaults);
  }
}

TEST(SetupRunTest, BrokenSettingsFilesAreReadAsFarAsTheyAreSound) {
  // These values differ from the defaults, so finding them in the saved file proves that the old
  // chunk was read.
  const Bytes sb = Chunk("SB__", {0x30, 0x02, 0x0A, 0x00, 0x00, 0x00});
  struct BrokenCase {
    const char* name;
    Bytes file;
    Bytes sound;  // the chunks setup keeps
  };
  const BrokenCase cases[] = {
      {"short", {0x12, 0x34}, {}},
      {"wrong magic", Concat({{0x21, 0x43, 0, 0}, sb}), {}},
      {"chunk past the end", Concat({kMagic, sb, Chunk("MIX ", {4}, 3)}), sb},
      {"absurd length", Concat({kMagic, sb, Chunk("MIX ", {4, 11, 0}, 0x7FFFFFF0)}), sb},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Left alone, the file stays as it was.
    Result untouched = RunSetup(c.file, {"Down", "Enter", "Esc", "Esc"});
    EXPECT_EQ(untouched.status, 0);
    EXPECT_EQ(untouched.file, c.file);
    EXPECT_NE(untouched.errors.find("Setup.ini"), std::string::npos) << untouched.errors;
    // Confirming the video adapter keeps every chunk that could be read.
    Result saved = RunSetup(c.file, Keys({{"Enter", "Enter"}, {"Esc", "Y"}}));
    EXPECT_EQ(saved.status, 0);
    // The broken "MIX " is gone, and where nothing could be read the file is just the magic and
    // "Vide".
    EXPECT_EQ(saved.file, Concat({kMagic, c.sound, kVide}));
  }
}

}  // namespace
