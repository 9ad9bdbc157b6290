/*
 * Checks how a settings file is opened, changed and written back, using real files in a temporary
 * directory. The expected contents are built byte by byte: a four-byte magic, then chunks made of
 * a four-character tag, a little-endian 32-bit length and the payload. A test writes a file, opens
 * it in a fresh FileClass, may edit chunks through Remove or StoreField, and compares the bytes on
 * disk after Close. Close does the writing, so its result is checked before the file is read back.
 */
#include "setup/file_class.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "setup/settings_bytes.h"
#include "setup/settings_chunks.h"
#include "support/temp_dir.h"

namespace {

// Three little-endian 16-bit values: port 0x240, IRQ 5 and DMA 3.
const Bytes kSb = Chunk("SB__", {0x40, 0x02, 0x05, 0x00, 0x03, 0x00});

struct BadFile {
  const char* name;
  Bytes bytes;
  std::vector<std::uint32_t> kept;  // tags that are read
};

class FileClassTest : public ::testing::Test {
 protected:
  TempDir dir_;
};

TEST_F(FileClassTest, DamagedFilesAreReadAsFarAsTheyAreSound) {
  // A chunk is kept only if it stands whole before the damage: an "SB__" that claims 6 bytes but
  // has 2 is dropped, while the "Vide" ahead of it stays. The length -3 is stored as 0xFFFFFFFD.
  const std::vector<BadFile> cases = {
      {"empty", {}, {}},
      {"short", {0x12, 0x34}, {}},
      {"two-byte magic then a tag", Concat({{0x12, 0x34}, kSb}), {}},
      {"wrong magic", Concat({{0x34, 0x12, 0, 0}, kVide}), {}},
      {"length past the end", Concat({kMagic, kVide, Chunk("SB__", {1, 2}, 6)}), {kVideoTag}},
      {"absurd length",
       Concat({kMagic, kVide, kSb, Chunk("MIX ", {4, 11, 0}, 0x7FFFFFFF)}),
       {kVideoTag, kSoundBlasterTag}},
      {"negative length", Concat({kMagic, kSb, Chunk("MIX ", {4, 11, 0}, -3)}), {kSoundBlasterTag}},
      {"header cut off", Concat({kMagic, kVide, {'S', 'B', '_'}}), {kVideoTag}},
  };
  for (const BadFile& c : cases) {
    SCOPED_TRACE(c.name);
    dir_.Write("Setup.ini", c.bytes);
    FileClass store;
    const OpenReport report = store.Open("Setup.ini", kSettingsMagic);
    EXPECT_TRUE(report.found);
    EXPECT_TRUE(report.damaged);
    EXPECT_FALSE(report.reason.empty());
    for (std::uint32_t tag : {kVideoTag, kSoundBlasterTag, kMixTag}) {
      // All three tags are checked, so a chunk that should have been dropped fails the test just
      // as a missing one does.
      const bool expected = std::find(c.kept.begin(), c.kept.end(), tag) != c.kept.end();
      EXPECT_EQ(store.Find(tag) != nullptr, expected) << std::hex << tag;
    }
    // Nothing confirmed: closing leaves the file exactly as it was.
    std::string error;
    EXPECT_TRUE(store.Close(error));
    EXPECT_EQ(dir_.Read("Setup.ini"), c.bytes);
  }
}

TEST_F(FileClassTest, FoundRegardlessOfCaseAndRewrittenInPlace) {
  dir_.Write("SETUP.INI", Concat({kMagic, kVide, kSb}));
  FileClass store;
  const OpenReport report = store.Open("Setup.ini", kSettingsMagic);
  ASSERT_TRUE(report.found);
  EXPECT_FALSE(report.damaged);
  ASSERT_NE(store.Find(kSoundBlasterTag), nullptr);
  EXPECT_EQ(store.Find(kSoundBlasterTag)->payload, Bytes({0x40, 0x02, 0x05, 0x00, 0x03, 0x00}));
  store.Remove(kVideoTag);
  std::string error;
  ASSERT_TRUE(store.Close(error)) << error;
  // A single name shows that no second Setup.ini was created beside SETUP.INI and that no partial
  // file was left.
  EXPECT_EQ(dir_.Names(), std::vector<std::string>({"SETUP.INI"}));
  EXPECT_EQ(dir_.Read("SETUP.INI"), Concat({kMagic, kSb}));
}

TEST_F(FileClassTest, StoreCreatesFromTheBlankAndCompletesShortChunks) {
  // An "SB__" of 2 bytes, as an older or damaged file may hold.
  dir_.Write("Setup.ini", Concat({kMagic, Chunk("SB__", {0x60, 0x02}), kVide}));
  FileClass store;
  store.Open("Setup.ini", kSettingsMagic);
  // The chunk holds only the port, 0x260, and this field starts at byte 2, past its end. The chunk
  // grows to 6 bytes, and bytes 4 and 5 come from the blank as 01 00.
  StoreField(store, {kSoundBlasterTag, 2, 2}, 10);  // IRQ 10
  StoreField(store, {kMixTag, 0, 1}, 2);            // 2 channels
  std::string error;
  ASSERT_TRUE(store.Close(error)) << error;
  EXPECT_EQ(dir_.Read("Setup.ini"),
            Concat({kMagic, Chunk("SB__", {0x60, 0x02, 0x0A, 0x00, 0x01, 0x00}), kVide, Chunk("MIX ", {2, 11, 0})}));
}

TEST_F(FileClassTest, RemovingEveryChunkStillWritesTheMagic) {
  // The game must stop finding the card once the player chose no sound.
  dir_.Write("Setup.ini", Concat({kMagic, kSb}));
  FileClass store;
  store.Open("Setup.ini", kSettingsMagic);
  // Remove hands back the chunk it took out, or null for a tag that is not there.
  EXPECT_NE(store.Remove(kSoundBlasterTag), nullptr);
  EXPECT_EQ(store.Remove(kMixTag), nullptr);
  std::string error;
  ASSERT_TRUE(store.Close(error)) << error;
  EXPECT_EQ(dir_.Read("Setup.ini"), kMagic);
}

TEST_F(FileClassTest, AFailedWriteKeepsTheOldFile) {
  const Bytes old = Concat({kMagic, kSb});
  dir_.Write("Setup.ini", old);
  FileClass store;
  store.Open("Setup.ini", kSettingsMagic);
  StoreField(store, {kSoundBlasterTag, 0, 2}, 0x210);
  // A directory in the way of the partial file makes the write fail.
  std::filesystem::create_directory(dir_.Path() / "Setup.ini.new");
  std::string error;
  EXPECT_FALSE(store.Close(error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(dir_.Read("Setup.ini"), old);
}

}  // namespace
