// An install into a fresh prefix, and the installed game started from
// another folder: it finds its data in the install and writes the player's
// files in their own folder, nowhere else.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

int Shell(const std::string& command) {
  const int raw = std::system(("(" + command + ") >/dev/null 2>&1").c_str());
  return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
}

// Every file under the folder, with its size.
std::map<std::string, uintmax_t> Files(const fs::path& folder) {
  std::map<std::string, uintmax_t> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder))
    if (entry.is_regular_file()) files[fs::relative(entry.path(), folder).string()] = entry.file_size();
  return files;
}

class InstallRunTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* bin = std::getenv("JADEFLIP_BIN");
    ASSERT_NE(bin, nullptr);
    const fs::path build = fs::path(bin).parent_path();
    ASSERT_EQ(Shell("cmake --install '" + build.string() + "' --prefix '" + prefix_.string() + "'"), 0);
  }

  TempDir root_;
  // The default prefix of a player's install, whose share/jadeflip is also
  // their folder for the game's files.
  const fs::path prefix_ = root_.Path() / "owner/.local";
};

TEST_F(InstallRunTest, PutsTheProgramsDataDesktopEntryIconsAndManualPagesInPlace) {
  for (const char* program : {"jadeflip", "jadeflip-setup", "stagetool", "modrender"}) {
    const fs::perms perms = fs::status(prefix_ / "bin" / program).permissions();
    EXPECT_NE(perms & fs::perms::owner_exec, fs::perms::none) << program;
  }
  const fs::path data = prefix_ / "share/jadeflip/data";
  for (const char* file : {"logo.stg", "title.stg", "snake.stg", "pause.res"}) {
    ASSERT_TRUE(fs::exists(data / file)) << file;
    EXPECT_EQ(fs::status(data / file).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read)
        << file;
  }
  EXPECT_FALSE(fs::is_empty(data / "music"));
  EXPECT_FALSE(fs::is_empty(data / "sound"));
  EXPECT_TRUE(fs::exists(data / "Setup.ini"));
  EXPECT_EQ(Shell("desktop-file-validate '" + (prefix_ / "share/applications/jadeflip.desktop").string() + "'"), 0);
  for (const char* size : {"16x16", "32x32", "48x48", "128x128", "256x256"})
    EXPECT_TRUE(fs::exists(prefix_ / "share/icons/hicolor" / size / "apps/jadeflip.png")) << size;
  for (const char* page : {"man6/jadeflip.6", "man6/jadeflip-setup.6", "man1/stagetool.1", "man1/modrender.1"})
    EXPECT_TRUE(fs::exists(prefix_ / "share/man" / page)) << page;
}

TEST_F(InstallRunTest, TheInstalledGameRunsFromAnyFolderAndWritesOnlyInThePlayersFolder) {
  const std::string home = (root_.Path() / "owner").string();
  const std::string xdg = (root_.Path() / "xdg").string();
  struct Case {
    std::string environment;
    const char* playersFolder;  // under the test's root
  };
  const Case cases[] = {
      {"env -u XDG_DATA_HOME HOME='" + home + "'", "owner/.local/share/jadeflip"},
      {"env HOME='" + home + "' XDG_DATA_HOME='" + xdg + "'", "xdg/jadeflip"},
  };
  for (const Case& c : cases) {
    for (const char* file : {"Setup.ini", "hiscore.res", "jadeflip.ini"})
      fs::remove(root_.Path() / "owner/.local/share/jadeflip" / file);
    fs::remove_all(root_.Path() / "xdg");
    fs::remove_all(root_.Path() / "elsewhere");
    fs::create_directories(root_.Path() / "elsewhere");
    // Enter at the logo: the game reads its first stages and ends the logo.
    root_.WriteText("elsewhere/keys.txt", "200 press Enter\n204 release Enter\n");
    const auto before = Files(root_.Path());

    ASSERT_EQ(
        Shell("cd '" + (root_.Path() / "elsewhere").string() + "' && timeout 120 " + c.environment + " '" +
              (prefix_ / "bin/jadeflip").string() + "' --headless --ticks 600 --keys keys.txt --stage-log stages.txt"),
        0)
        << c.environment;

    std::vector<uint8_t> log = root_.Read("elsewhere/stages.txt");
    EXPECT_THAT(std::string(log.begin(), log.end()), HasSubstr(" logo.stg 1\n")) << c.environment;
    const std::vector<uint8_t> setup = root_.Read(std::string(c.playersFolder) + "/Setup.ini");
    ASSERT_GE(setup.size(), 4u) << c.environment;
    EXPECT_EQ(setup[0], 0x12);
    EXPECT_EQ(setup[1], 0x34);

    // What is new: the player's files and the log asked for; nothing changed in the install.
    auto after = Files(root_.Path());
    for (const auto& [name, size] : before) {
      ASSERT_TRUE(after.count(name)) << name;
      EXPECT_EQ(after[name], size) << name;
      after.erase(name);
    }
    for (const auto& [name, size] : after) {
      const bool players = name.rfind(c.playersFolder, 0) == 0;
      EXPECT_TRUE(players || name == "elsewhere/stages.txt") << name << " written by " << c.environment;
    }
  }
}

}  // namespace
