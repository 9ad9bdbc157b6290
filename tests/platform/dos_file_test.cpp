/*
 * Checks how DOS file names, with backslashes and in whatever case, find files on a host whose
 * names are case-sensitive, and which folder a file is read from or written to. The fixture makes
 * a temporary folder the current directory and fills it with mixed-case names, so relative paths
 * in the tests land there. One test adds a data directory as a second place to read from and then
 * checks that writes stay in the current one.
 */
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
    // mkdtemp replaces the X's in place, so the pattern must be a writable string.
    std::string pattern = (fs::temp_directory_path() / "dosfileXXXXXX").string();
    directory_ = mkdtemp(pattern.data());
    // Saved before the change, since the current directory belongs to the whole process and the
    // destructor has to restore it.
    old_ = fs::current_path();
    fs::current_path(directory_);
    fs::create_directories("Music");
    std::ofstream("Setup.ini") << "settings";
    std::ofstream("Music/Song.MOD") << "song";
  }
  ~DosFileTest() override {
    // Step out of the folder before deleting it, so later tests do not start in a directory that
    // is gone.
    fs::current_path(old_);
    fs::remove_all(directory_);
  }
  fs::path directory_;
  fs::path old_;
};

TEST_F(DosFileTest, ResolvesDosNames) {
  struct Case {
    const char* dos;
    const char* host;
  };
  // Names are matched part by part: "music\NEW.WAU" finds Music, then keeps NEW.WAU as typed
  // because no such file exists. A leading ".\" disappears.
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

// The player's folder first, then the install's data; what is written goes
// to the player's folder.
TEST_F(DosFileTest, ReadsFromTheDataDirectoryWhatTheCurrentOneLacks) {
  fs::create_directories("data/SOUND");
  // The text differs from the "settings" in the current directory, so the word read back shows
  // which copy was opened.
  std::ofstream("data/setup.ini") << "installed";
  std::ofstream("data/SOUND/SE0C.WAU") << "drain";
  std::ofstream("data/drain.wau") << "drain";
  std::ofstream("data/logo.stg") << "logo";
  SetDataDirectory((directory_ / "data").string());
  struct Case {
    const char* dos;
    const char* text;
  };
  const Case cases[] = {
      {"Setup.ini", "settings"},        // the player's own wins
      {".\\sound\\se0c.wau", "drain"},  // names match in the data too
      {"LOGO.STG", "logo"},
      {"music\\song.mod", "song"},
  };
  for (const Case& c : cases) {
    std::ifstream in;
    ASSERT_TRUE(DosOpenInput(in, c.dos)) << c.dos;
    std::string text;
    in >> text;
    EXPECT_EQ(text, c.text) << c.dos;
    std::FILE* file = DosFopen(c.dos, "rb");
    ASSERT_NE(file, nullptr) << c.dos;
    DosFclose(file);
  }
  std::ifstream missing;
  EXPECT_FALSE(DosOpenInput(missing, "title.stg"));

  std::ofstream out;
  // logo.stg exists only in the data directory at this point, so a new file has to appear in the
  // current one.
  ASSERT_TRUE(DosOpenOutput(out, "logo.stg"));
  out << "mine";
  out.close();
  // Opening with "wb" creates the file even though nothing is written to it.
  std::FILE* written = DosFopen("drain.wau", "wb");
  ASSERT_NE(written, nullptr);
  DosFclose(written);
  SetDataDirectory("");
  EXPECT_TRUE(fs::exists("logo.stg"));
  EXPECT_TRUE(fs::exists("drain.wau"));
  EXPECT_EQ(fs::file_size("data/logo.stg"), 4u);
  EXPECT_EQ(fs::file_size("data/SOUND/SE0C.WAU"), 5u);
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
  // Closing flushes the text, which the second stream needs in order to read it back.
  out.close();
  EXPECT_FALSE(fs::exists("SETUP.INI"));  // the existing file was rewritten
  std::ifstream back("Setup.ini");
  back >> text;
  EXPECT_EQ(text, "new");

  // The folder part resolves to the existing Music, while the new name keeps its typed case.
  std::FILE* file = DosFopen("music\\Created.bin", "wb");
  ASSERT_NE(file, nullptr);
  EXPECT_EQ(DosFclose(file), 0);
  EXPECT_TRUE(fs::exists("Music/Created.bin"));

  std::ifstream missing;
  EXPECT_FALSE(DosOpenInput(missing, "nothing.stg"));
}

}  // namespace
}  // namespace platform
