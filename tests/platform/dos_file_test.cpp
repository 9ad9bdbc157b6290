#include "platform/dos_file.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

namespace platform {
namespace {

namespace fs = std::filesystem;

class DosFileTest : public ::testing::Test {
 protected:
  DosFileTest() {
    std::string pattern = (fs::temp_directory_path() / "dosfileXXXXXX").string();
    directory = mkdtemp(pattern.data());
    old = fs::current_path();
    fs::current_path(directory);
    fs::create_directories("Music");
    std::ofstream("Setup.ini") << "settings";
    std::ofstream("Music/Song.MOD") << "song";
  }
  ~DosFileTest() override {
    fs::current_path(old);
    fs::remove_all(directory);
  }
  fs::path directory;
  fs::path old;
};

TEST_F(DosFileTest, ResolvesDosNames) {
  struct Case {
    const char* dos;
    const char* host;
  };
  const Case cases[] = {
      {"Setup.ini", "Setup.ini"},
      {"setup.ini", "Setup.ini"},
      {"SETUP.INI", "Setup.ini"},
      {".\\setup.ini", "Setup.ini"},
      {".\\music\\song.mod", "Music/Song.MOD"},
      {"MUSIC\\SONG.mod", "Music/Song.MOD"},
      {"hiscore.res", "hiscore.res"},       // not there yet: kept for creating
      {"music\\NEW.WAU", "Music/NEW.WAU"},  // only the existing part is matched
  };
  for (const Case& c : cases) EXPECT_EQ(DosPath(c.dos), c.host) << c.dos;
}

TEST_F(DosFileTest, OpensThroughTheNameRules) {
  std::ifstream in;
  ASSERT_TRUE(DosOpenInput(in, ".\\MUSIC\\song.mod"));
  std::string text;
  in >> text;
  EXPECT_EQ(text, "song");

  std::ofstream out;
  ASSERT_TRUE(DosOpenOutput(out, "SETUP.INI"));
  out << "new";
  out.close();
  EXPECT_FALSE(fs::exists("SETUP.INI"));  // the existing file was rewritten
  std::ifstream back("Setup.ini");
  back >> text;
  EXPECT_EQ(text, "new");

  std::FILE* file = DosFopen("music\\Created.bin", "wb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(DosFclose(file), 0);
  EXPECT_TRUE(fs::exists("Music/Created.bin"));

  std::ifstream missing;
  EXPECT_FALSE(DosOpenInput(missing, "nothing.stg"));
}

}  // namespace
}  // namespace platform
